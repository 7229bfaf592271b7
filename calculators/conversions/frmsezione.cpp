// The diameter of a copper wire for a given current, at the least and at the
// usual current density, recomputed on every keystroke.
#include <cmath>

#include "framework/registry.h"

namespace vm {
namespace {

class WireSection final : public CalculatorOf<WireSection> {
 public:
  explicit WireSection(FormBuilder& b) : CalculatorOf(b) {
    b.caption("Diametro filo di rame ");
    current_ = b.input("txtinput").label("lblinput", "INTENSITA' DI CORRENTE IN AMPERE");
    results_ = b.frame("Frame1", "", [&] {
      dmin_ = b.result("lbloutputmin").says("diametro minimo");
      smin_ = b.result("lblmqmin").says("sezione minima in mmq");
      dnorm_ = b.result("lbloutputnorm").says("diametro normale");
      snorm_ = b.result("lblmqnorm").says("sezione normale in mmq");
    });
    b.closeButton("cmdesci", "CHIUDI");
    b.label("Label1", "CALCOLO DEL DIAMETRO DI UN FILO DI RAME IN RELAZIONE ALL' INTENSITA'  DELLA CORRENTE");

    // compute runs on every edit of the current, so the four results follow the input without a
    // button.
    b.live({current_}, {dmin_, smin_, dnorm_, snorm_}, [this] { compute(); });
  }

 private:
  void compute() {
    const double i = number(current_);
    // A current of zero or below hides the whole result frame instead of leaving old values on
    // view.
    if (i <= 0) {
      hide(results_);
      return;
    }
    // each section follows from its diameter as shown
    const double dmin = roundFixed(0.7 * std::sqrt(i), 3);
    const double smin = 3.141592 * (dmin / 2) * (dmin / 2);
    const double dnorm = roundFixed(0.8 * std::sqrt(i), 3);
    // Only the usual section is rounded to three places, and it is printed with general, while the
    // least section is printed with fixed(…, 3).
    const double snorm = roundFixed(3.141592 * (dnorm / 2) * (dnorm / 2), 3);
    const std::string dminText = fixed(dmin, 3), sminText = fixed(smin, 3), dnormText = fixed(dnorm, 3);
    // The frame is shown before its labels are filled, so the texts land in a visible frame.
    show(results_);
    setText(dmin_, "DIAMETRO MINIMO =  " + dminText);
    setText(dnorm_, "DIAMETRO NORMALE =  " + dnormText);
    setText(smin_, "pari a sezione mmq : " + sminText);
    setText(snorm_, "pari a sezione mmq : " + general(snorm));
  }

  Input current_;
  Frame results_;
  Label dmin_, smin_, dnorm_, snorm_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmsezione, WireSection)
