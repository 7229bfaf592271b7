// Single-band rectangular loop: perimeter, sides and the quarter-wave 75 ohm
// matching section for the velocity factor chosen, recomputed on every
// keystroke.
#include "framework/registry.h"

namespace vm {
namespace {

// Sketch on a 360 by 340 canvas. The named marks are the anchors the constructor pins the side,
// adapter and cable labels to.
Drawing rectangleDrawing() {
  Drawing d(360, 340);
  // tall rectangle fed at the middle of a long side
  d.polyline({160, 30, 260, 30, 260, 290, 160, 290, 160, 166}, 2);
  d.line(160, 154, 160, 30, 2);
  d.circle(160, 154, 2, true).circle(160, 166, 2, true);
  d.symbol(Symbol::Dimension, 160, 14, 260, 14);
  d.symbol(Symbol::Dimension, 280, 30, 280, 290);
  // The 75 ohm section runs from the feed gap's midpoint to the dot at 100,200, where the 50 ohm
  // cable carries on down to the bottom edge.
  d.symbol(Symbol::Coax, 160, 160, 100, 200);
  d.symbol(Symbol::Coax, 100, 200, 100, 320);
  d.circle(100, 200, 3, true);
  d.mark("corto", 210, 46);
  d.mark("lungo", 320, 160);
  d.mark("adattamento", 50, 230);
  d.mark("cavo75", 210, 190);
  d.mark("cavo50", 190, 320);
  return d;
}

class LoopRettangolare final : public CalculatorOf<LoopRettangolare> {
 public:
  explicit LoopRettangolare(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ANTENNA  LOOP RETTANGOLARE MONOBANDA");
    // The chosen option reaches the velocity factor only through chooseFactor; compute just reads
    // vf_.
    b.frame("Frame1", " FATTORE DI VELOCITA' DEL CAVO ADATTATORE", [&] {
      factor_ = b.options("Option1", {"FATTORE DI VELOCITA' = 0.66", "FATTORE DI VELOCITA' = 0.8"}).opensOn(0)
                    .onClick([this](int i) { chooseFactor(i); });
    });
    freq_ = b.input("txtfrequenza")
                .label("lbltxtfrequenza", "FREQUENZA DI LAVORO IN MHz:")
                .tooltip("USARE IL PUNTO PER EVENTUALI DECIMALI");
    perimeter_ = b.result("lblper").says("perimetro in metri");
    Art art = b.drawing("drwloop", rectangleDrawing());
    short_ = b.result("lbll").says("lato corto").hidden().at(art, "corto");
    long_ = b.result("lblh").says("lato lungo").hidden().at(art, "lungo");
    adapter_ = b.result("lbladatt", "ADATTAMENTO").at(art, "adattamento");
    b.text("CAVO 75 OHM").at(art, "cavo75");
    b.text("CAVO 50 OHM AL RxTx").at(art, "cavo50");
    b.text("LA POLARIZZAZIONE E'  ORIZZONTALE");
    note_ = b.label("lblimp",
                    "L'IMPEDENZA REALE DIPENDE DALLE DIMENSIONI, DAI MATERIALI USATI E DALL'ALTEZZA DAL SUOLO. IN "
                    "SEDE DI TARATURA OCCORRERA' MODIFICALE LE DIMENSIONI DEL RETTANGOLO,  IN PARTICOLARE QUELLE DEI "
                    "LATI CORTI. UTILE E' ANCHE  L' INSERIMENTO DI UN BALUN 1 : 1 NEL PUNTO DI ALIMENTAZIONE.");
    b.closeButton("cmdesci", "E S C I");
    b.live({freq_}, {perimeter_, short_, note_, long_, adapter_}, [this] { compute(); }, true);
  }

 private:
  // Changing the factor hides the results and empties the frequency, so nothing worked with the
  // old factor stays on screen. It then puts the cursor back in the frequency box.
  void chooseFactor(int i) {
    hide({perimeter_, short_, note_, long_, adapter_});
    setText(freq_, "");
    vf_ = i == 0 ? 0.66 : 0.8;
    focus(freq_);
  }

  void compute() {
    const double f = number(freq_);
    if (!(f > 0)) {
      hide({perimeter_, short_, note_, long_, adapter_});
      return;
    }
    const double lambda = 300 / f;
    // The perimeter is one full wavelength. The sides split it 1:3, since two sides of p/8 and two
    // of 3p/8 add back to p. At 14 MHz: perimeter 21.43, short side 2.68, long side 8.04.
    const double p = lambda;
    // The matching section is a quarter wave shortened by the velocity factor. With 0.66 at 14 MHz
    // this gives 3.54 m.
    const double adapter = vf_ * lambda / 4;
    const std::string perimeter = "IL PERIMETRO MISURA " + fixed(p, 2) + " mt.";
    const std::string shortSide = fixed(p / 8, 2) + " mt.";
    const std::string longSide = fixed(3 * p / 8, 2) + " mt.";
    const std::string adapt = fixed(adapter, 2) + " mt.";
    setText(perimeter_, perimeter);
    setText(short_, shortSide);
    setText(long_, longSide);
    setText(adapter_, adapt);
    show({perimeter_, short_, long_, adapter_, note_});
  }

  Options factor_;
  Input freq_;
  Label perimeter_, short_, long_, adapter_, note_;
  double vf_ = 0;  // set by the option chosen on opening
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmlooprettangolare, LoopRettangolare)
