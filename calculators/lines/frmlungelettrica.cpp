// Electrical half-wave lengths of a coaxial cable for the frequency of a
// standing-wave measurement, recomputed on every keystroke.
#include "framework/registry.h"

namespace vm {
namespace {

// Cable-length window. Picking a cable clears the frequency, and the live hook recomputes the
// results frame from the frequency alone.
class LungElettrica final : public CalculatorOf<LungElettrica> {
 public:
  explicit LungElettrica(FormBuilder& b) : CalculatorOf(b) {
    b.caption("Lunghezza elettrica cavi coassiali");
    b.frame("Frame1", "TIPO DI CAVO COASSIALE", [&] {
      // The window opens with the 50 ohm cable and factor 0.66 selected.
      cable_ = b.options("Option1", {"50 Ohm FATTORE VELOCITA' 0.66", "75 Ohm FATTORE VELOCITA'  0.8"}).opensOn(0)
                   .onClick([this](int) { chooseCable(); });
    });
    f_ = b.input("txtinput")
             .label("lblinput", "MISURA  EFFETTUATA  A  MHz :")
             .tooltip("INSERIRE FREQUENZA DI LAVORO");
    results_ = b.frame("Frame2", "", [&] {
                  metres_ = b.result("lbllungmetri").says("lunghezza in metri");
                  electric_ = b.result("lbllungelettrici").says("onda elettrica in metri");
                  half_ = b.result("lbltrattidilinea").says("mezz'onda elettrica in metri");
                  whole_ = b.result("lbltrattidilinea1").says("onda elettrica intera in metri");
                  threeHalves_ = b.result("lbltrattidilinea2").says("tre mezze onde elettriche in metri");
                  b.label("lbltesto",
                          "PER EFFETTUARE MISURAZIONI ATTENDIBILI DI ONDE STAZIONARIE OCCORRE CHE LO STRUMENTO "
                          "SIA COLLEGATO ALL'ESTREMITA'  DI UN CAVO CHE SIA PARI A MEZZ'ONDA ELETTRICA ( O "
                          "MULTIPLI) . SI INDICANO ALCUNE LUNGHEZZE IN CORRISPONDENZA DELLE QUALI SI PRESENTANO "
                          "CONDIZIONI SIMILI A QUELLE ESISTENTI NEL PUNTO DI ALIMENTAZIONE DELL'ANTENNA");
                }).hidden();
    b.closeButton("cmdesci", "E S C I");
    // Every change of f_ reruns compute, and compute alone decides whether results_ is shown or
    // hidden.
    b.live({f_}, {results_}, [this] { compute(); }, true);
  }

 private:
  // A new cable starts from an empty frequency, whose change hides the lengths.
  void chooseCable() {
    setText(f_, "");
    hide(results_);
  }

  void compute() {
    const double f = number(f_);
    // This test also refuses NaN, because NaN > 0 is false; zero and negative values hide the
    // frame too.
    if (!(f > 0)) {
      hide(results_);
      return;
    }
    double k;
    // When neither option is selected, compute returns and leaves the frame as it was.
    if (isSelected(cable_, 0)) k = 0.66;
    else if (isSelected(cable_, 1)) k = 0.8;
    else return;
    // the wavelength in air is carried on as it is shown, to 3 decimals
    const std::string air = fixed(300 / f, 3);
    // With f=14: 300/14=21.428571, shown as "21.429" and carried on as 21.429. For the 0.66 cable:
    // 0.66*21.429=14.14314, which rounds to 14.143.
    const double lambda = roundFixed(300 / f, 3);
    const double inCable = roundFixed(k * lambda, 3);
    setText(metres_, "CORRISPONDENTI A mt. : " + air);
    setText(electric_, "PARI A ONDA ELETTRICA  : " + general(inCable));
    // The half and three-half lengths are not rounded again: 7.0715 and 21.2145 for 14.143.
    setText(half_, general(inCable / 2));
    setText(whole_, general(inCable));
    setText(threeHalves_, general(inCable / 2 * 3));
    show(results_);
  }

  Options cable_;
  Input f_;
  Frame results_;
  Label metres_, electric_, half_, whole_, threeHalves_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmlungelettrica, LungElettrica)
