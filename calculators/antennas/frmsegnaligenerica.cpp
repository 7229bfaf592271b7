// The theoretical signal at a distance between two antennas of given gain
// (linear power ratios over the isotropic radiator).
#include <cmath>

#include "framework/registry.h"

namespace vm {
namespace {

class SegnaliGenerica final : public CalculatorOf<SegnaliGenerica> {
 public:
  explicit SegnaliGenerica(FormBuilder& b) : CalculatorOf(b) {
    b.caption("INTENSITA'  DEI SEGNALI D' ANTENNA");
    b.text("VALORE TEORICO DEL FLUSSO DI POTENZA  DEI SEGNALI IRRADIATI DA UNA ANTENNA  IPOTETICAMENTE "
           "RISCONTRABILI AD UNA DETERMINATA DISTANZA ");
    watt_ = b.input("txtwatt").label("lbltxtwatt", "POTENZA DEL TRASMETTITORE IN WATT");
    km_ = b.input("txtdistanza")
              .label("lbltxtdistanza", "DISTANZA DAL TRASMETTITORE IN KM")
              .tooltip("distanza su cui effettuare il calcolo");
    freq_ = b.input("txtfrequenza").label("lbltxtfrequenza", "FREQUENZA DI TRASMISSIONE IN Mhz");
    // Gains are plain power ratios over the isotropic radiator, not dB. Entering 1.64 in both
    // boxes reproduces the half-wave dipole window's results.
    gt_ = b.input("txtgt")
              .label("lbltxtgt", "GUADAGNO DELL'ANT. TX RISPETTO AL DIPOLO ISOTROPICO")
              .tooltip("1.64 per il dipolo");
    gr_ = b.input("txtgr")
              .label("lbltxtgr", "GUADAGNO DELL'ANT. RX RISPETTO AL DIPOLO ISOTROPICO")
              .tooltip("1.64 per il dipolo");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    density_ = b.result("lblpr").says("densità di potenza dell'onda in µW/mq");
    received_ = b.result("lblpa").says("potenza nell'antenna ricevente in µW");
    e_ = b.result("lblcampoe").says("campo elettrico in mV/m");
    h_ = b.result("lblcampoh").says("campo magnetico in µA/m");
    volts_ = b.result("lbltensione").says("tensione nell'antenna ricevente in mV");
    b.text("SENZA TENERE CONTO DELLE VARIAZIONI DI PROPAGAZIONE");
    b.closeButton("cmdesci", "C H I U D I");
  }

 private:
  void compute() {
    const double p = number(watt_);
    double d = number(km_);
    const double f = number(freq_);
    const double gt = number(gt_);
    const double gr = number(gr_);
    // All five inputs go through the zero check, the distance still in km.
    if (!productTest({p, d, f, gt, gr}, Product::Zero, watt_)) return;
    d *= 1000;
    const double lambda = 300 / f;
    // The same chain as the dipole window, with the entered gain. With gt 10 at 100 W and 10 km,
    // the density is 1e9 / 1.256e9, about 0.79618 µW/m².
    const double s = 1e6 * p * gt / (12.56 * d * d);
    // The receiving gain enters only here. It scales the aperture, and so the received power and
    // voltage, but not the field strengths.
    const double pr = s * gr * lambda * lambda / 12.56;
    const double e = std::sqrt(120 * 3.14 * s);
    const float h = single(3.14 * 100 * e / 120);
    const double v = std::sqrt(75 * pr);
    // The patterns add thousands separators and cap the decimals: five for density, four for
    // received power and three for the rest.
    const std::string ts = pattern(s, "#,##0.#####"), tp = pattern(pr, "#,##0.####"),
                      te = pattern(e, "#,##0.###"), th = pattern(h, "#,##0.###"), tv = pattern(v, "#,##0.###");
    setText(density_, "DENSITA' DI POTENZA DELL' ONDA  :  " + ts + "  microWATT/mq ");
    setText(received_, "POTENZA GENERATA NELL'ANTENNA RICEVENTE : " + tp + " microWATT ");
    setText(e_, "INTENSITA' CAMPO ELETTRICO IN RICEZIONE : " + te + " milliVOLT/mt ");
    setText(h_, "INTENSITA' CAMPO MAGNETICO IN RICEZIONE : " + th + " microAMP/mt ");
    setText(volts_, "TENSIONE NELL'ANTENNA RICEVENTE : " + tv + " milliVOLT ");
  }

  Input watt_, km_, freq_, gt_, gr_;
  Label density_, received_, e_, h_, volts_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmsegnaligenerica, SegnaliGenerica)
