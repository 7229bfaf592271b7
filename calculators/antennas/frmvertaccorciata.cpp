// A vertical shortened by a loading coil part way up: the coil is that of a
// shortened dipole twice the vertical's height, worked in feet and inches.
#include <cmath>

#include "framework/registry.h"
#include "loaded_drawings.h"

namespace vm {
namespace {

class VertAccorciata final : public CalculatorOf<VertAccorciata> {
 public:
  explicit VertAccorciata(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ANTENNA VERTICALE ACCORCIATA");
    b.text("CALCOLO INDUTTANZA DELLA BOBINA IN ARIA");
    height_ = b.input("txtlunghezza")
                  .tooltip("separare i decimali con il punto")
                  .label("lbltxtlunghezza", "LUNGHEZZA TOTALE RADIATORE in mt.");
    distance_ = b.input("txtdistanza")
                    .tooltip("separare i decimali con il punto")
                    .label("lbltxtdistanza", "DISTANZA BOBINA DALLA BASE in mt.");
    diameter_ = b.input("txtdiametro")
                    .tooltip("separare i decimali con il punto")
                    .label("lbltxtdiametro", "DIAMETRO DEL RADIATORE in mm");
    freq_ = b.input("txtfrequenza")
                .tooltip("separare i decimali con il punto")
                .label("lbltxtfrequenza", "FREQUENZA  in MHz");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.button("cmdchiamabobine", "COSTRUZIONE BOBINA").onClick([this] {
      openBeside("frmbobine", {.selfLeft = 180, .selfTop = 180, .left = 4100, .top = 2800});
    });
    b.closeButton("cmdesci", "E S C I");
    inductance_ = b.result("lblinduttanza").says("induttanza in µH");
    degrees_ = b.result("lblgradi").says("lunghezza in gradi elettrici");
    rr_ = b.result("lblRR").says("resistenza di radiazione in ohm");
    Art art = b.drawing("drwverticale", loaded::coilLoadedVertical());
    coil_ = b.result("lblind").says("induttanza in µH").at(art, "ind");
    height2_ = b.result("lbllung", "lung.").at(art, "lung");
    distance2_ = b.result("lbldist", "dist.").at(art, "dist");
    radials_ = b.result("lblradiali").says("lunghezza dei radiali in metri").at(art, "radiali");
    b.text("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO");
    b.text("non in scala");
  }

 private:
  void compute() {
    const double h = number(height_);
    // The distance is rounded to single precision at once, so the formula and the drawing label
    // both use the float value.
    double a = single(number(distance_));
    double d = number(diameter_);
    const double f = number(freq_);
    // The vertical is worked as half of a dipole twice its height. The half-wave check and the
    // coil formula both run on this doubled length.
    double bl = 2 * h;
    if (!productTest({f, d, bl, a}, Product::NotPositive, height_)) return;
    // At f = 7 the limit is 20.29 m on 2h, so heights up to about 10.14 m pass.
    if (bl >= 142 / f) {
      warn("RADIATORE PIU' LUNGO DI 1/2 LAMBDA", "MESSAGGIO DI AVVISO", height_);
      return;
    }
    // The coil must sit below the top. Since h = bl / 2, this is the same condition as the
    // dipole's a < bl / 2, and it keeps hf - a positive for t2.
    if (a >= h) {
      warn("DISTANZA ECCESSIVA", "MESSAGGIO DI AVVISO", distance_);
      return;
    }
    // This keeps the metre value before the conversion to feet, for the label on the drawing.
    const float shownA = static_cast<float>(a);
    // feet and inches from here on
    a /= 0.3048;
    bl /= 0.3048;
    d /= 25.4;
    // hf is simply h expressed in feet.
    const double hf = bl / 2;
    const double k = 1e6 / (68 * 3.14 * 3.14 * f * f);
    const double t1 = (std::pow(1 - f * a / 234, 2) - 1) * (std::log(24 * (234 / f - a) / d) - 1) / (234 / f - a);
    const double t2 = (std::pow(f * (hf - a) / 234, 2) - 1) * (std::log(24 * (hf - a) / d) - 1) / (hf - a);
    const std::string l = fixed(k * (t1 - t2), 2);
    // Example: f = 7 and h = 5 give 7 × 5 × 1.2 = 42.00 degrees.
    const std::string deg = fixed(f * h * 1.2, 2);
    const float lambda = single(300 / f);
    // Example: f = 7 gives lambda = 42.857. Then 24 × 5 / 42.857 = 2.8, and 2.8² gives "7.84" ohm.
    const std::string rr = fixed(std::pow(24 * h / lambda, 2), 2);
    // Example: f = 7 gives 75 / 7 = 10.71, shown as "10.7".
    const std::string radials = fixed(75 / f, 1);
    // None of these labels was created hidden and none is shown or hidden here. Each run simply
    // overwrites their text.
    setText(inductance_, "INDUTTANZA in micro HENRY : " + l);
    setText(degrees_, "LUNGHEZZA ANTENNA IN GRADI  :  " + deg);
    setText(rr_, "RESISTENZA DI RADIAZIONE CIRCA ohm = " + rr);
    setText(coil_, l);
    setText(distance2_, general(shownA) + " mt");
    // The height is printed with general, without fixing the number of decimals.
    setText(height2_, general(h) + " mt");
    setText(radials_, "radiali mt " + radials);
  }

  Input height_, distance_, diameter_, freq_;
  Label inductance_, degrees_, rr_, coil_, height2_, distance2_, radials_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmvertaccorciata, VertAccorciata)
