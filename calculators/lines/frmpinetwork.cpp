// Low-pass pi network as an impedance matcher: the two shunt capacitors,
// the series coil and the bandwidth for a chosen loaded Q.
#include <cmath>

#include "framework/registry.h"
#include "calculators/drawings/networks.h"

namespace vm {
namespace {

// Pi-network window. Compute checks the data, then fills the component labels on the drawing and
// the results frame. Two buttons move this window and open a companion window.
class PiNetwork final : public CalculatorOf<PiNetwork> {
 public:
  explicit PiNetwork(FormBuilder& b) : CalculatorOf(b) {
    b.caption("RETE PASSA BASSO A PI GRECO COME ADATTATORE D' IMPEDENZA");
    rin_ = b.input("txtinput").tooltip("Zin > Zout  e < 6000").label("lblinput", "IMPEDENZA IN ENTRATA in OHM");
    // The output impedance starts at 50 and Q at 12.3, so often only Zin and the frequency need
    // typing.
    rout_ = b.input("txtout").text("50").tooltip("Zin > Zout").label("lblout", " IMPEDENZA D'USCITA  in OHM");
    f_ = b.input("txtfrequenza").label("lblfrequenza", "FREQUENZA DI LAVORO in MHz");
    q_ = b.input("txtq").text("12.3").label("lblq", "FATTORE DI MERITO Q  da ca 8 a 15");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdchiudi", "CHIUDI");
    b.button("cmdchiamabobine", "COSTRUZIONE BOBINA").onClick([this] {
      // the coil window opens where it is; only this one moves aside
      moveTo(180, 180);
      openCompanion("frmbobine");
    });
    b.button("cmdchiamaimpanodica", "CALCOLO IMPEDENZA CIRCUITO ANODICO DELLA VALVOLA").onClick([this] {
      moveTo(180, 180);
      openCompanion("frmimpanodica");
    });
    Art pi = b.drawing("drwpigreco", networks::piNetwork());
    // These labels sit on named marks of the pi drawing and repeat the ports, capacitors and coil
    // in short form.
    portIn_ = b.result("lblzin", "INPUT").says("impedenza d'ingresso").at(pi, "input");
    portOut_ = b.result("lblzout", "OUTPUT").says("impedenza d'uscita").at(pi, "output");
    c1Art_ = b.result("lblc1", "C1").at(pi, "c1");
    lArt_ = b.result("lbll", "INDUTTANZA").at(pi, "l");
    c2Art_ = b.result("lblc2", "C2").at(pi, "c2");
    results_ = b.frame("Frame1", "", [&] {
                  c1_ = b.result("lblprimoc").says("primo condensatore in pF");
                  c2_ = b.result("lblsecondoc").says("secondo condensatore in pF");
                  coil_ = b.result("lblbobina").says("induttanza della bobina");
                  bw_ = b.result("lblbw").says("banda passante in kHz");
                }).hidden();
    b.label("Label4",
            "IL CALCOLO E'  VALIDO PER UNA IMPEDENZA INPUT MAGGIORE DELL'IMPEDENZA OUTPUT, TUTTAVIA IL CIRCUITO E' "
            "REVERSIBILE E OGNI PORTA PUO' DIVENTARE TANTO ENTRATA QUANTO USCITA");
    b.label("Label1",
            "PER IL FATTORE \" Q \" CONVIENE ADOTTARE PER I 28 MHz UN VALORE DI 12 CHE SALE IN PROPORZIONE FINO A "
            "12,5 PER I 7 MHz. SOLO PER GLI 80 METRI SARA'  = 14");
  }

 private:
  void compute() {
    const double rin = number(rin_), rout = number(rout_), q = number(q_), f = number(f_);
    // Any input that is not positive stops the calculation before the square roots below.
    if (!productTest({rin, rout, q, f}, Product::NotPositive, rin_)) return;
    // Zin must exceed Zout; otherwise rin/rout-1 is zero or negative and the minimum Q is not
    // real.
    if (rin <= rout) {
      warn("IMPEDENZA INPUT SEMPRE > IMPEDENZA OUT", "MESSAGGIO DI ERRORE", rin_);
      return;
    }
    // two negative impedances leave no real minimum Q: the guard refuses them
    const double qmin = finite(std::sqrt(rin / rout - 1));
    if (q < qmin) {
      warn("FATTORE DI MERITO Q TROPPO BASSO", "MESSAGGIO DI ERRORE", q_);
      return;
    }
    // At Q exactly equal to qmin, (q*q+1)*rout/rin-1 is zero and xc2 would divide by zero, so
    // compute stops here with no message.
    if (q == qmin) return;
    // With 2000, 50 and Q=12.3: xc1≈162.6. Then q*q+1=152.29, and 152.29*50/2000-1≈2.807, so
    // xc2=50/1.6755≈29.84. xl=2000*(12.3+1.676)/152.29≈183.5 ohm.
    const double xc1 = rin / q;
    const double xc2 = rout / std::sqrt((q * q + 1) * rout / rin - 1);
    const double xl = rin * (q + rout / xc2) / (q * q + 1);
    // 159000 here, not 159155
    const double c1 = 159000 / (xc1 * f);
    const double c2 = 159000 / (xc2 * f);
    // At 14 MHz: 183.5/(6.28318*14)≈2.09 µH.
    const double l = xl / (6.28318 * f);
    // the unit follows the coil as shown to 0.1 uH; nanohenry are whole,
    // taken from the coil before that rounding
    std::string coil, coilArt;
    // l=0.94 rounds to 0.9 and is shown as 940 nanohenry. l=0.96 rounds to 1.0 and stays in µH as
    // "1.0".
    if (roundFixed(l, 1) < 1) {
      const std::string nh = general(roundFixed(1000 * l, 0));
      coil = "L'INDUTTANZA E' " + nh + " nanoHENRY";
      coilArt = nh + " nanoH";
    } else {
      coil = "L'INDUTTANZA E' " + fixed(l, 1) + "  µHENRY";
      coilArt = fixed(l, 1) + "µH";
    }
    // Bandwidth in kHz is f/Q: 1000*14/12.3≈1138.2.
    const double bw = roundFixed(1000 * f / q, 1);
    const std::string first = fixed(c1, 2), second = fixed(c2, 2);
    setText(coil_, coil);
    setText(lArt_, coilArt);
    // The frame is shown before its labels are filled; all of this happens in the same call.
    show(results_);
    setText(c1_, "IL PRIMO CONDENSATORE E' pF " + first);
    setText(c2_, "IL SECONDO CONDENSATORE E' pF " + second);
    setText(c1Art_, first + " pF");
    setText(c2Art_, second + " pF");
    setText(portIn_, general(rin) + " OHM");
    setText(portOut_, general(rout) + " OHM");
    setText(bw_, "LA BANDA PASSANTE E'  KHz  " + general(bw));
  }

  Input rin_, rout_, f_, q_;
  Label portIn_, portOut_, c1Art_, lArt_, c2Art_, c1_, c2_, coil_, bw_;
  Frame results_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmpinetwork, PiNetwork)
