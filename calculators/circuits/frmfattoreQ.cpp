// Q factor and 3 dB bandwidth of a series and of a parallel R-L-C circuit
// at resonance.
#include <cmath>

#include "framework/registry.h"
#include "circuit_drawings.h"

namespace vm {
namespace {

// Window showing the Q and the bandwidth of series and parallel resonance from C, L and R. The
// results sit in a frame that stays hidden until a compute succeeds.
class FattoreQ final : public CalculatorOf<FattoreQ> {
 public:
  explicit FattoreQ(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CALCOLO DEL  FATTORE DI MERITO E DELLA LARGHEZZA DI BANDA");
    c_ = b.input("txtC").label("Label1", "CAPACITA'  IN picoFARAD");
    l_ = b.input("txtl").label("Label2", "INDUTTANZA IN microHENRY");
    // R starts at 0.2 Ω, so a first compute passes the 0.05 Ω floor below.
    r_ = b.input("txtr").text("0.2").label("Label3", "RESISTENZA IN OHM");
    b.label("Label9",
            "SI DETERMINA IL FATTORE DI MERITO E LA LARGHEZZA DI BANDA  A 3 dB  IN UN CIRCUITO  R-L-C  IN "
            "RISONANZA, SUPPONENDO CHE I COMPONENTI SIANO PRIVI DI PERDITE");
    const std::vector<circuit::Part> rlc = {
        {Symbol::Resistor, "R"}, {Symbol::Inductor, "L"}, {Symbol::Capacitor, "C"}};
    Art serie = b.drawing("drwserie", circuit::series(rlc));
    b.text("risonanza serie").at(serie, "title");
    Art parallelo = b.drawing("drwparallelo", circuit::parallel(rlc));
    b.text("risonanza parallelo").at(parallelo, "title");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cdmesci", "E S C I");
    frame_ = b.frame("Frame1", "", [&] {
      frequency_ = b.result("lblfrequenza").says("frequenza di risonanza in MHz");
      zSeries_ = b.result("lblzserie").says("impedenza serie in ohm");
      zParallel_ = b.result("lblzparallelo").says("impedenza parallelo in ohm");
      qSeries_ = b.result("lblqserie").says("Q del circuito serie");
      bSeries_ = b.result("lbllbserie").says("larghezza di banda serie in kHz");
      qParallel_ = b.result("lblqparallelo").says("Q del circuito parallelo");
      bParallel_ = b.result("lbllbparallelo").says("larghezza di banda parallelo in kHz");
    }).hidden();
    // Typing in C, L or R hides the whole result frame again.
    b.onTyping({c_, l_, r_}, Typing::Hide, {frame_});
  }

 private:
  void compute() {
    const double r = number(r_), l = number(l_), c = number(c_);
    if (!productTest({r, l, c}, Product::Zero, c_)) return;
    // Below 0.05 Ω, compute warns and stops before writing anything, leaving the frame as it was.
    if (r < 0.05) {
      warn("RESISTENZA TROPPO PICCOLA", "MESSAGGIO DI AVVISO", r_);
      return;
    }
    // Resonance in MHz from µH and pF, since 10^9/2π Hz over √(LC) gives this constant: l = 10 and
    // c = 100 give about 5.033 MHz.
    const double fr = 159.155 / std::sqrt(l * c);
    const double xl = l * fr * 6.28;
    // Series Q is XL/R. With xl = 10·5.033·6.28 ≈ 316.1 Ω and the default 0.2 Ω, qs ≈ 1580 and bs
    // ≈ 3.19 kHz.
    const double qs = xl / r;
    const double bs = 1000 * fr / qs;
    // the resistance taken as the parallel one
    const double qp = r / xl;
    const double bp = 1000 * fr / qp;
    // L/(RC) in ohms, written as 10^6·l/(r·c) with µH and pF: 10, 0.2 and 100 give 500000 Ω.
    const double zp = roundDefault(1e6 * l / (r * c));
    setText(frequency_, "FREQUENZA DI RISONANZA : " + fixed(fr, 3) + " MHz");
    // At resonance the reactances cancel, so the series impedance shown is R itself.
    setText(zSeries_, "IMPEDENZA SERIE : " + fixed(r) + " Ohm");
    setText(zParallel_, "IMPEDENZA PARALLELO : " + general(zp) + " Ohm");
    setText(qSeries_, "IL Q DEL CIRCUITO SERIE E' =  " + fixed(qs));
    setText(bSeries_, "LARGHEZZA DI BANDA SERIE = " + fixed(bs) + " KHz");
    setText(qParallel_, "IL Q DEL CIRCUITO PARALLELO E' =  " + fixed(qp));
    setText(bParallel_, "LARGHEZZA DI BANDA PARALLELO = " + fixed(bp) + " KHz");
    show(frame_);
  }

  Input c_, l_, r_;
  Frame frame_;
  Label frequency_, zSeries_, zParallel_, qSeries_, bSeries_, qParallel_, bParallel_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmfattoreQ, FattoreQ)
