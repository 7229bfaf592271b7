// A single wire above the ground, the ground being the return conductor:
// capacitance and inductance per metre.
#include <cmath>

#include "framework/registry.h"
#include "framework/validity.h"
#include "decimal_log.h"
#include "line_drawings.h"

namespace vm {
namespace {

// Window for one wire over ground. It reads diameter and height, and the compute button fills two
// results.
class LineaUnifilare final : public CalculatorOf<LineaUnifilare> {
 public:
  explicit LineaUnifilare(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA UNIFILARE");
    d_ = b.input("txtd").label("lbld", "DIAMETRO DEL FILO IN MILLIMETRI");
    h_ = b.input("txth").label("lblh", "ALTEZZA DAL SUOLO IN METRI");
    b.label("Label3", "NELL'IPOTESI CHE L'ALTRO CONDUTTORE SIA COSTITUITO DALLA TERRA");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    cap_ = b.result("lblcap").says("capacità della linea in pF per metro");
    ind_ = b.result("lblind").says("induttanza della linea in µH per metro");
    b.drawing("drwlinea", lines::wireOverGround());
    b.onTyping({d_, h_}, Typing::Blank, {cap_, ind_});
  }

 private:
  void compute() {
    const double d = number(d_);
    double h = number(h_);
    // The product test catches a missing, zero or single negative value. Two negatives multiply to
    // a positive and pass on to nonNegative.
    if (!(h * d > 0)) {
      warn("DATI MANCANTI O NEGATIVI", "MESSAGGIO DI ERRORE", d_);
      return;
    }
    nonNegative({d, h});
    // The height is scaled to millimetres only after the check; the product test above works the
    // same in either unit.
    h = 1000 * h;  // millimetres
    // With d=2 mm and h=10 m: 4*10000/2=20000, log10 gives 4.301, c=24.2/4.301≈5.63, shown as 5.6.
    // L=(9.21*4.301+1)/10≈4.06, which rounds to 4.1 µH.
    const double x = lines::log10(4 * h / d);
    const double c = 1000 * 0.0242 / x;
    const double l = roundFixed((9.21 * x + 1) / 10, 1);
    // The result of this call is discarded; the label formats c itself with fixed.
    positive(roundFixed(c, 1));
    positive(l);
    setText(cap_, "LA CAPACITA' DELLA LINEA E'  " + fixed(c, 1) + " pF PER METRO");
    setText(ind_, "L'INDUTTANZA DELLA LINEA E'  " + general(l) + " µH PER METRO");
  }

  Input d_, h_;
  Label cap_, ind_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmlineaunifilare, LineaUnifilare)
