// Capacitance to ground of a vertical, standing on the ground or raised
// above it.
#include <cmath>

#include "framework/registry.h"
#include "framework/validity.h"

namespace vm {
namespace {

class CapAntVert final : public CalculatorOf<CapAntVert> {
 public:
  explicit CapAntVert(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CAPACITA'  RIFERITA ALLA TERRA DI UN' ANTENNA VERTICALE");
    b.frame("Frame1", "POSIZIONE DELL'ANTENNA ", [&] {
      place_ = b.options("Option1", {"SISTEMATA A TERRA", "SISTEMATA IN POSIZIONE ELEVATA"})
                   .opensOn(0)
                   .onClick([this](int i) { choose(i); });
    });
    height_ = b.input("txtlunghezza").label("lbltxtlunghezza", "LUNGHEZZA DELL'ANTENNA in mt.");
    diameter_ = b.input("txtdiametro").label("lbltxtdiametro", "DIAMETRO MEDIO DELL'ANTENNA in mm.");
    // The distance field and its caption start hidden and appear only with the elevated option;
    // the caption is taken from the input so that choose can toggle both together.
    auto distance = b.input("txtdistanza").label("lbldistanza", "DISTANZA DALLA TERRA in mt.").hidden();
    distance_ = distance;
    lblDistance_ = distance.caption();
    hide(lblDistance_);
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    capacity_ = b.result("lblcapacita").says("capacità dell'antenna in pF");
    b.onTyping({height_, diameter_, distance_}, Typing::Blank, {capacity_});
  }

 private:
  // Clears the last capacitance, since it was computed for the other placement.
  void choose(int i) {
    blank({capacity_});
    setVisible(lblDistance_, i != 0);
    setVisible(distance_, i != 0);
  }

  void compute() {
    const double hm = number(height_);
    const double d = number(diameter_);
    const double hg = number(distance_);
    if (!productTest({d, hm}, Product::Zero, height_)) return;
    // Lengths go from metres to millimetres to match the diameter, keeping the ratios inside the
    // logarithms dimensionless.
    const double h = hm * 1000;
    const double H = hg * 1000;
    double k = 0;
    // Example on the ground: 10 m and 20 mm give 20000/(1.732051·20) = 577.4, log10 2.761, k ≈
    // 4.38 pF per metre, so 43.8 pF. Raised at zero distance, p = sqrt(1/3) yields the same ratio,
    // so both branches agree at ground level; as the distance grows, p tends to 1.
    if (isSelected(place_, 0)) {
      k = 12.1 / std::log10(2 * h / (1.732051 * d));
    } else {
      const double p = std::sqrt((h + 4 * H) / (3 * h + 4 * H));
      k = 12.1 / std::log10(p * 2 * h / d);
    }
    // a vertical shorter than its diameter turns the logarithm negative, and
    // two negative sizes pass the product test: no capacitance, refused
    const double c = roundFixed(positive(k * hm), 1);
    setText(capacity_, "LA CAPACITA'  DELL'ANTENNA E'  " + general(c) + " pF");
  }

  Options place_;
  Input height_, diameter_, distance_;
  Label lblDistance_, capacity_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmcapantvert, CapAntVert)
