// The series resistor of a LED, live on every change of the supply voltage,
// for a LED current of 10 mA.
#include "framework/registry.h"
#include "supply_drawings.h"

namespace vm {
namespace {

// One row per LED colour: the forward voltage used in the resistor formula and the two texts shown
// for that colour.
struct LedColour {
  double volts;
  const char* note;
  const char* minimum;
};

// Indexed by the position of the chosen option, so the rows follow the six option labels in the
// same order, from red to white.
const LedColour kLeds[] = {
    {1.8, "LA TENSIONE DA APPLICARE AI DIODI ROSSI E' 1,8 VOLT.", "ALIMENTAZIONE MINIMA 1,8 VOLT "},
    {2, "LA TENSIONE DA APPLICARE AI DIODI VERDI E' 2 VOLT.", "ALIMENTAZIONE MINIMA 2 VOLT "},
    {1.9, "LA TENSIONE DA APPLICARE AI DIODI GIALLI E' 1,9 VOLT.", "ALIMENTAZIONE MINIMA 1,9 VOLT "},
    {2, "LA TENSIONE DA APPLICARE AI DIODI ARANCIO E' 2 VOLT.", "ALIMENTAZIONE MINIMA 2 VOLT "},
    {3, "LA TENSIONE DA APPLICARE AI DIODI BLU E' 3 VOLT.", "ALIMENTAZIONE MINIMA 3 VOLT "},
    {3, "LA TENSIONE DA APPLICARE AI DIODI BIANCHI E' 3 VOLT.", "ALIMENTAZIONE MINIMA 3 VOLT "},
};

class Led final : public CalculatorOf<Led> {
 public:
  explicit Led(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ALIMENTAZIONE DIODI LED");
    b.frame("Frame1", " Seleziona il tipo di led ", [&] {
      // Opening on option 0 matches the starting vled_ of 1.8 V, the red row, so a supply typed
      // before any click is computed for a red LED.
      b.options("Option1", {"LED ROSSO", "LED VERDE", "LED GIALLO", "LED ARANCIO", "LED BLU", "LED BIANCO"}).opensOn(0)
          .onClick([this](int i) { chooseLed(i); });
    });
    supply_ = b.input("txttensione")
                  .says("tensione di alimentazione in volt")
                  .tooltip("Inserire il valore della tensione");
    note_ = b.result("lblled").says("tensione da applicare ai diodi");
    minimum_ = b.result("lblvoltled").says("alimentazione minima in volt");
    Art drw = b.drawing("drwled", supplies::ledSeries());
    lblSupply_ = b.result("lbltensione").says("tensione di alimentazione").at(drw, "supply");
    lblOhm_ = b.result("lblohm", "?").says("resistenza").at(drw, "ohm");
    b.closeButton("cmdesci", "E S C I");
    b.label("Label1",
            "CALCOLO  DEL VALORE DELLA RESISTENZA LIMITATRICE DA PORRE  IN  SERIE ALLA TENSIONE DI ALIMENTAZIONE   "
            "-   UTILIZZARE IL VALORE STANDARD PIU' PROSSIMO");
    b.label("Label3",
            "LA TENSIONE DI ALIMENTAZIONE NORMALMENTE SI AGGIRA SUI 12 - 15 Volt  MA SE VOLETE ESAGERARE IL "
            "PROGRAMMA ACCETTA FINO A  100.000  Volt  ! ! ! !");
    b.live({supply_}, {lblSupply_, lblOhm_}, [this] { compute(); }, true);
  }

 private:
  void chooseLed(int i) {
    // emptying the supply hides the results through its own reaction
    setText(supply_, {});
    vled_ = kLeds[i].volts;
    setText(note_, kLeds[i].note);
    setText(minimum_, kLeds[i].minimum);
  }

  void compute() {
    if (text(supply_).empty()) {
      hide({lblSupply_, lblOhm_});
      return;
    }
    double vs = number(supply_);
    // Inputs above the 100,000 V the label allows are clamped: 250,000 is computed and shown as
    // 100,000 V.
    if (vs > 100000) vs = 100000;
    // a supply not above the LED voltage has no series resistor: nothing to show
    if (!(vs > vled_)) {
      hide({lblSupply_, lblOhm_});
      return;
    }
    // Ohm's law at 10 mA: 12 V with a red LED gives (12 - 1.8) / 0.01, which in floating point may
    // come out a hair off 1020; rounding to two decimals returns 1020 before the value is narrowed
    // to float.
    const float r = single(roundPattern((vs - vled_) / 0.01, "#0.##"));
    const std::string supply = general(vs) + " V.", ohms = "ohm " + general(r);
    setText(lblSupply_, supply);
    setText(lblOhm_, ohms);
    show({lblSupply_, lblOhm_});
  }

  Input supply_;
  Label note_, minimum_, lblSupply_, lblOhm_;
  // Forward voltage of the selected colour, set by chooseLed; 1.8 V is the red row shown at start.
  double vled_ = 1.8;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmled, Led)
