// Line-of-sight range from the height of the antenna above sea level,
// recomputed on every keystroke.
#include <cmath>
#include <string>

#include "framework/registry.h"

namespace vm {
namespace {

class OndaDiretta final : public CalculatorOf<OndaDiretta> {
 public:
  explicit OndaDiretta(FormBuilder& b) : CalculatorOf(b) {
    b.caption("DISTANZA DI COLLEGAMENTO PER ONDA DIRETTA");
    b.text("CONOSCENDO L'ALTEZZA DELL'ANTENNA SUL LIVELLO DEL MARE , SI PUO' CALCOLARE IN VIA TEORICA LA DISTANZA "
           "COPERTA PER ONDA DIRETTA OPERANDO IN IN VHF - UHF");
    height_ = b.input("txtaltezza").label("lbltxtaltezza", "ALTEZZA IN MT. SUL LIVELLO DEL MARE");
    range_ = b.result("lbldistanza").says("distanza possibile in km");
    b.closeButton("cmdesci", "C H I U D I");
    // Unlike the windows with a calculate button, the range follows every change to the height.
    b.live({height_}, {range_}, [this] { compute(); });
  }

 private:
  void compute() {
    const double h = number(height_);
    // A zero height leaves the window as it is, with no warning and the previous distance still
    // shown.
    if (h == 0) return;
    if (h < 0) {
      warn("MANCA DATO", "MESSAGGIO DI ERRORE", height_);
      return;
    }
    // Heights above 5000 m are refused. At that cap the range is about 291 km, well inside a
    // 16-bit integer.
    if (h > 5000) {
      warn("ALTEZZA ECCESSIVA", "MESSAGGIO DI ERRORE", height_);
      return;
    }
    // The distance grows with the square root of the height: 100 m gives 4.124 × 10 = 41.24, shown
    // as 41 km.
    const int km = toInt16(4.124 * std::sqrt(h));
    setText(range_, "LA POSSIBILE DISTANZA E' DI KM: " + std::to_string(km));
  }

  Input height_;
  Label range_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmondadiretta, OndaDiretta)
