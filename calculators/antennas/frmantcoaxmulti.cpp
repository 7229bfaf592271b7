// Two-band dipole whose traps are wound from coaxial cable: N turns touching
// on a former, the cable's own capacitance resonating the winding.
#include <cmath>

#include "framework/registry.h"
#include "loaded_drawings.h"

namespace vm {
namespace {

// Per-cable constants: radius is half the cable's thickness in cm, and capacity is its capacitance
// per cm in pF.
struct Cable {
  double radius;    // cm
  double capacity;  // pF per cm
};
// Rows are in option order, RG 58 then RG 174U, because chooseCable indexes this table with the
// clicked option's index.
constexpr Cable kCables[] = {{0.25, 0.935}, {0.1275, 0.99}};

// Draws a rectangle crossed by six slanting strokes, with a lead on each side, for Picture1.
Drawing coaxTrap() {
  Drawing d(160, 100);
  d.rect(30, 20, 100, 60);
  for (int i = 0; i < 6; ++i) d.line(40 + 14 * i, 20, 50 + 14 * i, 80, 2);
  d.line(10, 50, 30, 50, 2).line(130, 50, 150, 50, 2);
  return d;
}

class AntCoaxMulti final : public CalculatorOf<AntCoaxMulti> {
 public:
  explicit AntCoaxMulti(FormBuilder& b) : CalculatorOf(b) {
    b.caption("ANTENNA MULTIGAMMA CON TRAPPOLE IN CAVO COASSIALE");
    b.frame("Frame1", "SELEZIONA UN TIPO DI CAVO", [&] {
      b.options("Option1", {"RG 58", "RG 174U"}).opensOn(0).onClick([this](int i) { chooseCable(i); });
    });
    f1_ = b.input("txtf1").tooltip("usa TAB per spostarti").label("lbltxtf1", "FREQUENZA PIU' ALTA IN MHz");
    f2_ = b.input("txtf2").tooltip("usa TAB per spostarti").label("lbltxtf2", "FREQUENZA PIU' BASSA IN MHz");
    diameter_ = b.input("txtdiametro")
                    .tooltip("usa TAB per spostarti")
                    .label("lbltxtdiametro", "DIAMETRO DEL SUPPORTO BOBINA in cm.");
    turns_ = b.input("txtn").tooltip("usa TAB per spostarti").label("lbltxtn", "NUMERO SPIRE DELLA BOBINA IN CAVO COAX");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.button("cmdavviso", "AVVISO").onClick([this] { openCompanion("frmavvertenza", Companion::Modal); });
    b.closeButton("cmdesci", "E S C I");
    cap_ = b.result("lblcap").says("capacità in pF");
    impedance_ = b.result("lblimpedenza").says("induttanza in µH");
    frequency_ = b.result("lblfrequenza").says("frequenza di risonanza della bobina in MHz").hidden();
    ratio_ = b.result("lblrapporto").says("rapporto diametro/lunghezza").hidden();
    armA_ = b.result("lbllunghezzaa").says("lunghezza del braccio A in metri").hidden();
    armB_ = b.result("lbllunghezzab").says("lunghezza del braccio B in metri").hidden();
    cable_ = b.result("lbllunghezzacavo").says("cavo coassiale occorrente in cm").hidden();
    braid_ = b.label("lblcalza", "LA CALZA DEL CAVO COAX DEVE ESSERE COLLEGATA AL BRACCIO \"A\" DEL DIPOLO").hidden();
    note_ = b.label("Label1");
    b.text("LA QUALITA'  DEL SUPPORTO INFLUENZA IL NUMERO DELLE SPIRE");
    Art art = b.drawing("drwdipolo", loaded::coaxTrapArm());
    b.text(" B").at(art, "B");
    b.text("  A").at(art, "A");
    b.text("bobina").tooltip("trappola di blocco").at(art, "bobina");
    b.text("punto di alimentazione antenna").at(art, "alimentazione");
    b.text("discesa").at(art, "discesa");
    b.picture("Picture1", coaxTrap());
    b.onLoad([this] {
      setText(note_,
              "Si impostano le frequenze di lavoro, il diametro del supporto bobina, e, per approssimazione, il numero "
              "delle spire.  La frequenza di risonanza della bobina dovrebbe coincidere con la frequenza di lavoro più "
              "alta, se da questa si discosta sensibilmente, occorre variare o il numero delle spire o il diametro del "
              "supporto. Inoltre il diametro della bobina dovrebbe essere superiore, anche del doppio, della lunghezza "
              "della bobina stessa.");
    });
  }

