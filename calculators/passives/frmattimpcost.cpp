// A chain of four constant-impedance attenuator cells, each in T and in pi
// form, between equal input and output impedances.
#include <array>
#include <cmath>
#include <string>

#include "framework/registry.h"
#include "pad_drawings.h"

namespace vm {
namespace {

// Number of cells in both drawings, in the result arrays and in the loops.
constexpr int kCells = 4;

// Attenuator window. Compute gives each cell its T and pi resistor values from its own dB figure,
// then adds up the total.
class AttImpCost final : public CalculatorOf<AttImpCost> {
 public:
  explicit AttImpCost(FormBuilder& b) : CalculatorOf(b) {
    b.caption(
        "  ATTENUATORE AD IMPEDENZA COSTANTE            L'ENTRATA E L'USCITA PRESENTANO IL MEDESIMO VALORE "
        "D'IMPEDENZA");
    z_ = b.input("txtimpedenza").text("50").tooltip("inserire il valore richiesto").label("Label1", "IMPEDENZA in Ohm");
    const std::string cell = "inserire l'attenuazione richiesta";
    for (int n = 0; n < kCells; ++n) {
      const std::string k = std::to_string(n + 1);
      // Cells 1 to 4 get labels Label2 to Label5, since Label1 belongs to the impedance.
      db_[n] = b.input("txtdb" + k).tooltip(cell).label("Label" + std::to_string(n + 2), "dB").labelTooltip(cell);
    }
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "").picture("exit");
    Art t = b.drawing("drwreteT", pads::tNetwork(false, kCells));
    b.text("RETE a T").at(t, "title");
    for (int n = 0; n < kCells; ++n) {
      const std::string k = std::to_string(n + 1);
      // Each result is pinned to the R1, R2 or R3 mark of its own cell in the T drawing.
      t1_[n] = b.result("lblr1" + k + "t", "R1").at(t, pads::cellMark("R1", n + 1));
      t2_[n] = b.result("lblr2" + k + "t", "R2").at(t, pads::cellMark("R2", n + 1));
      t3_[n] = b.result("lblr3" + k + "t", "R3").at(t, pads::cellMark("R3", n + 1));
    }
    Art p = b.drawing("drwreteP", pads::piNetwork(false, kCells));
    b.text("RETE a P GRECO").at(p, "title");
    for (int n = 0; n < kCells; ++n) {
      const std::string k = std::to_string(n + 1);
      p1_[n] = b.result("lblr1" + k + "p", "R1  ").at(p, pads::cellMark("R1", n + 1));
      p2_[n] = b.result("lblr2" + k + "p", "R2  ").at(p, pads::cellMark("R2", n + 1));
      p3_[n] = b.result("lblr3" + k + "p", "R3").at(p, pads::cellMark("R3", n + 1));
    }
    total_ = b.result("lbldb").says("attenuazione totale in dB");
    b.text("L'INGRESSO E L'USCITA POSSONO ESSERE INVERTITI");
    b.text("APPLICANDO COMMUTATORI DOPPI OGNI CELLA PUO'  ESSERE INSERITA O ESCLUSA");
    b.text(
        "LE PRESTAZIONI DELLE DUE RETI SONO IDENTICHE, TUTTAVIA UNO DEI DUE TIPI PUO' RICHIEDERE VALORI DI "
        "RESISTENZE CHE PIU' SI AVVICINANO AI VALORI COMMERCIALI STANDARD");
  }

 private:
  void compute() {
    std::array<double, kCells> a{};
    for (int n = 0; n < kCells; ++n) a[n] = number(db_[n]);
    const double z = number(z_);
    // A zero or missing value, or an odd number of negatives, makes the product non-positive. Two
    // negatives multiply to a positive and pass.
    if (a[0] * a[1] * a[2] * a[3] * z <= 0) {
      warn("MANCANO DATI", "messaggio di errore", z_);
      return;
    }
    std::array<std::string, kCells> ts{}, tp{}, ps{}, pp{};
    for (int n = 0; n < kCells; ++n) {
      // For 6 dB at 50 ohm: k=10^0.3≈1.9953. The T series arm is 16.61 and the T shunt is 66.93.
      // The pi shunt is 150.47 and the pi series is 37.35.
      const double k = std::pow(10.0, a[n] / 20);
      const double tSeries = z * (k - 1) / (k + 1);
      const double tShunt = 2 * k * z / (k * k - 1);
      const double pShunt = z * (k + 1) / (k - 1);
      const double pSeries = z * (k * k - 1) / (2 * k);
      ts[n] = fixed(tSeries, 1);
      pp[n] = fixed(pShunt, 1);
      // the last cell shows its R3 without trailing zeros
      const bool last = n == kCells - 1;
      tp[n] = last ? general(roundFixed(tShunt, 1)) : fixed(tShunt, 1);
      ps[n] = last ? general(roundFixed(pSeries, 1)) : fixed(pSeries, 1);
    }
    // The cells are in cascade, so their dB figures add: 6+6+10+20 gives 42.
    const double total = a[0] + a[1] + a[2] + a[3];
    const std::string line = "L'ATTENUAZIONE TOTALE E' " + general(total) + " dB";
    for (int n = 0; n < kCells; ++n) {
      setText(t1_[n], ts[n]);
      // The T cell is symmetric, so R1 and R2 both take the series value and R3 takes the shunt.
      // The pi cell puts the shunt value in R1 and R2 and the series value in R3.
      setText(t2_[n], ts[n]);
      setText(t3_[n], tp[n]);
      setText(p1_[n], pp[n]);
      setText(p2_[n], pp[n]);
      setText(p3_[n], ps[n]);
    }
    setText(total_, line);
  }

  Input z_;
  std::array<Input, kCells> db_{};
  std::array<Label, kCells> t1_{}, t2_{}, t3_{}, p1_{}, p2_{}, p3_{};
  Label total_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmattimpcost, AttImpCost)
