// Quarter-wave transformer made of a piece of coaxial cable: its impedance
// is the geometric mean of the feed line's and the antenna's, its length a
// quarter wave in the cable.
#include <cmath>

#include "framework/registry.h"
#include "stub_drawings.h"

namespace vm {
namespace {

// Reads the frequency and the antenna impedance, and on CALCOLA fills two text results and three
// labels placed on the sketch. Each edit or option click blanks only the results that depend on
// the value that changed.
class Adattatori final : public CalculatorOf<Adattatori> {
 public:
  explicit Adattatori(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ADATTAMENTO D' IMPEDENZA           TRASFORMATORI A 1/4 D'ONDA");
    b.frame("Frame1", " IMPEDENZA CAVO DI DISCESA ", [&] {
      // Option 0 is the 52 ohm cable. A click blanks the length, the adapter and both impedance
      // labels on the sketch, but leaves the piece label as it was.
      line_ = b.options("Option1", {"IMPEDENZA  52 Ohm", "IMPEDENZA  75 Ohm"}).opensOn(0).onClick([this](int) {
        blank({length_, adapter_, antennaArt_, lineArt_});
      });
    });
    f_ = b.input("txtf").label("lblf", "FREQUENZA DI UTILIZZO IN  MHz  : ");
    zant_ = b.input("txtimpantenna").label("lbltxtimpantenna", "IMPEDENZA ANTENNA IN OHM : ");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.button("cmdchiamacavi", "CAVI COASSIALI").onClick([this] { openCompanion("frmcaviRG"); });
    b.button("cmdchiamaesempi", "ESEMPI IN  PRATICA").onClick([this] { openCompanion("frmesempiadattatori"); });
    b.closeButton("cmdesci", "E S C I");
    adapter_ = b.result("lblimpadattatore").says("impedenza dell'adattatore in ohm");
    length_ = b.result("lbllunghezza").says("lunghezza dello spezzone in metri");
    Art sketch = b.drawing("drwadattatore", stubs::quarterWaveLine());
    antennaArt_ = b.result("lblimpantenna").says("impedenza dell'antenna").at(sketch, "antenna");
    lineArt_ = b.result("lblimplinea").says("impedenza della linea").at(sketch, "line");
    pieceArt_ = b.result("lbllung", "1/4 LAMBDA").says("spezzone a 1/4 di lambda").at(sketch, "piece");
    b.label("Label1", "CAVO DISCESA").at(sketch, "feed");
    b.label("lbltesto",
            "UN ADATTATORE D' IMPEDENZA CONSENTE DI UTILIZZARE UNA LINEA DI ALIMENTAZIONE CON IMPEDENZA "
            "CARATTERISTICA DIVERSA DA QUELLA DELL'ANTENNA NEL PUNTO DI COLLEGAMENTO.");
    b.label("Label2",
            "UN POSSIBILE ADATTATORE E' QUELLO CON LINEA AD UN QUARTO D' ONDA,  COSTITUITO DA UN TRATTO DI LINEA DI "
            "LUNGHEZZA PARI ALLA QUARTA PARTE DELLA LUNGHEZZA D'ONDA DI TRASMISSIONE.");
    b.label("Label3",
            "IL TRATTO AGGIUNTIVO PUO' CONSISTERE IN UNA LINEA BIFILARE O PIU' COMODAMENTE IN UNO SPEZZONE DI CAVO "
            "COASSIALE, DI IMPEDENZA CARATTERISTICA NOTA E SEMPRE DI LUNGHEZZA PARI AD UN QUARTO D' ONDA.");
    // Each input blanks its own dependents: the frequency blanks the piece length on the sketch,
    // and the antenna impedance blanks the antenna label.
    b.onTyping({f_}, Typing::Blank, {adapter_, length_, pieceArt_});
    b.onTyping({zant_}, Typing::Blank, {adapter_, length_, antennaArt_});
  }

 private:
  void compute() {
    const double f = number(f_), zant = number(zant_);
    // the feed line as chosen at this moment: 52 ohm, or else 75 ohm
    const bool fifty = isSelected(line_, 0);
    // The velocity factor goes with the chosen cable: 52 ohm with 0.66, 75 ohm with 0.8.
    const int zline = fifty ? 52 : 75;
    const double v = fifty ? 0.66 : 0.8;
    // The equality check is exact and comes before the product test, so 52 with the 52 ohm line
    // warns but 52.1 goes on to the calculation.
    if (zant == zline) {
      warn("NON OCCORRE ADATTATORE", "MESSAGGIO DI AVVISO", zant_);
      return;
    }
    // zline is never zero, so whether the product is zero depends only on the antenna impedance
    // and the frequency.
    if (!productTest({static_cast<double>(zline), zant, f}, Product::Zero, f_)) return;
    // The geometric mean of the two impedances: a 52 ohm line and a 100 ohm antenna give
    // sqrt(5200), about 72.1 ohm.
    const double zadapt = std::sqrt(zline * zant);
    // the quarter wave in the cable, as shown to the centimetre
    const double l = roundFixed(v * 75 / f, 2);
    // The same rounded text is used both in the sentence and on the sketch, so the two always
    // agree.
    const std::string metres = general(l);
    setText(adapter_, "IMPEDENZA DELL'ADATTATORE : OHM  " + fixed(zadapt, 1));
    setText(length_, "LUNGHEZZA DELLO SPEZZONE : mt.  " + metres);
    setText(pieceArt_, metres + " mt.");
    setText(antennaArt_, general(zant) + " Ohm");
    setText(lineArt_, general(static_cast<double>(zline)) + "  Ohm");
  }

  Options line_;
  Input f_, zant_;
  Label adapter_, length_, antennaArt_, lineArt_, pieceArt_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmadattatori, Adattatori)
