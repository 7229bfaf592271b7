// Shortening an arm by linear loading: how much shorter than a quarter wave
// the arm is, and how long the loading wire folded back beside it must be.
#include "framework/registry.h"
#include "loaded_drawings.h"

namespace vm {
namespace {

// Builds the linear-loading form: the arm length and frequency inputs, a compute button, a warning
// companion, the text results, and three values placed on the arm drawing at its "l", "lc" and "d"
// anchors.
class CaricoLineare final : public CalculatorOf<CaricoLineare> {
 public:
  explicit CaricoLineare(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ANTENNA ACCORCIATA CON ELEMENTI A CARICO LINEARE");
    arm_ = b.input("txtlunghezzabraccio").label("lbltxtlunghezzabraccio", "LUNGHEZZA DEL BRACCIO A DISPOSIZIONE in mt.");
    freq_ = b.input("txtfrequenza").label("lbltxtfrequenza", "FREQUENZA IN MHz");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.button("cmdavviso", "AVVISO").onClick([this] { openCompanion("frmavvertenza", Companion::Modal); });
    b.closeButton("cmdesci", "E S C I").tooltip("torna alla maschera principale");
    shortened_ = b.result("lblplung").says("braccio ridotto");
    shortening_ = b.result("lblaccorciamento").says("accorciamento");
    load_ = b.result("lblcarico").says("lunghezza del carico lineare in metri");
    Art art = b.drawing("drwbraccio", loaded::linearLoadedArm());
    armMark_ = b.result("lbll", "braccio").at(art, "l");
    loadMark_ = b.result("lbllc", "carico").at(art, "lc");
    spacing_ = b.result("lbld").says("distanza dal radiatore in cm").at(art, "d");
    b.text("coax").at(art, "coax");
    b.text("LE RISULTANZE SONO DA INTENDERSI INDICATIVE");
    b.text("PER SEPARARE  I DECIMALI USARE IL PUNTO DEL TASTIERINO NUMERICO");
    b.text("IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO . PER  "
           "PRATICITA'   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO");
    // Typing in either input hides all six results, so no result stays on screen next to inputs it
    // was not computed from; they come back only through the show at the end of compute.
    b.onTyping({arm_, freq_}, Typing::Hide, {shortened_, shortening_, load_, armMark_, loadMark_, spacing_});
  }

 private:
  void compute() {
    const double l = number(arm_);
    const double f = number(freq_);
    // productTest checks f and l together under Product::NotPositive, with the arm input as its
    // focus target; when it returns false compute stops and no result is touched.
    if (!productTest({f, l}, Product::NotPositive, arm_)) return;
    // q is the full quarter-wave arm in metres for this frequency, e.g. f = 14 MHz gives 72 / 14 =
    // 5.14 m.
    const double q = 72 / f;
    // Electrical length of the arm at 1.2 degrees per metre-MHz (360 degrees over a 300 / f metre
    // wavelength), rounded to one decimal: f = 14, l = 4 gives 67.2 degrees.
    const double deg = roundFixed(f * l * 1.2, 1);
    // How much shorter the arm is than the quarter wave: 5.14 - 4 = 1.14 m in the example.
    const double delta = q - l;
    // the quarter wave is 72 / f, 86.4 degrees by the arm's own reckoning: an
    // arm between that and 90 degrees would need a negative load
    if (deg < 55 || deg > 90 || delta < 0) {
      warn("BRACCIO TROPPO LUNGO O TROPPO CORTO", "MESSAGGIO DI ERRORE", arm_);
      return;
    }
    // Both percentages are taken against the quarter wave q, so they add up to 100: 1.14 / 5.14
    // gives 22.2 % and 4 / 5.14 gives 77.8 %.
    const std::string deltaPct = fixed(100 * delta / q, 1);
    const std::string armPct = fixed(100 * l / q, 1);
    // The loading wire is 1.2 times the missing length, 1.2 * 1.14 = 1.37 m in the example. The
    // same string feeds both the text result and the drawing.
    const std::string loadLength = fixed(1.2 * delta, 2);
    // Spacing in cm falls as the arm gets longer electrically: 600 / 67.2 = 8.93, and Int takes it
    // down to 8. deg is at least 55 here, so the spacing is at most 10 cm.
    const double spacing = Int(600 / deg);
    setText(shortened_, "IL BRACCO RISULTA RIDOTTO DA " + fixed(q, 2) + " mt A " + general(l) + " mt PARI AL " +
                            armPct + " % - CORRISPONDE A " + general(deg) + " GRADI");
    setText(shortening_, "L'ACCORCIAMENTO E'  DI " + fixed(delta, 2) + " mt. PARI AL " + deltaPct + " %");
    setText(load_, "IL CARICO LINEARE E' LUNGO mt. " + loadLength + " CIRCA - LA DISTANZA DAL RADIATORE NON E' CRITICA");
    setText(armMark_, general(l) + " mt");
    setText(loadMark_, loadLength + " mt");
    setText(spacing_, general(spacing) + " cm.");
    // Results are shown only after every label has its new text.
    show({shortened_, shortening_, load_, armMark_, loadMark_, spacing_});
  }

  Input arm_, freq_;
  Label shortened_, shortening_, load_, armMark_, loadMark_, spacing_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmcaricolineare, CaricoLineare)
