// Constant-k L-C band-pass section (three poles) between equal
// terminations, from its two cut-off frequencies, in pi and in T form; the
// sheet can be printed.
#include "framework/registry.h"
#include "filter_drawings.h"

namespace vm {
namespace {

// Window that sizes a constant-k band-pass section from the terminating impedance and the two
// cut-off frequencies. Compute fills the element labels placed on the pi and T drawings, then the
// frame with the centre frequency, band and Q, and finally a Q warning line.
class PassaBandaK final : public CalculatorOf<PassaBandaK> {
 public:
  explicit PassaBandaK(FormBuilder& b) : CalculatorOf(b) {
    b.caption("FILTRO L C PASSA BANDA  A K COSTANTE   -   3  POLI  BUTTERWORTH");
    z_ = b.input("txtimpedenza").label("Label1", "IMPEDENZA INPUT = OUTPUT in OHM");
    f1_ = b.input("txtf1").label("Label2", "FREQUENZA DI TAGLIO INFERIORE in MHz");
    f2_ = b.input("txtf2").label("Label3", "FREQUENZA DI TAGLIO SUPERIORE in MHz");
    using circuit::Element;
    // pi: a shunt resonator at each end, a series resonator between them
    Art pi = b.drawing(
        "drwpigreco",
        circuit::ladder({circuit::shuntArm({Element{Symbol::Inductor, "l2a"}, Element{Symbol::Capacitor, "c2a"}}, true),
                         circuit::seriesArm({Element{Symbol::Inductor, "l1"}, Element{Symbol::Capacitor, "c1"}}),
                         circuit::shuntArm({Element{Symbol::Inductor, ""}, Element{Symbol::Capacitor, "c2b"}}, true)}));
    // All four termination labels on both drawings show the same input impedance, since input and
    // output are equal.
    zin_ = b.result("lblzin", "INPUT").says("impedenza d'ingresso del pi greco").at(pi, "input");
    c1_ = b.result("lblc1").says("condensatore serie del pi greco").at(pi, "c1");
    l1_ = b.result("lbll1").says("bobina serie del pi greco").at(pi, "l1");
    zout_ = b.result("lblzout", "OUTPUT").says("impedenza d'uscita del pi greco").at(pi, "output");
    c2a_ = b.result("lblc2a").says("condensatore in derivazione d'ingresso del pi greco").at(pi, "c2a");
    c2b_ = b.result("lblc2b").says("condensatore in derivazione d'uscita del pi greco").at(pi, "c2b");
    // Only the first shunt inductor of the pi carries a label, and its text reads "2 x" followed
    // by the doubled l2.
    l2a_ = b.result("lbll2a").says("bobina in derivazione del pi greco").at(pi, "l2a");
    // T: a series resonator at each end, a shunt resonator between them
    Art t = b.drawing(
        "drwT",
        circuit::ladder({circuit::seriesArm({Element{Symbol::Inductor, "l1a"}, Element{Symbol::Capacitor, "c1a"}}),
                         circuit::shuntArm({Element{Symbol::Inductor, "l2"}, Element{Symbol::Capacitor, "c2"}}, true),
                         circuit::seriesArm({Element{Symbol::Inductor, ""}, Element{Symbol::Capacitor, "c1b"}})}));
    zin2_ = b.result("lblzin2", "INPUT").says("impedenza d'ingresso del T").at(t, "input");
    l1a_ = b.result("lbll1a").says("bobina serie del T").at(t, "l1a");
    c1a_ = b.result("lblc1a").says("condensatore serie d'ingresso del T").at(t, "c1a");
    c1b_ = b.result("lblc1b").says("condensatore serie d'uscita del T").at(t, "c1b");
    c2_ = b.result("lblc2").says("condensatore in derivazione del T").at(t, "c2");
    l2_ = b.result("lbll2").says("bobina in derivazione del T").at(t, "l2");
    zout2_ = b.result("lblzout2", "OUTPUT").says("impedenza d'uscita del T").at(t, "output");
    // The frame stays hidden until the first compute that passes both checks.
    frame_ = b.frame("Frame1", "", [&] {
      fc_ = b.result("lblfc").says("frequenza di centro banda in MHz");
      bw_ = b.result("lblbw").says("banda passante in MHz");
      q_ = b.result("lblq").says("fattore di merito teorico");
    }).hidden();
    warnQ_ = b.result("lblfattoreq").says("avviso sul fattore di merito");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdchiudi", "CHIUDI");
    b.button("cmdchiamabobine", "COSTRUZIONE BOBINE").onClick([this] { openCompanion("frmbobine"); });
    // Prints the window; the tooltip asks for landscape printer orientation.
    b.button("Command1", "STAMPA SCHEDA").tooltip("IMPOSTA STAMPANTE IN ORIZZONTALE").onClick([this] {
      printWindow();
    });
  }

