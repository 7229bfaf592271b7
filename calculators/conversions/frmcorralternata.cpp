// An alternating quantity in time: wavelength, frequency, angular frequency
// and period, from any one of them.
#include "framework/registry.h"

namespace vm {
namespace {

// Indexed by the chosen option, so this order must match the option list in the constructor.
const char* const kInputCaptions[] = {"METRI :", "FREQUENZA IN KHz :", "PULSAZIONE/SECONDO :",
                                      "PERIODO/millisecondi:"};

class AlternatingCurrent final : public CalculatorOf<AlternatingCurrent> {
 public:
  explicit AlternatingCurrent(FormBuilder& b) : CalculatorOf(b) {
    b.caption("CORRENTE ALTERNATA IN FUNZIONE DEL TEMPO");
    b.frame("Frame1", "dato conosciuto", [&] {
       known_ = b.options("Option1", {"METRI", "FREQUENZA", "PULSAZIONE", "PERIODO"}).opensOn(0).onClick([this](int i) {
         chooseKnown(i);
       });
     }).tooltip("effettuare una scelta");
    std::tie(input_, lblInput_) = b.input("txtinput").label("lblselezione", "").tooltip("immissione dato").handles();
    out1_ = b.result("lbloutput1").says("primo risultato");
    out2_ = b.result("lbloutput2").says("secondo risultato");
    out3_ = b.result("lbloutput3").says("periodo in millisecondi");
    b.computeButton("cmdcalcola", "CALCOLA").tooltip("abilita il calcolo").onClick([this] { compute(); });
    b.closeButton("cdmesci", "CHIUDI").tooltip("esce dall'applicazione");
    b.label("Label1",
            "PERIODO   FREQUENZA  e  PULSAZIONE  definiscono una grandezza alternata in funzione del tempo");
    b.label("Label2", "SEPARARE I DECIMALI CON IL PUNTO");

    // Typing blanks the three results; they are filled again only by CALCOLA.
    b.onTyping({input_}, Typing::Blank, {out1_, out2_, out3_});
  }

 private:
  void chooseKnown(int i) {
    setText(input_, {});
    blank({out1_, out2_, out3_});
    setText(lblInput_, kInputCaptions[i]);
  }

  std::string frequency(double khz) const { return "LA FREQUENZA E'  " + fixed(khz, 2) + " Khz"; }
  std::string pulsation(double w) const { return "LA PULSAZIONE E'  " + fixed(w, 2) + " RADIANTI SECONDO"; }
  std::string metres(double m) const { return "CORRISPONDE A  " + fixed(m, 2) + " METRI"; }
  // With the frequency in kHz, 1/khz is the period in milliseconds; for example, 3000 kHz gives
  // 0.000333 ms after the rounding.
  std::string period(double khz) const {
    // the period in milliseconds is rounded to 6 decimals before it is shown
    return "IL PERIODO E'  " + general(roundFixed(finite(1 / khz), 6)) + " MILLISECONDI";
  }

  void compute() {
    const double x = number(input_);
    // Every branch divides by x or by a value derived from it, so zero or negative entries are
    // rejected before anything is written.
    if (!productTest({x}, Product::NotPositive, input_)) return;
    std::string r1, r2, r3;
    // From metres, f = 300000/x kHz, so 100 m gives 3000 kHz, a pulsation of 1000·3000·6.2832 =
    // 18849600 rad/s and a period of 0.000333 ms.
    if (isSelected(known_, 0)) {
      const double f = 300000 / x;
      r1 = frequency(f), r2 = pulsation(1000 * (f * 6.2832)), r3 = period(f);
    } else if (isSelected(known_, 1)) {
      r1 = metres(300000 / x), r2 = pulsation(1000 * (x * 6.2832)), r3 = period(x);
    } else if (isSelected(known_, 2)) {
      // The pulsation in rad/s is 6283.2 times the frequency in kHz, so 31416 rad/s gives 5 kHz
      // and 60000 m.
      const double f = x / 6283.2;
      r1 = frequency(f), r2 = metres(300000 / f), r3 = period(f);
    } else if (isSelected(known_, 3)) {
      // from the period this window takes 6283 where the others take 6283.2
      const double w = 6283 / x;
      // Here f works out to 1/x kHz, so 0.5 ms gives 2 kHz, w = 12566 rad/s and 150000 m.
      const double f = w / 6283;
      r1 = frequency(f), r2 = pulsation(w), r3 = metres(300000 / f);
    } else {
      // With no option selected nothing is computed and the outputs keep their text.
      return;
    }
    setText(out1_, r1);
    setText(out2_, r2);
    setText(out3_, r3);
  }

  Options known_;
  Input input_;
  Label lblInput_, out1_, out2_, out3_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmcorralternata, AlternatingCurrent)
