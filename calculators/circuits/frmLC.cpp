// L and C at one frequency, in series and in parallel: impedances, phase
// angles, the two reactances and the resonant frequency.
#include <cmath>

#include "framework/registry.h"
#include "circuit_drawings.h"

namespace vm {
namespace {

class LC final : public CalculatorOf<LC> {
 public:
  explicit LC(FormBuilder& b) : CalculatorOf(b) {
    b.caption("IMPEDENZA di :  CAPACITA'  +  INDUTTANZA");
    f_ = b.input("txtf").label("Label1", "FREQUENZA  in MHz ");
    l_ = b.input("txtl").label("Label2", "INDUTTANZA in uH");
    c_ = b.input("txtC").label("Label3", "CAPACITA' in pF");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdchiudi", "C H I U D I");
    b.button("cmdchiamabobine", "Costruzione bobine").onClick([this] {
      openBeside("frmbobine", {.selfLeft = 180, .selfTop = 180, .left = 4100, .top = 2800});
    });
    circuit::seriesAndParallel(b, {{Symbol::Inductor, "L"}, {Symbol::Capacitor, "C"}});
    impSerie_ = b.result("lblimpserie").says("impedenza serie in ohm");
    impParallelo_ = b.result("lblimpparallelo").says("impedenza parallelo in ohm");
    faseS_ = b.result("lblfases").says("angolo di fase serie in gradi");
    faseP_ = b.result("lblfasep").says("angolo di fase parallelo in gradi");
    reattanza_ = b.result("lblreattanza").says("reattanze capacitiva e induttiva in ohm");
    risonanza_ = b.result("lblrisonanza").says("frequenza di risonanza in MHz");
    // Typing into any input blanks all six results, so no stale values remain.
    b.onTyping({f_, l_, c_}, Typing::Blank, {impSerie_, impParallelo_, faseS_, faseP_, reattanza_, risonanza_});
  }

 private:
  void compute() {
    double f = number(f_), l = number(l_), c = number(c_);
    if (!productTest({c, l, f}, Product::Zero, c_)) return;
    // Example: f = 10 and l = 2 give xl = 125.66. With c = 100, xc = 159.15.
    double xl = 6.2831852 * f * l;
    // 159154.976: three digits fewer than the neighbours' 159154.976203
    double xc = 159154.976 / (f * c);
    // With those values the series impedance is |125.66 - 159.15| = 33.49.
    double zs = std::fabs(xl - xc);
    // at XL = XC the parallel impedance has no finite value: nothing is shown
    double zp = xc * std::sqrt(xl * xl / ((xl - xc) * (xl - xc)));
    // The series angle can only be +90, 0 or -90.
    double phaseS = xl > xc ? 90 : (xl == xc ? 0 : -90);
    // Example: 125.66 × 33.49 / 159.15 = 26.44, and its arctangent is about 87.8 degrees.
    double phaseP = std::atan(xl * (xc - xl) / xc) * 180 / 3.14159265358979;
    // Example: l = 2 and c = 100 give 159.154976 / √200, which is 11.254 MHz.
    double fr = 159.154976 / std::sqrt(l * c);
    setText(impSerie_, "IMPEDENZA SERIE " + fixed(zs, 1) + " Ohm");
    setText(impParallelo_, "IMPEDENZA PARALLELO " + fixed(zp, 1) + " Ohm");
    setText(faseS_, "ANGOLO DI FASE SERIE  " + general(phaseS) + "  GRADI");
    setText(faseP_, "ANGOLO DI FASE PARALLELO " + fixed(phaseP, 1) + "  GRADI");
    setText(risonanza_, "LA RISONANZA E' A MHz: " + fixed(fr, 3));
    setText(reattanza_, "Xc = " + fixed(xc, 1) + "   Xl = " + fixed(xl, 1) + " Ohm");
  }

  Input f_, l_, c_;
  Label impSerie_, impParallelo_, faseS_, faseP_, reattanza_, risonanza_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmLC, LC)
