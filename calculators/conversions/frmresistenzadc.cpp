// Direct-current resistance per metre of a round wire of one of six metals.
#include <cmath>

#include "framework/registry.h"
#include "material_tables.h"

namespace vm {
namespace {

using materials::kDcMetals;

// The chosen option picks the resistivity held in rho_; CALCOLA divides it by the wire's section.
class DcResistance final : public CalculatorOf<DcResistance> {
 public:
  explicit DcResistance(FormBuilder& b) : CalculatorOf(b) {
    b.caption("RESISTENZA DI CONDUTTORI IN RELAZIONE ALLA SEZIONE");
    b.frame("Frame1", " Conduttori ", [&] {
      std::vector<std::string> names;
      // Option index i is the same as the index into kDcMetals, which chooseMetal relies on.
      for (const auto& m : kDcMetals) names.emplace_back(m.name);
      metal_ = b.options("Option1", names).opensOn(0).onClick([this](int i) { chooseMetal(i); });
    });
    diameter_ = b.input("txtdiametro")
                    .label("Label1", "DIAMETRO DEL FILO in mm : ")
                    .tooltip("usare il punto per i decimali");
    section_ = b.result("lblsezione").says("sezione in mmq");
    resistance_ = b.result("lblresistenza").says("resistenza in ohm per metro");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "").picture("exit");
    b.label("Label2", "SOLO PER CORRENTI CONTINUE O ALTERNATE A BASSA FREQUENZA");
    b.label("Label3", "(usare il punto per i decimali)");

    // Typing a new diameter blanks both results until CALCOLA is pressed again.
    b.onTyping({diameter_}, Typing::Blank, {section_, resistance_});
  }

 private:
  void chooseMetal(int i) {
    // Only the resistance depends on the metal, so the section stays shown; the new rho_ is used
    // by the next compute.
    setText(resistance_, {});
    rho_ = kDcMetals[i].rho;
  }

  void compute() {
    const double d = number(diameter_);
    if (d <= 0) {
      warn("INSERISCI IL DIAMETRO", "MESSAGGIO DI ERRORE", diameter_);
      return;
    }
    // πd²/4, so a 1 mm wire gives 0.785 mm².
    const double s = 3.14159 * (d / 2) * (d / 2);
    // Resistance per metre is ρ/S, since L is 1 m, rounded to 4 decimals.
    const double r = roundFixed(rho_ / s, 4);
    setText(section_, "LA SEZIONE E' mmq " + fixed(s, 2));
    setText(resistance_, "LA RESISTENZA ELETTRICA E'  " + general(r) + " Ohm per metro");
  }

  Options metal_;
  Input diameter_;
  Label section_, resistance_;
  // Starts with the first metal, matching the option opened by opensOn(0).
  double rho_ = kDcMetals[0].rho;  // ohm mm2 per metre
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmresistenzadc, DcResistance)
