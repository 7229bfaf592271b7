// Five imperial per-unit quantities in metric units, recomputed on every
// keystroke.
#include "framework/registry.h"

namespace vm {
namespace {

// One row per option: the caption shown on the option and copied to the input label, the factor
// that multiplies the typed value, and the text naming the metric unit.
struct Quantity {
  const char* caption;
  double k;
  const char* output;
};
// 1 ohm per 100 feet is 32.8 ohm per kilometre.
constexpr Quantity kQuantities[] = {
    {"Pollici quadrati ", 6.45, "CORRISPONDE A cm quadri "},
    {"Spire per pollice ", 0.396, "CORRISPONDE A SPIRE PER cm "},
    {"Spire per pollice quadrato ", 0.155, "CORRISPONDE A SPIRE PER cm quadro "},
    {"Piedi per libbra ", 0.671, "CORRISPONDE A METRI PER Kg "},
    {"Ohm per 100 piedi ", 32.8, "CORRISPONDE A OHM PER Km "},
};

class OtherImperial final : public CalculatorOf<OtherImperial> {
 public:
  explicit OtherImperial(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ULTERIORI CONVERSIONI MISURE INGLESI");
    b.frame("Frame1", "Da trasformare", [&] {
      // The options are listed in table order, so the selected index picks the matching row of
      // kQuantities.
      quantity_ = b.options("Option1", {kQuantities[0].caption, kQuantities[1].caption, kQuantities[2].caption,
                                        kQuantities[3].caption, kQuantities[4].caption}).opensOn(0)
                      .onClick([this](int) { chooseQuantity(); });
    });
    std::tie(input_, lblInput_) =
        b.input("txtinput").label("lblinput", "").tooltip("inserire il dato da trasformare").handles();
    output_ = b.result("lbloutput").says("unità del risultato");
    result_ = b.result("lblrisultato").says("valore convertito");
    b.closeButton("cmdesci", "E S C I");

    // Each keystroke in the input reruns compute, which rewrites result_.
    b.live({input_}, {result_}, [this] { compute(); });
  }

 private:
  void chooseQuantity() {
    // emptying the input converts once more; the results are emptied after it
    setText(input_, {});
    blank({output_, result_});
    const int i = selected(quantity_);
    // Only a non-negative index names a table row; otherwise the label keeps its current text.
    if (i >= 0) setText(lblInput_, kQuantities[i].caption);
  }

  // k_ changes only while an option is selected, so otherwise the last factor is reused (0 before
  // any). For example, 2 square inches give 2·6.45 = 12.9, shown as 12.9 after rounding to 3
  // decimals.
  void compute() {
    x_ = number(input_);
    if (const int i = selected(quantity_); i >= 0) {
      k_ = kQuantities[i].k;
      setText(output_, kQuantities[i].output);
    }
    r_ = roundFixed(x_ * k_, 3);
    setText(result_, general(r_));
  }

  Options quantity_;
  Input input_;
  Label lblInput_, output_, result_;
  double x_ = 0;
  double k_ = 0;  // the factor of the quantity last converted
  double r_ = 0;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmaltreconversioni, OtherImperial)
