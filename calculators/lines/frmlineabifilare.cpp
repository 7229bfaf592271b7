// A two-wire line in the air: capacitance between the wires, towards the
// ground and in all, and the inductance per metre.
#include <cmath>

#include "framework/registry.h"
#include "framework/validity.h"
#include "decimal_log.h"
#include "line_drawings.h"

namespace vm {
namespace {

// Window for two equal wires in air. The constructor lays out three inputs, a drawing and four
// results. Only the compute button runs compute.
class LineaBifilare final : public CalculatorOf<LineaBifilare> {
 public:
  explicit LineaBifilare(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA BIFILARE");
    d_ = b.input("txtd").label("lbld", "DIAMETRO DEL FILO IN MILLIMETRI");
    spacing_ = b.input("txtdistanza").label("lbldistanza", "DISTANZA TRA I FILI IN MILLIMETRI");
    h_ = b.input("txth").label("lblh", "DISTANZA DAL SUOLO  IN METRI");
    b.label("Label3",
            "I DUE FILI DEVONO AVERE DIAMETRO UGUALE E LA DISTANZA DAL SUOLO SI SUPPONE TALE  DA NON "
            "INFLUENZARE L'INDUTTANZA DELLA LINEA");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    cd_ = b.result("lblcd").says("capacità tra i due fili in pF per metro");
    ct_ = b.result("lblct").says("capacità verso terra in pF per metro");
    c_ = b.result("lblc").says("capacità risultante in pF per metro");
    ind_ = b.result("lblind").says("induttanza tra i fili in µH per metro");
    b.drawing("drwlinea", lines::twoWireLine());
    // Editing any of the three inputs blanks all four results, so an answer never stays next to
    // changed data.
    b.onTyping({d_, spacing_, h_}, Typing::Blank, {cd_, ct_, c_, ind_});
  }

 private:
  void compute() {
    const double d = number(d_), bigD = number(spacing_);
    // The height is typed in metres but taken to millimetres, so that 4h/d uses the same unit as
    // the diameter.
    const double h = 1000 * number(h_);  // millimetres
    // Compute stops here when the product test on h, D and d fails; d_ is the field given to the
    // message.
    if (!productTest({h, bigD, d}, Product::Zero, d_)) return;
    nonNegative({d, bigD, h});
    // The same logarithm feeds both cd and the inductance, so L depends only on D/d and never on
    // h. With d=2 and D=200: 2*200/2=200, log10 gives 2.301, and cd=12.1/2.301≈5.26 pF.
    const double between = lines::log10(2 * bigD / d);
    const double cd = 1000 * 0.0121 / between;
    // With h=10 m, so 10000 mm, and d=2: 4*10000/2=20000, log10 gives 4.301, and
    // ct=24.2/4.301≈5.63 pF.
    const double ct = 1000 * 0.0242 / lines::log10(4 * h / d);
    // the total is worked from the two capacitances as shown
    const double cdShown = positive(roundPattern(cd, "#,##0.#"));
    const double ctShown = positive(roundPattern(ct, "#,##0.#"));
    // With cd 5.26 shown as 5.3 and ct 5.63 shown as 5.6, c=5.6/2+5.3=8.1.
    const double c = positive(ctShown / 2 + cdShown);
    // With log 2.301: (9.21*2.301+1)/10≈2.219, which rounds to 2.22 µH.
    const double l = positive(roundPattern((9.21 * between + 1) / 10, "#,##0.##"));
    // The cd and ct lines format the unrounded values, while c is built from the values as shown.
    setText(cd_, "LA CAPACITA' TRA I DUE FILI E'  " + pattern(cd, "#,##0.#") + " pF PER METRO");
    setText(ct_, "LA CAPACITA' VERSO TERRA E'  " + pattern(ct, "#,##0.#") + " pF PER METRO");
    setText(c_, "LA CAPACITA' RISULTANTE E'  " + general(c) + " pF PER METRO");
    setText(ind_, "L'INDUTTANZA TRA I FILI E'  " + general(l) + " µH PER METRO");
  }

  Input d_, spacing_, h_;
  Label cd_, ct_, c_, ind_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmlineabifilare, LineaBifilare)
