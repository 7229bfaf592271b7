// The capacitive hat that brings a short vertical to resonance: the missing
// electrical degrees are made up by the hat's capacitance.
#include <cmath>

#include "framework/registry.h"
#include "loaded_drawings.h"

namespace vm {
namespace {

// Window whose seven results are written only by compute and are never hidden, so an early return
// leaves the previous figures on screen.
class Cappello final : public CalculatorOf<Cappello> {
 public:
  explicit Cappello(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CALCOLO DEL CAPPELLO CAPACITVO IN UN RADIATORE VERTICALE");
    b.frame("Frame1", "Inserimento dati", [&] {
      height_ = b.input("txtlunghezza").label("lbltxtlunghezza", "LUNGHEZZA DEL RADIATORE VERT.in mt.");
      diameter_ = b.input("txtdiametro").label("lbltxtdiametro", "DIAMETRO MEDIO DEL RADIATORE in cm.");
      freq_ = b.input("txtfrequenza").label("lbltxtfrequenza", "FREQUENZA DI LAVORO in Mhz");
    });
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.button("cmdavviso", "AVVISO").onClick([this] { openCompanion("frmavvertenza", Companion::Modal); });
    b.closeButton("cmdesci", "E S C I");
    degrees_ = b.result("lblgradi").says("lunghezza in gradi elettrici");
    rr_ = b.result("lblresradiazione").says("resistenza di radiazione in ohm");
    impedance_ = b.result("lblimpedenza").says("impedenza del radiatore in ohm");
    reactance_ = b.result("lblreattanza").says("reattanza capacitiva in ohm");
    capacity_ = b.result("lblcapacita").says("capacità richiesta in pF");
    hat_ = b.result("lbldiamcappello").says("diametro del cappello in cm");
    Art art = b.drawing("drwcappello", loaded::cappedVertical());
    capMark_ = b.result("lblc").says("capacità del cappello").at(art, "c");
    b.text("le antenne dotate di carico capacitivo sono generalmente più efficienti rispetto a quelle con carico "
           "induttivo ed inoltre risentono meno della diminuzione dell'impedenza di alimentazione");
  }

 private:
  // Formats a value through toInt16 and then general, so every result is shown as a whole number.
  std::string whole(double x) const { return general(static_cast<double>(toInt16(x))); }

  void compute() {
    const double h = number(height_);
    const double d = number(diameter_);
    const double f = number(freq_);
    if (!productTest({f, d, h}, Product::NotPositive, height_)) return;
    // 72/f is the length at which deg = 1.2·f·h reaches 86.4 electrical degrees; at that length or
    // longer no hat is computed.
    if (h >= 72 / f) {
      warn("L'ANTENNA NON RICHIEDE CARICO", "MESSAGGIO DI AVVISO", height_);
      return;
    }
    // Electrical length in degrees: 360 times h over the wavelength 300/f, which reduces to
    // 1.2·f·h.
    const double deg = f * h * 1.2;
    const double s = (90 - deg) * 3.14159 / 180;
    // The diameter is in cm, hence 4·100·h with h in metres. Example: h 5 m, d 5 cm, f 7 MHz give
    // deg 42, z0 = 60·(ln 400 − 1) ≈ 299.5, xc = 299.5 / tan 48° ≈ 269.7 ohm, c ≈ 84.3 pF and a
    // hat of about 238 cm.
    const double z0 = 60 * (std::log(4 * 100 * h / d) - 1);
    const double xc = z0 / std::tan(s);
    const double c = 1e6 / (f * xc * 6.28);
    const double hat = c / 0.9 * 2.54;
    // rr passes through single precision before formatting; at 42 degrees it is 1764/312 ≈ 5.65.
    const float rr = single(deg * deg / 312);
    const std::string degText = whole(deg), rrText = whole(rr), z0Text = whole(z0), xcText = whole(xc),
                      cText = whole(c), hatText = whole(hat);
    setText(degrees_, "CORRISPONDE A GRADI ELETTRICI : " + degText);
    setText(rr_, "RESISTENZA DI RADIAZIONE Ohm : " + rrText);
    setText(impedance_, "IMPEDENZA DEL RADIATORE Ohm : " + z0Text);
    setText(reactance_, "REATTANZA CAPACITIVA Ohm : " + xcText);
    setText(capacity_, "CAPACITA' RICHIESTA in pF : " + cText);
    setText(hat_, "DIAMETRO DEL CAPPELLO in cm. : " + hatText);
    // The capacitance also labels the hat on the drawing.
    setText(capMark_, cText + " pF");
  }

  Input height_, diameter_, freq_;
  Label degrees_, rr_, impedance_, reactance_, capacity_, hat_, capMark_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmcappello, Cappello)
