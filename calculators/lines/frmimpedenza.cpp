// Coaxial line: capacitance per metre and characteristic impedance from the
// two diameters and the dielectric.
#include <cmath>

#include "framework/registry.h"
#include "framework/validity.h"
#include "decimal_log.h"
#include "line_drawings.h"

namespace vm {
namespace {

// Computes capacitance and impedance from the two diameters and the chosen dielectric. Editing
// either diameter or clicking a dielectric blanks both results.
class Impedenza final : public CalculatorOf<Impedenza> {
 public:
  explicit Impedenza(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CAPACITA'  E IMPEDENZA DI UNA LINEA COASSIALE");
    b.frame("Frame1", "DIELETTRICO", [&] {
      dielectric_ = b.options("Option1", {"Aria", "Politene", "Polietilene", "Polietilene spiralato",
                                          "Polietilene Foam", "Teflon", "P.V.C."}).opensOn(0)
                        .onClick([this](int) { blank({c_, z_}); });
    });
    outer_ = b.input("txtd1").label("lbld1", "DIAMETRO INTERNO DEL CONDUTTORE ESTERNO in mm. :");
    inner_ = b.input("txtd2").label("lbld2", "DIAMETRO  DEL CONDUTTORE CENTRALE in mm. :");
    b.label("Label2", "separare i decimali con il punto del tastierino numerico");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    c_ = b.result("lblc").says("capacità in pF per metro");
    z_ = b.result("lblimpedenza").says("impedenza in ohm");
    b.drawing("drwsezione", lines::coaxial());
    b.onTyping({outer_, inner_}, Typing::Blank, {c_, z_});
  }

 private:
  // Relative permittivity of each dielectric, by option.
  static constexpr double kPermittivity[] = {1.00059, 1.65, 2.29, 1.42, 1.58, 2.0408, 3};

  void compute() {
    const double bigD = number(outer_), d = number(inner_);
    // Both diameters go into the product test, and the focus goes to the outer one.
    if (!productTest({bigD, d}, Product::Zero, outer_)) return;
    // The outer diameter must be strictly larger than the inner one; otherwise log10(D / d) is
    // zero or negative and both formulas break down.
    if (bigD <= d) {
      warn("DIAMETRO ESTERNO TROPPO PICCOLO", "MESSAGGIO DI ERRORE", outer_);
      return;
    }
    const int option = selected(dielectric_);
    // No dielectric selected means a silent return with no message.
    if (option < 0) return;
    const double er = kPermittivity[option];
    const double ratio = lines::log10(bigD / d);
    // Z = 138 / sqrt(er) * log10(D / d). For air, with D = 10 mm and d = 3 mm, log10(3.333) =
    // 0.5229, so Z = 72.14 ohm.
    const double z = 138 / std::sqrt(er) * ratio;
    // the capacitance is held in single precision, rounded to one decimal
    const float c = single(roundFixed(single(1000 * 0.0242 * er / ratio), 1));
    positive(c);
    positive(roundFixed(z, 2));
    setText(c_, "LA CAPACITA' E' DI  " + general(c) + " pF METRO");
    setText(z_, "L'IMPEDENZA E' DI    " + fixed(z, 2) + "  OHM");
  }

  Options dielectric_;
  Input outer_, inner_;
  Label c_, z_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmimpedenza, Impedenza)
