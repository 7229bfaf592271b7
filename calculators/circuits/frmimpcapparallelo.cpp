// A coil (L with its loss resistance) in parallel with a capacitor, fed by a
// generator of given apparent power: reactances, impedance, phase, resonance,
// and the voltage and the branch currents.
#include <cmath>

#include "framework/registry.h"
#include "circuit_drawings.h"

namespace vm {
namespace {

// Window for a lossy coil in parallel with C, fed at a given apparent power. Compute derives every
// text first and then writes all nine labels, two of which sit on the drawing.
class ImpCapParallelo final : public CalculatorOf<ImpCapParallelo> {
 public:
  explicit ImpCapParallelo(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CONDENSATORE E INDUTTANZA IN PARALLELO");
    // Each hint string serves as the tooltip both of its input and of that input's label.
    const std::string quality = "in funzione della qualità dell'induttore";
    const std::string optional = "dato facoltativo";
    f_ = b.input("txtf").label("Label1", "FREQUENZA in Mhz");
    l_ = b.input("txtl").label("Label2", "INDUTTANZA in microH");
    c_ = b.input("txtC").label("Label3", "CAPACITA' in pF");
    // Loss resistance starts at 0.2 Ω. It has to be nonzero, since the phase divides by r.
    r_ = b.input("txtr")
             .text("0.2")
             .tooltip(quality)
             .label("Label4", "RESISTENZA di PERDITA in Ohm :")
             .labelTooltip(quality);
    // Power is optional and is kept out of productTest, so zero is accepted and yields zero
    // voltage and currents.
    w_ = b.input("txtw")
             .tooltip(optional)
             .label("Label5", "POTENZA  APPARENTE in Watt")
             .labelTooltip(optional);
    b.text("USARE IL PUNTO PER SEPARARE I DECIMALI");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    b.button("cmdchiamabobine", "Costruzione bobine").onClick([this] { openCompanion("frmbobine"); });
    Art drw = b.drawing("drwcircuito", circuit::generatorParallel());
    b.text("generatore").at(drw, "generator");
    vl_ = b.result("lblvl", "induttanza").at(drw, "coil");
    vc_ = b.result("lblvc", "condensatore").at(drw, "capacitor");
    xl_ = b.result("lblxl").says("reattanza induttiva in ohm");
    xc_ = b.result("lblxc").says("reattanza capacitiva in ohm");
    impedenza_ = b.result("lblimpedenza").says("impedenza totale in ohm");
    anticipo_ = b.result("lblanticipo").says("sfasamento della corrente in gradi");
    risonanza_ = b.result("lblrisonanza").says("frequenza di risonanza in MHz");
    tensione_ = b.result("lbltensione").says("corrente sulla bobina in ampere");
    corrente_ = b.result("lblcorrente").says("corrente reattiva in ampere");
  }

 private:
  void compute() {
    double f = number(f_), l = number(l_), c = number(c_), r = number(r_), w = number(w_);
    // Only f, l, c and r go to productTest, and compute writes nothing when it rejects them.
    if (!productTest({f, l, c, r}, Product::Zero, f_)) return;
    // 6.2831852, not the 6.2832852 of the series circuit
    double xl = 6.2831852 * f * l;
    double xc = 159154.976203 / (f * c);
    // Same coil-with-capacitor magnitude as the R-L-C window: XC·|R + jXL| / |R + j(XL − XC)|.
    double z = xc * std::sqrt((xl * xl + r * r) / ((xl - xc) * (xl - xc) + r * r));
    // (XL²+R²)/R is 1/G of the coil branch, so the atan argument is the net susceptance
    // XL/(R²+XL²) − 1/XC divided by G.
    double phase = std::atan(((xl * xl + r * r) / r) * (xl / (xl * xl + r * r) - 1 / xc)) * 180 / 3.14159265358979;
    std::string degrees = pattern(phase, "##0.##");
    // The message is picked by comparing xc with xl. Exact equality gives the third text, which
    // has no degrees; otherwise the degrees are printed with their sign.
    const std::string anticipo = xc > xl    ? "LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : " + degrees
                                 : xl == xc ? std::string("LE REATTANZE SONO UGUALI E CONTRAPPOSTE")
                                            : "LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : " + degrees;
    // Resonance in MHz of L and C alone, with r left out. Typing this value into the frequency
    // field lets the user check the circuit at resonance.
    double fr = 159.154976203 / std::sqrt(l * c);
    const std::string risonanza = "LA RISONANZA E' A MHz : " + pattern(fr, "##,##0.#####") +
                                  " -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI RISONANZA "
                                  "INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA";
    // a negative power has no real voltage: the failure guard refuses it
    double v = std::sqrt(w * z);
    // Because v = √(w·z) and i = v/z, v·i equals w: w = 10 and z = 1000 Ω give 100 V and 0.1 A.
    double i = v / z;
    // Each branch current is the voltage over its reactance. il is rounded to three decimals
    // first, and both the long text and the drawing label use that rounded value.
    double il = roundPattern(v / xl, "#0.###");
    double ic = v / xc;
    const std::string impedenza = "L'IMPEDENZA TOTALE E' DI " + pattern(z, "##,##0.##") + " Ohm ";
    std::string tensione = "NON E '  STATA APPLICATA NESSUNA POTENZA", corrente;
    // Without positive power, tensione_ says that none was applied and corrente_ is left empty.
    // With w = 0, the drawing labels still show the zero currents.
    if (w > 0) {
      tensione = "CORRENTE SULLA BOBINA : " + general(il) + " Amp, IN OPPOSIZIONE AI " + pattern(ic, "#0.###") +
                 " Amp SUL CONDENSATORE";
      corrente = "LA TENSIONE E' " + pattern(v, "##,##0.###") + " Volt,   LA CORRENTE REATTIVA E' DI " +
                 pattern(i, "##,##0.###") + " Ampere";
    }
    const std::string xcText = "REATTANZA CAP.VA : " + pattern(xc, "##0.##");
    const std::string xlText = "REATTANZA IND.VA : " + pattern(xl, "##0.##");
    const std::string vc = pattern(ic, "#0.###") + " A.", vl = general(il) + " A.";
    // As built above, tensione_ receives the branch currents and corrente_ receives the voltage
    // and the current.
    setText(anticipo_, anticipo);
    setText(risonanza_, risonanza);
    setText(impedenza_, impedenza);
    setText(tensione_, tensione);
    setText(corrente_, corrente);
    setText(xc_, xcText);
    setText(xl_, xlText);
    setText(vc_, vc);
    setText(vl_, vl);
  }

  // Five input handles, then the two drawing labels and the seven result labels.
  Input f_, l_, c_, r_, w_;
  Label vl_, vc_, xl_, xc_, impedenza_, anticipo_, risonanza_, tensione_, corrente_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmimpcapparallelo, ImpCapParallelo)
