// The energy stored in an electrolytic capacitor, with a warning when it is
// dangerous to touch.
#include "framework/registry.h"

namespace vm {
namespace {

// Typing clears the energy result and hides the warning. compute() writes the energy and, above
// the thresholds, shows a warning.
class EnergiaPotenziale final : public CalculatorOf<EnergiaPotenziale> {
 public:
  explicit EnergiaPotenziale(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ENERGIA POTENZIALE O ELETTROSTATICA DEL CONDENSATORE ELETTROLITICO");
    b.label("Label1",
            "L'ENERGIA ELETTROSTATICA E' L'ENERGIA ACCUMULATA DAL CONDENSATORE AL TERMINE DELLA CARICA E SI "
            "ESPRIME IN JOULE");
    v_ = b.input("txttensione").label("lbltensione", "TENSIONE DI LAVORO in Volt");
    c_ = b.input("txtcapacità").label("lblcapacità", "CAPACITA' IN microFARAD");
    out_ = b.result("lbloutput").says("energia elettrostatica in joule");
    avviso_ = b.result("lblavviso").says("avviso di pericolo").hidden();
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cdmesci", "ESCI");
    // The extra callback hides avviso_ alongside the Typing::Blank applied to out_, so a warning
    // never outlives the inputs it was computed from.
    b.onTyping({v_, c_}, Typing::Blank, {out_}, [this] { hide(avviso_); });
  }

 private:
  void compute() {
    const double v = number(v_), c = number(c_);
    if (!productTest({v, c}, Product::Zero, v_)) return;
    // E = ½ · C · V², with the microfarads scaled to farads. For example 400 V on 100 µF gives
    // 160000 · 1e-4 / 2 = 8 J, which shows "VALORE PERICOLOSO".
    const double e = v * v * (c * 1e-6) / 2;
    setText(out_, "L'ENERGIA POTENZIALE O ELETTROSTATICA E'  " + fixed(e, 2) + " JOULE");
    // Below 3 J compute() leaves avviso_ untouched. It is hidden only at start and by typing,
    // which always comes before a new value.
    if (e >= 9) {
      setText(avviso_, "VALORE ESTREMAMENTE PERICOLOSO");
      show(avviso_);
    } else if (e >= 3) {
      setText(avviso_, "VALORE PERICOLOSO");
      show(avviso_);
    }
  }

  Input v_, c_;
  Label out_, avviso_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmenergiapotenziale, EnergiaPotenziale)
