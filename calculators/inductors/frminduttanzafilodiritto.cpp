// Inductance of a straight round wire in free space.
#include <cmath>

#include "framework/registry.h"

namespace vm {
namespace {

// Works out the inductance of a straight round wire from its length in metres and its diameter in
// millimetres.
class FiloDiritto final : public CalculatorOf<FiloDiritto> {
 public:
  explicit FiloDiritto(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CALCOLO DELL' INDUTTANZA DI UN CONDUTTORE RETTILINEO");
    length_ = b.input("txtlunghezza").label("lbllunghezza", "LUNGHEZZA DEL CONDUTTORE IN METRI");
    diameter_ = b.input("txtdiametro").label("lbldiametro", "DIAMETRO DEL CONDUTTORE IN MILLIMETRI");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cdmesci", "E S C I");
    out_ = b.result("lblinduttanza", "SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO").says("induttanza del filo in µH");
    // Any edit to either input resets the result label.
    b.onTyping({length_, diameter_}, Typing::Reset, {out_});
  }

 private:
  void compute() {
    const double d = number(diameter_);
    const double len = number(length_);
    if (!productTest({d, len}, Product::EachPositive, length_)) return;
    // centimetres: the radius of the wire and its length
    const double a = d / 10 / 2;
    const double l = 100 * len;
    // This is 0.002 · l · (ln(2l/a) − 3/4) µH, with l and a in cm. For 1 m of 1 mm wire, l = 100
    // and a = 0.05, so 2l/a = 4000, ln 4000 ≈ 8.294, and 0.2 × 7.544 ≈ 1.509 µH.
    const double uh = 0.002 * l * (std::log(2 * l / a) - 3.0 / 4);
    // Values under 1 µH are shown in nH instead, so 0.5 µH reads as 500.000 nanoHenry.
    if (uh >= 1) {
      setText(out_, "L'INDUTTANZA DEL FILO E' microHenry " + fixed(uh, 3));
    } else {
      setText(out_, "L'INDUTTANZA DEL FILO E' nanoHenry " + fixed(1000 * uh, 3));
    }
  }

  Input length_, diameter_;
  Label out_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frminduttanzafilodiritto, FiloDiritto)
