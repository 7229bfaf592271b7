// R, L and C in series: impedance and phase angle.
#include <cmath>

#include "framework/registry.h"
#include "circuit_drawings.h"

namespace vm {
namespace {

// Window for R, L and C in series, with two results that are blanked by typing in any input.
class RLCSerie final : public CalculatorOf<RLCSerie> {
 public:
  explicit RLCSerie(FormBuilder& b) : CalculatorOf(b) {
    b.caption("IMPEDENZA di :  R + L + C  serie");
    r_ = b.input("txtr").label("Label1", "RESISTENZA  in Ohm");
    l_ = b.input("txtl").label("Label2", "INDUTTANZA in uH");
    c_ = b.input("txtC").label("Label3", "CAPACITA' in pF");
    f_ = b.input("txtf").label("Label4", "FREQUENZA  in MHz ");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdchiudi", "C H I U D I");
    b.drawing("drwcircuito",
              circuit::series({{Symbol::Resistor, "R"}, {Symbol::Inductor, "L"}, {Symbol::Capacitor, "C"}}));
    imp_ = b.result("lblimp").says("impedenza in ohm");
    fi_ = b.result("lblfi").says("angolo di fase in gradi");
    b.onTyping({r_, l_, c_, f_}, Typing::Blank, {imp_, fi_});
  }

 private:
  void compute() {
    double r = number(r_), l = number(l_), c = number(c_), f = number(f_);
    // Compute writes nothing when productTest rejects the inputs. The phase divides by r, and xc
    // divides by f·c.
    if (!productTest({r, l, c, f}, Product::Zero, r_)) return;
    double xl = 6.2831852 * f * l;
    double xc = 159154.976203 / (f * c);
    // This is |R + j(XL − XC)|: R = 50, XL = 62.83 and XC = 1591.55 give z ≈ 1529.5 Ω.
    double z = std::sqrt((xl - xc) * (xl - xc) + r * r);
    // The phase is positive when XL exceeds XC. The example above gives about −88.13 degrees.
    double phase = roundPattern(std::atan((xl - xc) / r) * 180 / 3.14159265358979, "#,##0.##");
    setText(imp_, "L' IMPEDENZA E'  " + pattern(z, "#,##0.#") + " Ohm");
    setText(fi_, "ANGOLO DI FASE   " + general(phase) + "  GRADI");
  }

  Input r_, l_, c_, f_;
  Label imp_, fi_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmRLCserie, RLCSerie)
