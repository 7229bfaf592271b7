// Two-element quad fed through a gamma match: loop sides, spacing and the
// gamma dimensions, recomputed on every keystroke.
#include <cstdint>

#include "framework/registry.h"

namespace vm {
namespace {

// Sketch on a 420 by 294 canvas. The marks anchor the side, spacing, element and gamma labels
// placed by the constructor.
Drawing quadDrawing() {
  Drawing d(420, 294);
  // the two loops in perspective on a common boom
  d.rect(40, 54, 150, 150);
  // The reflector is drawn a little larger than the radiator, as its side is longer in compute.
  d.rect(240, 48, 156, 162);
  // The boom joins the two loop centres at x 115 and 318, which the spacing dimension below also
  // spans.
  d.line(115, 129, 318, 129, 4);
  d.symbol(Symbol::Dimension, 115, 244, 318, 244);
  d.symbol(Symbol::Dimension, 40, 36, 190, 36);
  d.symbol(Symbol::Dimension, 240, 30, 396, 30);
  // the gamma rod along the radiator's bottom side and the coax under it
  d.line(115, 204, 160, 196, 2);
  d.symbol(Symbol::Capacitor, 115, 204, 115, 224);
  d.symbol(Symbol::Coax, 115, 224, 115, 279);
  d.mark("lato_radiatore", 115, 24);
  d.mark("lato_riflettore", 318, 18);
  d.mark("spaziatura", 216, 258);
  d.mark("radiatore", 115, 114);
  d.mark("riflettore", 318, 114);
  d.mark("coax", 60, 264);
  d.mark("gamma", 170, 214);
  return d;
}

class Quad2Elementi final : public CalculatorOf<Quad2Elementi> {
 public:
  explicit Quad2Elementi(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ANTENNA QUAD A DUE ELEMENTI");
    freq_ = b.input("txtfrequenza").label("lbltxtfrequenza", "FREQUENZA IN MHz");
    Art art = b.drawing("drwquad", quadDrawing());
    radiator_ = b.result("lbllradiatore", "LATO").says("lato del radiatore").at(art, "lato_radiatore");
    reflector_ = b.result("lbllriflettore", "LATO").says("lato del riflettore").at(art, "lato_riflettore");
    spacing_ = b.result("lbls", "SPAZIATURA").at(art, "spaziatura");
    b.text("RADIATORE").at(art, "radiatore");
    b.text("RIFLETTORE").at(art, "riflettore");
    b.text("COAX").at(art, "coax");
    b.text("GAMMA").at(art, "gamma");
    // The six gamma results sit inside this frame, which starts hidden. compute shows and hides
    // the frame instead of each of them.
    frame_ = b.frame("Frame1", " COSTRUZIONE GAMMA  MATCH ", [&] {
                length_ = b.result("lbllunghezza").says("lunghezza del gamma in cm");
                distance_ = b.result("lbldistanza").says("distanza del gamma in cm");
                stub_ = b.result("lblstub").says("stub nel riflettore in cm");
                pf_ = b.result("lblpf").says("capacità in pF");
                diameters_ = b.result("lbldiametri").says("diametro del gamma");
                cable_ = b.result("lblcavo").says("lunghezza del cavo usato come condensatore in cm");
              }).hidden();
    b.closeButton("cmdesci", "E S C I");
    b.live({freq_}, {frame_, radiator_, reflector_, spacing_}, [this] { compute(); }, true);
  }

 private:
  void compute() {
    const double f = number(freq_);
    if (!(f > 0)) {
      hide({frame_, radiator_, reflector_, spacing_});
      return;
    }
    // a side is a quarter of the loop's perimeter
    const std::string radiator = fixed((303.4 / 4) / f, 2) + " mt";
    const std::string reflector = fixed((316.4 / 4) / f, 2) + " mt";
    // The spacing is 0.14 of a 300 / f wavelength. At 21 MHz the radiator side is 3.61 m, the
    // reflector side 3.77 m and the spacing 2.00 m.
    const std::string spacing = fixed(0.14 * 300 / f, 2) + " mt";
    // The gamma figures use their own wavelength from 299.793, and their labels read in
    // centimetres. At 21 MHz λ is 14.276, giving a gamma 89.2 long and 10.0 away.
    const double lambda = 299.793 / f;
    const double gammaLength = 6.25 * lambda;
    const double gammaSpacing = 0.7 * lambda;
    // The capacitance is held as a 16-bit integer; 2100 / 21 gives 100 pF.
    const std::int16_t c = toInt16(2100 / f);
    // At 21 MHz the stub is 14.276 / 0.24, about 59 cm.
    const std::int16_t stub = toInt16(lambda / 0.24);
    // The cable length is worked from the integer capacitance, not from 2100 / f. 100 / 0.97 + 1
    // is 104.09, shown as 104 cm.
    const std::int16_t cable = toInt16(c / 0.97 + 1);
    setText(radiator_, radiator);
    setText(reflector_, reflector);
    setText(spacing_, spacing);
    setText(length_, "LA LUNGHEZZA DEL GAMMA E' cm. " + fixed(gammaLength, 1));
    setText(distance_, "LA DISTANZA DEL GAMMA E' cm " + fixed(gammaSpacing, 1));
    setText(pf_, "OCCORRE UNA CAPACITA' DI CIRCA pF  " + std::to_string(c));
    setText(cable_, "USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. " + std::to_string(cable));
    setText(diameters_, "IL DIAMETRO DEL GAMMA E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE");
    setText(stub_, "OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA " + std::to_string(stub) +
                       " cm PER OTTIMIZZARE IL RAPPORTO A/R");
    show({frame_, radiator_, reflector_, spacing_});
  }

  Input freq_;
  Frame frame_;
  Label radiator_, reflector_, spacing_, length_, distance_, stub_, pf_, diameters_, cable_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmquad2elementi, Quad2Elementi)
