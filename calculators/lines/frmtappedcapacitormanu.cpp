// Tapped-capacitor matching with a coil of the user's choice: the tuning
// capacitance is split into two capacitors in series whose junction gives
// the lower impedance.
#include <cmath>

#include "framework/registry.h"
#include "matching_drawings.h"

namespace vm {
namespace {

// Manual tapped-capacitor window. The user gives the coil, and compute derives C1, C2 and the
// resonance their series pair actually gives.
class TappedManual final : public CalculatorOf<TappedManual> {
 public:
  explicit TappedManual(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ADATTAMENTO D'IMPEDENZA TRAMITE CIRCUITO L/C ACCORDATO");
    f_ = b.input("txtfrequenza").tooltip("IMPEDENZA INPUT < OUTPUT").label("lblfrequenza", "FREQUENZA in MHz");
    rin_ = b.input("txtin").tooltip("IMPEDENZA INPUT < OUTPUT").label("lblin", "IMPEDENZA INPUT in OHM");
    rout_ = b.input("txtout").tooltip("IMPEDENZA OUTPUT > INPUT").label("lblout", "IMPEDENZA OUTPUT in OHM");
    l_ = b.input("txtinduttanza").label("lblinduttanzainput", "INDUTTANZA in microHenry");
    b.computeButton("cmdcalcola", "C A L C O L A").onClick([this] { compute(); });
    b.button("cmdchiamaauto", "PREMERE PER IMPOSTAZIONE AUTOMATICA DELL' INDUTTANZA").onClick([this] {
      // The companion window sets the inductance automatically, and Companion::Switch is passed
      // when it opens.
      openCompanion("frmtappedcapacitorauto", Companion::Switch);
    });
    b.closeButton("cmdesci", "E S C I");
    Art circuit = b.drawing("drwcircuito", matching::tappedCapacitor());
    c1_ = b.result("lblc1").says("condensatore C1").at(circuit, "c1");
    c2_ = b.result("lblc2").says("condensatore C2").at(circuit, "c2");
    coil_ = b.result("lblinduttanza").says("induttanza").at(circuit, "l");
    resonance_ = b.result("lblfrequenzareale").says("frequenza di risonanza in MHz");
    b.label("Label1",
            "METODO EMPIRICO PER IL CALCOLO DELL' ADATTAMENTO DI IMPEDENZA TRAMITE PARTITORE CAPACITIVO E "
            "INDUTTANZA IN PARALLELO  - TAPPED CAPACITOR -  L'IMPEDENZA INPUT DEVE ESSERE SEMPRE INFERIORE "
            "ALL'IMPEDENZA OUTPUT");
    b.label("Label2", "SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO");
    note_ = b.label("Label3",
                    "DETERMINATI RAPPORTI D'IMPEDENZA O FREQUENZE TROPPO ALTE RENDONO IL CALCOLO IMPOSSIBILE   -   I "
                    "COMPONENTI ANDRANNO SCELTI TRA QUELLI STANDARD PIU' PROSSIMI ")
                .hidden();
    // Only frequency and inductance edits blank the results; changing either impedance leaves the
    // old answer shown.
    b.onTyping({f_, l_}, Typing::Blank, {resonance_, c1_, c2_, coil_});
  }

 private:
  void compute() {
    const double rin = number(rin_), rout = number(rout_), f = number(f_), l = number(l_);
    // a negative value is as good as a missing one: no real divider exists
    if (rin * rout * f * l == 0 || rin < 0 || rout < 0 || f < 0 || l < 0) {
      warn("MANCANO DATI", "MESSAGGIO DI ERRORE", rin_, Icon::None);
      return;
    }
    // The input impedance must be below the output one; otherwise sqrt(rout/rin)-1 is zero or
    // negative and C2 has no useful value.
    if (rin >= rout) {
      warn("Impedenza input sempre < impedenza output", "MESSAGGIO DI ERRORE", rin_, Icon::None);
      return;
    }
    // 25330/(f²L) gives the tuning capacitance in pF for MHz and µH. At 7 MHz with 2 µH:
    // 25330/98≈258.47.
    const double c = 25330 / (f * f * l);
    const double c1 = roundFixed(c, 1);
    // With 50 to 200 ohm: sqrt(4)-1=1, so C2 is 258.47 taken to a whole 258 by Int.
    const double c2 = Int((std::sqrt(rout / rin) - 1) * c);
    // with no lower capacitor there is no resonance: the guard refuses it
    const double cs = roundFixed(c1 * c2 / (c1 + c2), 2);
    // 159 is 1/(2π) scaled for µH and pF to give MHz: 159/sqrt(2*129.12)≈9.89 MHz. This lands
    // below 7 MHz only when C2 is large against C1.
    const double fr = 159 / std::sqrt(l * cs);
    setText(resonance_, "LA FREQUENZA TEORICA DI RISONANZA E' " + fixed(fr, 4) +
                            " MHz QUINDI CONSIDERANDO LE CAPACITA' PARASSITE NELLA PRATICA DOVREBBE AVVICINARSI AL "
                            "VALORE IMPOSTATO");
    // The label formats c itself, which prints the same figure as c1.
    setText(c1_, fixed(c, 1) + " pF");
    setText(c2_, general(c2) + " pF");
    setText(coil_, fixed(l, 2) + " µH");
    // The note is shown after the first successful calculation; nothing in this window hides it
    // again.
    show(note_);
  }

  Input f_, rin_, rout_, l_;
  Label c1_, c2_, coil_, resonance_, note_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmtappedcapacitormanu, TappedManual)
