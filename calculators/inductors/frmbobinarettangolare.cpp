// Rectangular multilayer air coil by an empirical formula: the wire that
// fills the winding window, the layers, the inductance and the resistance.
#include <cmath>
#include <utility>

#include "framework/registry.h"
#include "multilayer_drawings.h"

namespace vm {
namespace {

// Reads five sizes in millimetres and a turn count, fills the winding window b × L with round
// wire, and from that derives the wire diameter, turns per layer, layers, inductance in mH, wire
// length and resistance.
class BobinaRettangolare final : public CalculatorOf<BobinaRettangolare> {
 public:
  explicit BobinaRettangolare(FormBuilder& b) : CalculatorOf(b) {
    b.caption("INDUTTANZA DI UNA BOBINA MULTISTRATO RETTANGOLARE IN ARIA");
    turns_ = b.field("txtspire", "lblspire", "NUMERO DI SPIRE");
    height_ = b.field("txtaltezza", "lblaltezza", "ALTEZZA DEL NUCLEO in mm. (d)");
    width_ = b.field("txtlarghezza", "lbllarghezza", "LARGHEZZA DEL NUCLEO in mm. (y)");
    thickness_ = b.field("txtspessore", "lblspessore", "SPESSORE AVV.TO in mm. (b)");
    length_ = b.field("txtlunghezza", "lbllunghezza", "LARGHEZZA AVV.TO in mm. (L)");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    // The results frame starts hidden and only compute shows it; the onTyping call at the end
    // lists it, so it goes away again whenever one of the five inputs is edited.
    results_ = b.frame("Frame1", "", [&] {
                  henry_ = b.result("lblinduttanza").says("induttanza in mH");
                  gauge_ = b.result("lblsezionefilo").says("diametro del filo in mm");
                  wire_ = b.result("lbllunghezzafilo").says("lunghezza del filo in metri");
                  ohms_ = b.result("lblresistenza").says("resistenza del filo in ohm");
                  perLayer_ = b.result("lblspirestrato").says("spire per strato");
                  layers_ = b.result("lblnrstrati").says("numero di strati");
                }).hidden();
    b.text("CALCOLO EMPIRICO APPROSSIMATIVO");
    Art art = b.drawing("drwbobina", coils::rectangularWinding());
    b.label("Label1", "b").at(art, "b");
    b.label("Label2", "d").at(art, "d");
    b.label("Label3", "L").at(art, "L");
    b.label("Label4", "y").at(art, "y");
    b.onTyping({turns_, height_, width_, thickness_, length_}, Typing::Hide, {results_});
  }

 private:
  // The typed values are stored in the members before they are checked, so a refused computation
  // still leaves them there.
  void compute() {
    d_ = number(height_);
    lw_ = number(length_);
    b_ = number(thickness_);
    y_ = number(width_);
    n_ = number(turns_);
    // a size that is empty, zero or negative makes no coil: the first such
    // field, in the order of the window, gets the focus
    using Field = std::pair<double, Input>;
    for (const auto& [v, in] : {Field{n_, turns_}, Field{d_, height_}, Field{y_, width_}, Field{b_, thickness_},
                                 Field{lw_, length_}}) {
      // Written as !(v > 0) rather than v <= 0, so a NaN value is refused too, since every
      // comparison with NaN is false.
      if (!(v > 0)) {
        missingData(in);
        return;
      }
    }
    // 0.95 is the packing factor of the winding window
    const double dwire = std::sqrt(0.95 * b_ * lw_ / n_);
    // This is the cross-section in mm², used only by the resistance below.
    const double area = 3.1415 * (dwire / 2) * (dwire / 2);
    // With the same example, 0.95 × 20 / 1.378 ≈ 13.79 turns per layer, so 100 / 13.79 ≈ 7.25
    // layers.
    const double perLayer = 0.95 * lw_ / dwire;
    const double layers = n_ / perLayer;
    // from here on the sizes are in metres
    const double d = d_ / 1000, b = b_ / 1000, lw = lw_ / 1000, y = y_ / 1000;
    const double c = y + d + 2 * b;
    const double lmh = 0.00178 * (n_ * c) * (n_ * c) / (1.908 * c + 9 * lw + 10 * b);
    // 2y + 2d + 4b is the perimeter of a rectangle with sides y + b and d + b, a turn through the
    // middle of the winding thickness. The result is in metres because the sizes were converted at
    // the line above.
    const double lm = n_ * (2 * y + 2 * d + 4 * b);
    // 0.017241 Ω·mm²/m is the resistivity of copper, so metres divided by mm² gives ohms.
    const double rw = 0.017241 * lm / area;
    setText(henry_, "L'INDUTTANZA E' " + fixed(lmh, 3) + "  milliHENRY");
    setText(gauge_, "IL DIAMETRO DEL FILO E' mm " + fixed(dwire, 2));
    setText(wire_, "LA LUNGHEZZA DEL FILO E' CIRCA METRI  " + fixed(lm, 2));
    setText(ohms_, "LA RESISTENZA DEL FILO E' CIRCA OHMS " + fixed(rw, 2));
    setText(perLayer_, "SPIRE PER STRATO nr " + fixed(perLayer, 1));
    setText(layers_, "GLI STRATI SONO " + fixed(layers, 1));
    show(results_);
  }

  Input turns_, height_, width_, thickness_, length_;
  Label henry_, gauge_, wire_, ohms_, perLayer_, layers_;
  Frame results_;
  // Only compute writes these members.
  double d_ = 0, lw_ = 0, b_ = 0, y_ = 0, n_ = 0;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmbobinarettangolare, BobinaRettangolare)
