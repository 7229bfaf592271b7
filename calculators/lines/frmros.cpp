// From the standing-wave ratio on a 50 ohm line: the antenna impedance, the
// reflected and radiated power, the reflection coefficient and the return
// loss, recomputed on every keystroke.
#include <cmath>

#include "framework/registry.h"
#include "decimal_log.h"

namespace vm {
namespace {

// SWR window. The live hook recomputes every figure from the one ratio and hides the frame for
// ratios under 1.
class Ros final : public CalculatorOf<Ros> {
 public:
  explicit Ros(FormBuilder& b) : CalculatorOf(b) {
    b.caption("R.O.S  -  RETURN LOSS  -  IMPEDENZA E ENERGIA IRRADIATA IN RAPPORTO AL ROS");
    s_ = b.input("txtros").label("lblros", "RAPPORTO DI ONDE STAZIONARIE :").tooltip("inserisci il ROS");
    b.label("lblpuntovirgola", "USARE IL PUNTO DEL TASTIERINO NUMERICO PER SEPARARE I DECIMALI");
    b.label("Label1",
            "NOTO IL RAPPORTO DI ONDE STAZIONARIE E SUPPONENDO CHE LE IMPEDENZE DEL TX E DEL  CAVO SIANO  = 50 "
            "Ohm, SI DETERMINA L'IMPEDENZA DELL'ANTENNA ( CHE PUO' ESSERE PIU' ALTA O PIU' BASSA DI 50 ohm) E "
            "L'ENERGIA RIFLESSA E IRRADIATA.");
    results_ = b.frame("Frame1", "", [&] {
                  impedance_ = b.result("lblimpedenza").says("impedenza dell'antenna in ohm");
                  reflected_ = b.result("lblwattriflessi").says("energia riflessa in %");
                  radiated_ = b.result("lblwattirradiati").says("energia irradiata in %");
                  gamma_ = b.result("lblcoeffriflessione").says("coefficiente di riflessione");
                  returnLoss_ = b.result("lblreturnloss").says("return loss");
                }).hidden();
    b.closeButton("cmdesci", "E S C I");
    b.live({s_}, {results_}, [this] { compute(); }, true);
  }

 private:
  void compute() {
    const double s = number(s_);
    if (s < 1) {
      hide(results_);
      return;
    }
    // With SWR 2: gamma=1/3≈0.333 and pr≈11.11 %. That rounds to 11.1, so pt=88.9, shown as
    // "88.90".
    const double gamma = (s - 1) / (s + 1);
    // the radiated share is worked from the reflected one as shown
    const double pr = 100 * gamma * gamma;
    const double pt = 100 - roundFixed(pr, 1);
    // The same SWR fits a load above or below 50 ohm, so both are shown: 100 or 25 for SWR 2.
    setText(impedance_, "IMPEDENZA DELL'ANTENNA =  " + fixed(50 * s, 1) + " o " + fixed(50 / s, 1) + " ohm");
    setText(reflected_, "PERCENTUALE DELL'ENERGIA RIFLESSA =  " + fixed(pr, 1) + " %");
    setText(radiated_, "PERCENTUALE DELL'ENERGIA IRRADIATA =  " + fixed(pt, 2) + " %");
    setText(gamma_, "COEFFICIENTE DI RIFLESSIONE = " + fixed(gamma, 2));
    // At SWR 1, gamma is 0 and its logarithm has no finite value, so a sentence replaces the
    // number. SWR 2 gives -20*log10(0.333)≈9.54.
    setText(returnLoss_, gamma <= 0 ? std::string("RETURN LOSS TENDENTE A INFINITO")
                                    : "RETURN LOSS = " + fixed(-20 * lines::log10(gamma), 2));
    show(results_);
  }

  Input s_;
  Frame results_;
  Label impedance_, reflected_, radiated_, gamma_, returnLoss_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmros, Ros)
