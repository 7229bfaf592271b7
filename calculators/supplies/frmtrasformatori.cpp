// A small mains transformer on a laminated iron core: power from the core's
// section and the lamination quality, turns per volt, total turns, currents
// and wire diameters of both windings.
#include <cmath>
#include <cstdint>

#include "framework/registry.h"

namespace vm {
namespace {

// Sizes a mains transformer from the core's width and height, the two voltages and the lamination
// quality picked in Frame1; compute writes eleven result lines.
class Trasformatori final : public CalculatorOf<Trasformatori> {
 public:
  explicit Trasformatori(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CALCOLO TRASFORMATORI DI ALIMENTAZIONE");
    b.frame("Frame1", "QUALITA'  DEI  LAMIERINI", [&] {
      // Each option index selects the matching entries of kPower and kTurns; the field defaults
      // equal index 0, which agrees with opensOn(0).
      b.options("Option1", {"Qualità bassa", "Qualità media", "A granuli orientati"}).opensOn(0).onClick([this](int i) {
        k_ = kPower[i];
        n_ = kTurns[i];
      });
    });
    // the caption of the width is a label named like an input
    width_ = b.input("txtlunghezza").label("txtlarghezza", "larghezza del nucleo in mm");
    height_ = b.input("txtaltezza").label("Label3", "altezza del nucleo in mm");
    vp_ = b.input("txtvp").text("230").label("Label4", "Tensione primario in Volt");
    vs_ = b.input("txtvs").label("Label5", "Tensione secondario in Volt");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    b.button("cmdchiamalunghezza", "PESO/LUNGHEZZA").onClick([this] { openCompanion("frmlunghezzafilo"); });
    b.button("cmdchiamatabella", "TABELLA DIMENSIONE LAMIERINI").onClick([this] {
      openBeside("frmuniel", {.selfLeft = 180, .selfTop = 300, .left = 6100, .top = 6000});
    });
    sl_ = b.result("lblSL", "SEZIONE LORDA  mmq").says("sezione lorda in mmq");
    sn_ = b.result("lblSN", "SEZIONE NETTA  mmq").says("sezione netta in mmq");
    sp_ = b.result("lblsp", "SPIRE PER VOLT PRIMARIO").says("spire per volt del primario");
    ss_ = b.result("lblSS", "SPIRE PER VOLT SECONDARIO").says("spire per volt del secondario");
    totP_ = b.result("lbltotSP", "TOTALE SPIRE PRIMARIO").says("spire totali del primario");
    totS_ = b.result("lbltotSS", "TOTALE SPIRE SECONDARIO").says("spire totali del secondario");
    diamP_ = b.result("lbldiamP", "DIAMETRO DEL FILO PRIM.  mm").says("diametro del filo primario in mm");
    diamS_ = b.result("lbldiamS", "DIAMETRO DEL FILO SEC.   mm").says("diametro del filo secondario in mm");
    ampP_ = b.result("lblampprim", "AMPER PRIMARIO").says("corrente del primario in ampere");
    ampS_ = b.result("lblampsec", "AMPER  SECONDARIO").says("corrente del secondario in ampere");
    watt_ = b.result("lblwatt", "POTENZA IN WATT").says("potenza in watt");
    b.label("Label1",
            "Gli elementi principali che individuano un trasformatrore sono la potenza (in Watt) che è proporzionale "
            "alla sezione del nucleo,  la tensione dell'avvolgimento primario e quella dell'avvolgimento secondario "
            "o dei secondari. La potenza è inoltre dipendente dalla qualità dei lamierini.");
  }

 private:
  // power factor (single precision) and turns constant of each lamination quality
  static constexpr float kPower[] = {0.8f, 0.83f, 0.86f};
  // Both tables are indexed by the option chosen in Frame1 and must keep the same three-entry
  // order as its captions.
  static constexpr std::int16_t kTurns[] = {4100, 3750, 3600};

  void compute() {
    const double a = number(width_), b = number(height_), vp = number(vp_), vs = number(vs_);
    if (!productTest({vs, vp, b, a}, Product::NotPositive, width_)) return;
    // Width times height gives the gross section in mm²; the net section takes 95 percent of it.
    const double s = b * a, sn = 0.95 * s;
    // both bounds compute
    if (s < 160) {
      warn("SEZIONE TROPPO PICCOLA", "MESSAGGIO DI ERRORE", width_);
      return;
    }
    // The 20000 mm² cap also keeps the power within std::int16_t: at the cap with factor 0.86 it
    // is 0.86·20000²/13500 ≈ 25481.
    if (s > 20000) {
      warn("SEZIONE TROPPO GROSSA", "MESSAGGIO DI ERRORE", width_);
      return;
    }
    // Power grows with the square of the section. Example: 30 × 40 mm gives s = 1200, and with
    // factor 0.8 the power is 0.8·1200²/13500 ≈ 85.3, stored as 85 watts.
    const std::int16_t w = toInt16(static_cast<double>(k_) * s * s / 13500);
    // every later step works on the values as shown
    const char* const p = "##0.##";
    // Continuing the example with 230 V primary and 12 V secondary: 4100/1140 ≈ 3.597 turns per
    // volt becomes 3.6, the secondary gets 1.06·3.6 = 3.816, rounded to 3.82, and the totals are
    // 3.6·230 = 828 and 3.82·12 = 45.84 before toInt16.
    const double tp = roundPattern(n_ / sn, p);
    const double ts = roundPattern(1.06 * tp, p);
    const std::int16_t np = toInt16(tp * vp), ns = toInt16(ts * vs);
    // Currents divide the whole-watt power by each voltage: 85/230 ≈ 0.37 A and 85/12 ≈ 7.08 A;
    // the wire diameters are 0.72·√I, giving 0.44 mm and 1.92 mm.
    const double ip = roundPattern(w / vp, p), is = roundPattern(w / vs, p);
    const std::string dp = pattern(0.72 * std::sqrt(ip), p), ds = pattern(0.72 * std::sqrt(is), p);
    // Each text lines up by index with the label at the same position in lines below, so both
    // lists must change together.
    const std::string texts[] = {
        "SEZIONE LORDA mmq: " + general(s),
        "SEZIONE NETTA mmq: " + general(sn),
        "SPIRE PER VOLT PRIMARIO N. " + pattern(n_ / sn, p),
        "SPIRE PER VOLT SECONDARIO N. " + pattern(1.06 * tp, p),
        "TOTALE SPIRE PRIMARIO N. " + general(static_cast<double>(np)),
        "TOTALE SPIRE SECONDARIO N. " + general(static_cast<double>(ns)),
        "DIAMETRO FILO PRIM. mm. " + dp,
        "DIAMETRO FILO SEC.  mm. " + ds,
        "AMPER PRIMARIO : " + pattern(w / vp, p),
        "AMPER SECONDARIO : " + pattern(w / vs, p),
        "POTENZA IN WATT : " + general(static_cast<double>(w)),
    };
    const Label lines[] = {sl_, sn_, sp_, ss_, totP_, totS_, diamP_, diamS_, ampP_, ampS_, watt_};
    for (std::size_t i = 0; i < std::size(lines); ++i) setText(lines[i], texts[i]);
  }

  Input width_, height_, vp_, vs_;
  Label sl_, sn_, sp_, ss_, totP_, totS_, diamP_, diamS_, ampP_, ampS_, watt_;
  // These are the lamination factors of the option now chosen; they start as those of the low
  // quality option.
  float k_ = 0.8f;
  std::int16_t n_ = 4100;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmtrasformatori, Trasformatori)
