// Standard EH antenna: cylinder geometry and the two L/C networks that bring
// its 2368 ohm to the 50 ohm line, with a loss resistance of 0.2 ohm.
#include <cmath>

#include "eh_drawings.h"
#include "framework/registry.h"

namespace vm {
namespace {

// The constructor declares the layout, the drawing with its marked labels and two hidden notes.
// compute then fills every result label from the three inputs and reveals the notes.
class EH final : public CalculatorOf<EH> {
 public:
  explicit EH(FormBuilder& b) : CalculatorOf(b) {
    b.caption(" ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO");
    freq_ = b.input("txtfrequenza").label("lbltxtfrequenza", "FREQUENZA in MHz").tooltip("inserisci frequenza");
    tube_ = b.input("txtdiametro").label("lbltxtdiametro", "DIAMETRO TUBO in cm").tooltip("diametro del tubo in cm.");
    coil_ = b.input("txtlbobina")
                .label("lbltxtlbobina", "LUNGHEZZA BOBINA in cm")
                .labelTooltip("lunghezza presumibile singola bobina")
                .tooltip("assegna lunghezza alla bobina");
    // The three buttons are kept as fields so that the print call below can pass them to
    // printWindow.
    calc_ = b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    print_ = b.button("cmdstampa", "S T A M P A").onClick([this] { printWindow({calc_, close_, print_}); });
    diameter_ = b.result("lbldiametro").says("diametro del tubo in cm");
    length_ = b.result("lbllunghezza").says("lunghezza di ogni cilindro in cm");
    distance_ = b.result("lbldistanza").says("distanza dei due cilindri in cm");
    c1_ = b.result("lblc1").says("capacità del condensatore C1 in pF");
    c2_ = b.result("lblc2").says("capacità del condensatore C2 in pF");
    l1_ = b.result("lblhl1").says("induttanza della bobina L1 in µH");
    l2_ = b.result("lblhl2").says("induttanza della bobina L2 in µH");
    impedance_ = b.result("lblimpedenza1").says("impedenza totale della rete in ohm");
    phase_ = b.result("lblanticipo").says("ritardo della corrente sulla tensione in gradi");
    xc1_ = b.result("lblxc1").says("reattanza capacitiva di C1");
    xl1_ = b.result("lblxl1").says("reattanza induttiva di L1");
    voltage_ = b.result("lbltensione1").says("tensione sulle bobine in volt");
    current_ = b.result("lblcorrente").says("corrente in ampere");
    turns1_ = b.result("lblspireL1")
                  .says("spire della bobina L1")
                  .tooltip("a parità d'induttanza le bobine possono essere diversamente realizzate");
    turns2_ = b.result("lblspireL2")
                  .says("spire della bobina L2")
                  .tooltip("a parità d'induttanza le bobine possono essere diversamente realizzate");
    // Each text or result given .at(art, name) is tied to that named mark of the drawing.
    Art art = b.drawing("drweh", eh::cylinders());
    b.text("L 1").tooltip("bobina inferiore").at(art, "coil_bassa");
    b.text("L 2").tooltip("bobina superiore").at(art, "coil_alta");
    b.text("C 1").at(art, "cond_alto");
    b.text("C 2").at(art, "cond_basso");
    b.text("coax").at(art, "coax");
    b.text("cilindro superiore").at(art, "cilindro_superiore");
    lower_ = b.result("lbll")
                 .says("lunghezza del cilindro inferiore")
                 .tooltip("cilindro inferiore")
                 .at(art, "lunghezza_inferiore");
    upper_ = b.result("lbll2")
                 .says("lunghezza del cilindro superiore")
                 .tooltip("cilindro superiore")
                 .at(art, "lunghezza_superiore");
    tubeLower_ = b.result("lbld").says("diametro del cilindro inferiore").at(art, "diametro_inferiore");
    tubeUpper_ = b.result("lbldd").says("diametro del cilindro superiore").at(art, "diametro_superiore");
    // Both notes start hidden and appear only at the end of a compute that got past the input
    // check.
    networks_ = b.label("Label8",
                        "LE RETI  L 1/C 1 e L2/C2  NON POSSONO ESSERE RISONANTI ALTRIMENTI LE REATTANZE UGUALI SI "
                        "ANNULLEREBBERO  E  IMPEDENZA E  SFASAMENTO SAREBBERO =   ZERO ")
                    .hidden();
    loss_ = b.label("Label10", "SI SUPPONE UNA RESISTENZA DI PERDITA DI 0.2 OHM").hidden();
    b.text("LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI REALIZZAZIONE PRATICA");
    close_ = b.closeButton("cmdesci", "").picture("exit");
  }