 private:
  void compute() {
    const double z = number(z_), f1 = number(f1_), f2 = number(f2_);
    // Compute writes nothing when productTest rejects f2, f1 and z. Every element formula divides
    // by z or by the band.
    if (!productTest({f2, f1, z}, Product::Zero, z_)) return;
    // a lower frequency not below the upper one has no pass band
    if (f1 >= f2) {
      warn("FREQUENZE INVERTITE", "MESSAGGIO DI ERRORE", f1_);
      return;
    }
    // The centre is the arithmetic mean of the cut-offs, and q is the centre over the bandwidth:
    // f1 = 6 and f2 = 8 give f0 = 7, band = 2 and q = 3.5.
    const double f0 = (f1 + f2) / 2;
    const double band = f2 - f1;
    const double q = f0 / band;
    // each element is rounded as shown before the end elements are derived
    const double l1 = roundFixed(z / (3.14 * band), 1);
    const double c1 = roundFixed(1e6 * band / (12.56 * z * f1 * f2), 1);
    const double l2 = roundFixed(band * z / (12.56 * f1 * f2), 3);
    const double c2 = roundFixed(1e6 / (3.14 * z * band), 1);
    const std::string ohm = general(z) + " OHM";
    setText(l1_, fixed(l1, 1) + " µH");
    setText(c1_, fixed(c1, 1) + " pF");
    setText(l2_, fixed(l2, 3) + " µH");
    setText(c2_, fixed(c2, 1) + " pF");
    // The pi splits its shunt resonator across its two ends, putting half of c2 at each end:
    // 1592.35 pF in the example.
    setText(c2a_, general(c2 / 2) + " pF");
    setText(c2b_, general(c2 / 2) + " pF");
    setText(l2a_, "2 x " + general(2 * l2) + " µH");
    // The T splits its series resonator across its two ends. Each end capacitor is 2·c1 (132.6 pF
    // in the example), and each end inductor is l1/2, written as "2 x 4".
    setText(c1a_, general(2 * c1) + " pF");
    setText(c1b_, general(2 * c1) + " pF");
    setText(l1a_, "2 x " + general(l1 / 2) + " µH");
    setText(zin_, ohm);
    setText(zout_, ohm);
    setText(zin2_, ohm);
    setText(zout2_, ohm);
    setText(fc_, "LA FREQUENZA DI CENTRO BANDA E' " + general(f0) + " MHz");
    setText(bw_, "LA BANDA PASSANTE E' " + fixed(band, 3) + " MHz");
    setText(q_, "IL FATTORE DI MERITO TEORICO E' " + fixed(q, 3));
    // Above a Q of 10 the warning line appears. Otherwise the line is set empty, which clears a
    // warning left by an earlier compute.
    setText(warnQ_, q > 10 ? "Q ECCESSIVO (MAX 10)     BANDA PASSANTE TROPPO STRETTA IN RELAZIONE ALLA FREQUENZA" : "");
    show(frame_);
  }

  Input z_, f1_, f2_;
  // Element and termination labels placed on the pi and T drawings.
  Label zin_, c1_, l1_, zout_, c2a_, c2b_, l2a_, zin2_, l1a_, c1a_, c1b_, c2_, l2_, zout2_;
  Frame frame_;
  // fc_, bw_ and q_ live inside frame_, while warnQ_ sits outside it and is always written.
  Label fc_, bw_, q_, warnQ_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmpassabandakcostante, PassaBandaK)
