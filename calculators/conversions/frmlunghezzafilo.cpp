// A copper wire known by its diameter and weight: its section, length,
// admissible current and resistance.
#include <string>

#include "framework/registry.h"

namespace vm {
namespace {

// Diameter and weight are read only on CALCOLA. Typing in either input hides the results frame
// again, so figures from older inputs never stay shown.
class WireLength final : public CalculatorOf<WireLength> {
 public:
  explicit WireLength(FormBuilder& b) : CalculatorOf(b) {
    b.caption("RELAZIONE TRA LUNGHEZZA SEZIONE PESO E RESISTENZA DI UN CONDUTTORE");
    diameter_ = b.input("txtd").label("lbld2", "DIAMETRO DEL CONDUTTORE  in mm. :");
    grams_ = b.input("txtgrammi").label("Label5", "PESO IN GRAMMI");
    results_ = b.frame("Frame1", "", [&] {
                  section_ = b.result("lblsezione").says("sezione del filo in mmq");
                  length_ = b.result("lbllunghezza").says("lunghezza del conduttore in metri");
                  imax_ = b.result("lblimax", "imax").says("corrente massima ammessa in ampere");
                  rtot_ = b.result("lblrtot", "rtot").says("resistenza totale del conduttore in ohm");
                }).hidden();
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    b.label("Label1",
            "CONOSCENDO LO SPESSORE E IL PESO DI UN CONDUTTORE SI CALCOLA LA SEZIONE, LA LUNGHEZZA , LA CORRENTE "
            "AMMESSA E LA RESISTENZA");
    b.label("Label3",
            "IN PRATICA CONOSCENDO IL PESO E IL DIAMETRO DI UN FILO COSTITUENTE UNA BOBINA O UNA IMPEDENZA CON MOLTE "
            "SPIRE SI RISALE APPROSSIMATIVAMENTE ALLE CARATTERISTICHE DELLA STESSA");
    b.label("Label2", "separare i decimali con il punto del tastierino numerico");

    b.onTyping({diameter_, grams_}, Typing::Hide, {results_});
  }

 private:
  void compute() {
    d_ = number(diameter_);
    g_ = number(grams_);
    if (!productTest({g_, d_}, Product::NotPositive, diameter_)) return;
    // πd²/4; a 0.5 mm wire gives 0.19635 mm².
    const double s = 3.1415926 * (d_ / 2) * (d_ / 2);  // mm2
    // 1 mm² over 1 m is 1 cm³, so the density 8.89 g/cm³ gives grams per metre directly. For
    // example, 0.19635 × 8.89 = 1.7456 g/m.
    perMetre_ = s * 8.89;                              // grams per metre of copper
    // For example, 100 g at 1.7456 g/m gives "57.29" metres.
    l_ = fixed(g_ / perMetre_, 2);
    const double imax = s * 2.5;  // at 2.5 A/mm2
    // Currents below 1 A keep four decimals, so 0.19635 × 2.5 shows "0.4909".
    imax_text_ = imax >= 1 ? fixed(imax, 2) : fixed(imax, 4);
    // copper at 0.0176 ohm mm2/m, over the length as shown
    r_ = single(roundFixed(roundFixed(g_ / perMetre_, 2) * 0.0176 / s, 6));
    s_ = fixed(s, 3);
    setText(section_, "LA SEZIONE DEL FILO E'  " + s_ + " mmq");
    setText(length_, "LA LUNGHEZZA DEL CONDUTTORE E'  " + l_ + " metri");
    setText(imax_, "LA CORRENTE MASSIMA AMMESSA E'  " + imax_text_ + " Amp");
    setText(rtot_, " LA RESISTENZA TOTALE DEL CONDUTTORE E'  " + general(r_) + " OHM");
    show(results_);
  }

  Input diameter_, grams_;
  Frame results_;
  Label section_, length_, imax_, rtot_;
  double d_ = 0, g_ = 0, perMetre_ = 0;
  std::string s_, l_, imax_text_;  // as shown
  float r_ = 0;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmlunghezzafilo, WireLength)