 private:
  void compute() {
    const double f = number(freq_);
    const double d = number(tube_);
    // The coil length comes in centimetres and is worked in millimetres, the unit of the former
    // below.
    const double coil = 10 * number(coil_);  // mm
    // The product must be positive. Any zero factor fails it, as does an odd number of negative
    // ones, and so does a NaN, since every comparison with NaN is false. On failure the results
    // are left untouched.
    if (!(coil * d * f > 0)) {
      warn("MANCANO DATI", "  ATTENZIONE", freq_);
      return;
    }
    // The cylinder length equals the tube's circumference, 3.14 times the diameter: a 4 cm tube
    // gives 12.56 cm cylinders.
    const double cylinder = 3.14 * d;
    // The inputs don't enter the network reactances at all. The ratio is 47.36, so sqrt(n − 1) ≈
    // 6.809, xl1 ≈ 340.4 ohm and xc1 ≈ 347.8 ohm.
    const double n = 2368.0 / 50;
    const double xl1 = 50 * std::sqrt(n - 1);
    const double xc1 = n * 50 / std::sqrt(n - 1);
    // With f in MHz, dividing a reactance by 2π·f gives µH, and 159154.97/(X·f) gives pF. At 28
    // MHz, l1 ≈ 1.93 µH and c1 ≈ 16.3 pF.
    const double l1 = xl1 / (6.283184 * f);
    const double c1 = 159154.97 / (xc1 * f);
    // L2 takes C1's reactance and C2 takes L1's, so each reactance is realised once as an inductor
    // and once as a capacitor.
    const double l2 = xc1 / (6.283184 * f);
    const double c2 = 159154.97 / (xl1 * f);
    // The 0.2 ohm loss is the only resistance. xl1 − xc1 ≈ −7.34, so phase ≈ −88.4 degrees and z ≈
    // 7.34 ohm. v = sqrt(100·z) ≈ 27.1 V is the voltage that puts 100 W across z, which gives i ≈
    // 3.69 A.
    const double phase = std::atan((xl1 - xc1) / 0.2) * 180 / 3.1415;
    const double z = std::sqrt((xl1 - xc1) * (xl1 - xc1) + 0.2 * 0.2);
    const double v = std::sqrt(100 * z);
    const double i = v / z;
    // the coils are wound on the tube itself
    const double former = 10 * d;
    // Both the coil length and the former are in millimetres here, so coil/former is the
    // length-to-diameter ratio of the winding.
    auto turns = [&](double l) { return std::sqrt(1010 * l * (0.45 + coil / former) / former); };
    // L1's turns are formatted straight through the pattern. L2's are rounded by the pattern,
    // narrowed to single precision and then printed in general form.
    const std::string n1 = pattern(turns(l1), "#0.#");
    const float n2 = single(roundPattern(turns(l2), "#0.#"));
    const std::string dia = general(d);
    const std::string len = general(cylinder);
    const std::string winding = " SPIRE SU UNA LUNGHEZZA DI mm. " + general(coil) + " E UN DIAMETRO DI mm " + general(former);
    // The setText calls below index this array by position, so inserting an entry shifts every
    // later index.
    const std::string texts[] = {
        "LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : " + fixed(phase, 2),
        "APPLICANDO 100 WATT LA TENSIONE SULLE BOBINE E'  " + fixed(xl1 * i, 1) + " Volt, IN OPPOSIZIONE AI " +
            fixed(xc1 * i, 1) + " Volt SUI COND.",
        "IMPEDENZA TOTALE DELLA RETE  L1/C1:  " + fixed(z, 2) + " Ohm ",
        "IL CONDENSATORE  C 1 HA UNA CAPACITA' DI " + fixed(c1, 1) + " pF",
        "IL CONDENSATORE  C 2 HA UNA CAPACITA' DI " + fixed(c2, 1) + " pF",
        "LA BOBINA  L 1  HA UN' INDUTTANZA DI " + fixed(l1, 1) + " uH",
        "LA BOBINA  L 2  HA UN' INDUTTANZA DI " + fixed(l2, 1) + " uH",
        "REATTANZA CAPACITIVA. di C1: " + fixed(xc1, 2),
        "REATTANZA INDUTTIVA. di L1: " + fixed(xl1, 2),
        "APPLICANDO 100 WATT LA CORRENTE E' = " + fixed(i, 2) + " Amp.",
        "LA BOBINA L 1 E' COMPOSTA DA " + n1 + winding,
        "LA BOBINA L 2 E' COMPOSTA DA " + general(n2) + winding,
    };
    setText(phase_, texts[0]);
    setText(voltage_, texts[1]);
    setText(impedance_, texts[2]);
    setText(c1_, texts[3]);
    setText(c2_, texts[4]);
    setText(l1_, texts[5]);
    setText(l2_, texts[6]);
    setText(xc1_, texts[7]);
    setText(xl1_, texts[8]);
    setText(current_, texts[9]);
    setText(turns1_, texts[10]);
    setText(turns2_, texts[11]);
    setText(diameter_, "IL DIAMETRO DEL TUBO E' " + dia + " cm.");
    setText(length_, "LA LUNGHEZZA DI OGNI CILINDRO E' " + len + " cm.");
    // the two cylinders are spaced by the tube's diameter
    setText(distance_, "LA DISTANZA DEI DUE CILINDRI E' " + dia + " cm.");
    // The same length and the same diameter go on both cylinders of the drawing, without units.
    setText(lower_, len);
    setText(upper_, len);
    setText(tubeLower_, dia);
    setText(tubeUpper_, dia);
    // This line is reached only past the input check, so a first calculation with missing data
    // leaves both notes hidden.
    show({networks_, loss_});
  }

  Input freq_, tube_, coil_;
  Button calc_, print_, close_;
  Label diameter_, length_, distance_, c1_, c2_, l1_, l2_, impedance_, phase_, xc1_, xl1_, voltage_, current_,
      turns1_, turns2_, lower_, upper_, tubeLower_, tubeUpper_, networks_, loss_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmEH, EH)
