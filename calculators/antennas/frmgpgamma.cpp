// Ground plane with gamma match and grounded base: radiator, radials, gamma
// rod, its spacing and the series capacitor, on every keystroke.
#include <string>

#include "framework/registry.h"
#include "vertical_drawings.h"

namespace vm {
namespace {

// A ground plane form recomputed live from the frequency. The element lengths scale with 1 / f,
// while the gamma spacing and capacitor come from fixed bands.
class GpGamma final : public CalculatorOf<GpGamma> {
 public:
  explicit GpGamma(FormBuilder& b) : CalculatorOf(b) {
    b.caption("GROUD PLANE CON GAMMA MATCH E BASE A TERRA");
    freq_ = b.input("txtf")
                .label("lbltxtf", "FREQUENZA in MHz : ")
                .labelTooltip("da 1.5 a 500 MHz")
                .tooltip("separare i decimali con il punto del tastierino");
    whip_ = b.result("lblstilo").says("lunghezza dello stilo in cm");
    radials_ = b.result("lblradiali").says("lunghezza di ogni radiale in cm");
    gamma_ = b.result("lblgamma").says("lunghezza del gamma match in cm");
    spacing_ = b.result("lbldistanza").says("distanza del gamma match in cm");
    capacitor_ = b.result("lblvariabile").says("condensatore variabile in pF");
    note_ = b.label("lbletichetta",
                    "IL GAMMA E' COSTITUITO DA UN TUBO DI 12 mm   IL VARIABILE PUO' ESSERE REALIZZATO CON CAVO "
                    "COASSIALE SENZA CALZA INSERITO NEL TUBO PER UNA LUNGHEZZA OPPORTUNA")
                .hidden();
    Art art = b.drawing("drwgp", verticals::gammaGroundPlane());
    b.text("radiatore").tooltip("aggiustare la lunghezza in fase di taratura").at(art, "radiatore");
    b.text("gamma").tooltip("aggiustare la lunghezza in fase di taratura").at(art, "gamma");
    b.text("ponticello").tooltip("individuare spirimentalmente la posizione").at(art, "ponticello");
    b.text("massa").tooltip("radiatore e radiali sono a massa con la calza").at(art, "massa");
    b.text("radiali").tooltip("occorrono non meno di 4 radiali").at(art, "radiali");
    b.text("cond.  variabile").at(art, "variabile");
    b.closeButton("cmdesci", "E S C I");
    // No fourth argument is passed here, unlike the other live forms in this set.
    b.live({freq_}, {whip_, radials_, gamma_, spacing_, capacitor_}, [this] { compute(); });
  }

 private:
  void compute() {
    const double f = number(freq_);
    // Only 1 < f ≤ 1000 is worked. Any other value, or NaN, puts focus back on the input and
    // blanks the five results; the note keeps whatever visibility it had.
    if (f <= 1 || f > 1000) {
      focus(freq_);
      blank({whip_, radials_, gamma_, spacing_, capacitor_});
      return;
    }
    // Spacing in cm and capacitor in pF by band: 15 cm and 100 pF up to 20 MHz, 10 and 50 up to
    // 50, 8 and 35 up to 140, 5 and 30 above. For example 28 MHz gives 10 cm and 50 pF.
    int s = 15, c = 100;
    if (f > 140) s = 5, c = 30;
    else if (f > 50) s = 8, c = 35;
    else if (f > 20) s = 10, c = 50;
    // Each length is cut to whole centimetres by Int. At 28 MHz: whip 7210 / 28 = 257.5 gives 257,
    // radials 260, gamma 123.
    const std::string tw = general(Int(7210 / f)), tr = general(Int(7300 / f)), tg = general(Int(3450 / f));
    setText(whip_, "LO STILO VERTICALE E' LUNGO cm. : " + tw);
    setText(radials_, "OGNI RADIALE E' LUNGO cm. : " + tr);
    setText(gamma_, "IL GAMMA-MATCH E' LUNGO cm. : " + tg);
    setText(spacing_, "IL GAMMA - MATCH E'  DISTANTE cm. : " + std::to_string(s));
    setText(capacitor_, "IL CONDENSATORE VARIABILE E ' pF : " + std::to_string(c));
    // The result labels were created visible and are only blanked, so only the note needs showing
    // once a valid frequency has been worked.
    show(note_);
  }

  Input freq_;
  Label whip_, radials_, gamma_, spacing_, capacitor_, note_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmgpgamma, GpGamma)