 private:
  // Stores the chosen cable's radius and capacitance in s_ and c_, which compute reads.
  void chooseCable(int i) {
    s_ = kCables[i].radius;
    c_ = kCables[i].capacity;
  }

  void compute() {
    const double f1 = number(f1_);
    const double f2 = number(f2_);
    const double d = number(diameter_);
    const double n = number(turns_);
    // Nothing is shown unless productTest accepts the four inputs.
    if (!productTest({n, d, f2, f1}, Product::NotPositive, f1_)) return;
    // Radius to the cable's centre line: with RG 58 on a 4 cm former, 2 + 0.25 = 2.25 cm.
    const double r = d / 2 + s_;
    // one turn per circumference, plus 2 cm for the connections
    const float cable = single(2 + n * 6.28 * r);
    // The trap's capacitance is that of the whole cable used. For 10 turns the cable is 2 + 10 ×
    // 6.28 × 2.25 = 143.3 cm, giving 0.935 × 143.3 ≈ 134 pF.
    const double c = c_ * cable;
    // Wheeler's single-layer formula in cm, with the coil length taken as n × 2s for touching
    // turns: 100 × 5.0625 / (2.54 × (20.25 + 50)) ≈ 2.84 µH.
    const double l = n * n * r * r / (2.54 * (9 * r + 20 * n * s_));
    // Resonance in MHz from µH and pF: 159.155 / sqrt(2.84 × 134) ≈ 8.16 MHz. The note asks that
    // this match the higher working frequency.
    const std::string fr = fixed(159.155 / std::sqrt(l * c), 3);
    // Outer winding diameter over coil length: (4 + 0.5) / (10 × 0.5) = 0.9.
    const double ratio = (d + 2 * s_) / (n * 2 * s_);
    const std::string capText = "la capacità è pF: " + fixed(c, 2);
    const std::string impText = "L'impedenza è uH : " + fixed(l, 2);
    const std::string ratioText = " IL RAPPORTO DIAMETRO/LUNGHEZZA E' = " + pattern(ratio, "#0.##");
    // Arm A comes from the higher frequency: 72 / 14 ≈ 5.14 m. Arm B, below, uses the lower
    // frequency shortened by 0.9: 0.9 × 72 / 7 ≈ 9.26 m.
    const std::string aText = " LA LUNGHEZZA DEL BRACCIO 'A' E' MT: " + fixed(72 / f1, 2);
    const std::string bText = " LA LUNGHEZZA DEL BRACCIO 'B' E' MT: " + fixed(0.9 * 72 / f2, 2);
    const std::string cableText = " OCCORRONO cm. " + general(static_cast<double>(toInt16(cable))) + " DI CAVO COASSIALE";
    setText(cap_, capText);
    setText(impedance_, impText);
    setText(frequency_, " LA BOBINA RISUONA A MHz: " + fr);
    setText(ratio_, ratioText);
    setText(armA_, aText);
    setText(armB_, bText);
    setText(cable_, cableText);
    // The five results that start hidden, and the braid note, appear only after a calculation
    // completes.
    show({frequency_, ratio_, armA_, armB_, cable_, braid_});
  }

  Input f1_, f2_, diameter_, turns_;
  Label cap_, impedance_, frequency_, ratio_, armA_, armB_, cable_, braid_, note_;
  // Radius and capacitance per cm of the selected cable, as written by chooseCable. Both are 0
  // until it first runs.
  double s_ = 0, c_ = 0;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmantcoaxmulti, AntCoaxMulti)
