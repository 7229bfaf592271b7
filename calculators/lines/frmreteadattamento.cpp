// L network that matches an antenna shorter than a quarter wave (a
// resistance below 50 ohm with a capacitive reactance) to a 50 ohm
// transmitter: the series coil also cancels the antenna's reactance.
#include <cmath>

#include "framework/registry.h"
#include "matching_drawings.h"

namespace vm {
namespace {

// L-network window. Compute turns R and X into a series coil and a shunt capacitor, which are
// shown both on the drawing and as sentences.
class ReteAdattamento final : public CalculatorOf<ReteAdattamento> {
 public:
  explicit ReteAdattamento(FormBuilder& b) : CalculatorOf(b) {
    b.caption("RETE DI ADATTAMENTO PER ANTENNE PIU' CORTE DI 1/4 LAMBDA");
    f_ = b.input("txtfrequenza").label("lblfrequenza", "FREQUENZA IN MHz");
    r_ = b.input("txtresistenza").tooltip("INFERIORE AI 50 OHM").label("lblresistenza", "COMPONENTE RESISTIVA IN OHM");
    x_ = b.input("txtreattanza")
             .tooltip("VIENE SEMPRE CONSIDERATA COME REATTANZA CAPACITIVA")
             .label("lblreattanza", "COMPONENTE REATTIVA IN OHM (si può tralasciare il segno meno)");
    b.label("Label4", "R < 50 OHM      X < ZERO");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.button("cmdchiamabobine", "COSTR.BOBINE").onClick([this] {
      // This window moves to 180,180 and the coil window opens at 4100,3000, beside it.
      openBeside("frmbobine", {.selfLeft = 180, .selfTop = 180, .left = 4100, .top = 3000});
    });
    b.closeButton("cmdesci", "C H I U D I");
    b.label("lblcommento",
            "UN' ANTENNA TROPPO CORTA PER RISUONARE AD UNA DETERMINATA FREQUENZA PRESENTA UNA REATTANZA DI TIPO "
            "CAPACITIVO. QUALORA DELL'IMPEDENZA COMPLESSIVA SIA NOTA LA COMPONENTE PURAMENTE RESISTIVA E LA "
            "COMPONENTE REATTIVA,  SI PUO' DETERMINARE TEORICAMENTE I VALORI DEI COMPONENTI DELLA RETE A  \" L \" DI "
            "ADATTAMENTO.");
    b.label("Label2", "USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI");
    Art network = b.drawing("drwrete", matching::antennaLNetwork());
    coilArt_ = b.result("lbll").says("bobina").at(network, "l");
    capArt_ = b.result("lblc").says("condensatore").at(network, "c");
    b.label("Label1", "al tx 50 Ohm").at(network, "tx");
    series_ = b.result("lblserie").says("reattanza serie in ohm");
    shunt_ = b.result("lblparallelo").says("reattanza parallelo in ohm");
  }

 private:
  void compute() {
    // the reactance is always taken as capacitive, whatever its sign
    const double f = number(f_), r = std::fabs(number(r_)), x = std::fabs(number(x_));
    // The resistance is already taken as an absolute value, so only a zero, missing or
    // non-positive frequency fails here.
    if (!(r * f > 0)) {
      warn("DATI ERRATI O MANCANTI", "MESSAGGIO DI ERRORE", f_);
      return;
    }
    // R=50 would give Q=0 and divide by zero in xp. Above 50, the square root is not real.
    if (r >= 50) {
      warn("MAX RESISTENZA 49 OHM", "MESSAGGIO DI ERRORE", r_);
      return;
    }
    // With R=20, X=100 and f=7: Q=sqrt(2.5-1)≈1.2247. xs=20*1.2247+100≈124.5 and
    // xp=50/1.2247≈40.82.
    const double q = std::sqrt(50 / r - 1);
    const double xs = r * q + x;
    const double xp = 50 / q;
    // 6.28 stands for 2π here, so 124.5/(6.28*7)≈2.83 µH.
    const double l = xs / (6.28 * f);
    // 159000/(40.82*7)≈556.4 pF.
    const double c = roundFixed(159000 / (xp * f), 1);
    const std::string henry = fixed(l, 2);
    setText(coilArt_, "µH  " + henry);
    setText(capArt_, "pF  " + general(c));
    // The reactances are cut to whole ohms by Int, so 124.5 and 40.82 are shown as 124 and 40.
    setText(series_, "LA REATTANZA SERIE COMPLESSIVA E'+/- " + general(Int(xs)) + " OHM PARI A µHENRY " + henry);
    setText(shunt_, "LA REATTANZA PARALLELO E'+/- " + general(Int(xp)) + " OHM PARI A  pF " + general(c));
  }

  Input f_, r_, x_;
  Label coilArt_, capArt_, series_, shunt_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmreteadattamento, ReteAdattamento)
