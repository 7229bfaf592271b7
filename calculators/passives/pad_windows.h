/*
 * Window templates for resistive pads: T and pi attenuators, and the minimum-loss L match. Each is
 * used by a Derived window through CalculatorOf, with a flag for a balanced layout. The
 * constructor lays out the inputs, picks the unbalanced or balanced drawing, and places result
 * labels at named marks in that drawing. compute() reads and checks the impedances, then writes
 * the resistor values into those labels. When balanced, parts_ becomes 2.0, so each series arm is
 * halved and written a second time into labels that exist only in the balanced layout.
 */
#pragma once
// The resistive pad windows, unbalanced or balanced. A balanced pad splits
// each series arm in two equal halves, one in each line: the halves are
// shown in both lines, and the loss stays that of the whole network.
#include <cmath>
#include <string>

#include "framework/registry.h"
#include "pad_drawings.h"
#include "tpi_pads.h"

namespace vm::pads {

// T and pi attenuators between two resistive impedances.
template <class Derived>
class TPiPadWindow : public CalculatorOf<Derived> {
 public:
  // The balanced flag decides both which drawings are built and whether r1ta_, r2ta_ and r3pa_ are
  // created at all. When it is false they are never assigned, and compute() writes them only when
  // balanced() is true.
  TPiPadWindow(FormBuilder& b, const char* caption, bool balanced)
      : CalculatorOf<Derived>(b), parts_(balanced ? 2.0 : 1.0) {
    b.caption(caption);
    const std::string data = "inserire i dati";
    zi_ = b.input("txtZI").tooltip(data).label("lblZI", "IMPEDENZA D' INGRESSO in OHM");
    zo_ = b.input("txtZO").tooltip(data).label("lblZo", "IMPEDENZA D' USCITA in OHM");
    a_ = b.input("txtLD").tooltip(data).label("lblLD", "ATTENUAZIONE DESIDERATA in DB");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    Art t = b.drawing("drwreteT", tNetwork(balanced));
    b.text("RETE a T").at(t, "title");
    r1t_ = b.result("lblR1T", "R1").says("R1 della rete a T in ohm").at(t, "R1");
    if (balanced) r1ta_ = b.result("lblR1Ta", "R1").says("R1 della rete a T in ohm").at(t, "R1a");
    r2t_ = b.result("lblR2T", "R2").says("R2 della rete a T in ohm").at(t, "R2");
    if (balanced) r2ta_ = b.result("lblR2Ta", "R2").says("R2 della rete a T in ohm").at(t, "R2a");
    r3t_ = b.result("lblR3T", "R3").says("R3 della rete a T in ohm").at(t, "R3");
    Art p = b.drawing("drwreteP", piNetwork(balanced));
    b.text("RETE a P GRECO").at(p, "title");
    r1p_ = b.result("lblR1P", "R1  ").says("R1 della rete a pi greco in ohm").at(p, "R1");
    r2p_ = b.result("lblR2P", "R2  ").says("R2 della rete a pi greco in ohm").at(p, "R2");
    r3p_ = b.result("lblR3P", "R3").says("R3 della rete a pi greco in ohm").at(p, "R3");
    if (balanced) r3pa_ = b.result("lblR3Pa", "R3").says("R3 della rete a pi greco in ohm").at(p, "R3a");
    perdita_ = b.result("lblperdita").says("perdita d'inserzione in dB");
    b.text(
        "L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL'IMPEDENZA D' USCITA  QUANDO E' UGUALE NON "
        "SI HANNO PERDITE D' INSERZIONE");
    b.text("Quando le impedenze sono diverse, determinati valori di attenuazione non consentono il calcolo");
  }

 private:
  // balanced() is read back from parts_, so the split factor and the extra labels cannot disagree.
  bool balanced() const { return parts_ == 2.0; }

  void compute() {
    const double zi = this->number(zi_), zo = this->number(zo_), a = this->number(a_);
    if (!this->productTest({zi, zo, a}, Product::NotPositive, zi_)) return;
    if (zi < zo) {
      this->warn("IMPEDENZA IN < IMPEDENZA OUT", "messaggio di errore", zi_);
      return;
    }
    // When zi is above zo, a pad needs some loss just to match the two impedances. A wanted
    // attenuation below that minimum is rejected.
    const double lmin = minimumLoss(zi, zo);
    if (a < lmin) {
      this->warn("DATI NON CONGRUI", "messaggio di errore", a_);
      return;
    }
    // the series arms are split after rounding, so a half may show three decimals
    const TPiPad pad = designTPi(zi, zo, a);
    // The T network's R1 and R2 are its series arms, so they are divided by parts_. The same
    // strings go to both lines of a balanced pad.
    const std::string r1 = this->general(pad.r1t / parts_), r2 = this->general(pad.r2t / parts_);
    const std::string r3p = this->general(this->single(pad.r3p / parts_));
    this->setText(r1t_, r1);
    this->setText(r2t_, r2);
    // R3 of the T and R1 and R2 of the pi are written whole, not divided by parts_.
    this->setText(r3t_, this->general(pad.r3t));
    this->setText(r1p_, this->general(pad.r1p));
    this->setText(r2p_, this->general(pad.r2p));
    this->setText(r3p_, r3p);
    if (balanced()) {
      this->setText(r1ta_, r1);
      this->setText(r2ta_, r2);
      this->setText(r3pa_, r3p);
    }
    // The insertion loss shown is lmin, the loss the impedance match alone forces, not the
    // attenuation that was typed.
    this->setText(perdita_, "PERDITA D'INSERZIONE " + this->general(halfUp2(lmin)) + " dB");
  }

  double parts_;  // the pieces each series arm is split into
  Input zi_, zo_, a_;
  Label r1t_, r1ta_, r2t_, r2ta_, r3t_, r1p_, r2p_, r3p_, r3pa_, perdita_;
};

// The minimum-loss L pad that matches a higher impedance to a lower one.
template <class Derived>
class LPadWindow : public CalculatorOf<Derived> {
 public:
  // The L pad needs only the two impedances. The series arm R1 is split when balanced, and the
  // shunt R2 is shown whole.
  LPadWindow(FormBuilder& b, const char* caption, bool balanced)
      : CalculatorOf<Derived>(b), parts_(balanced ? 2.0 : 1.0) {
    b.caption(caption);
    const std::string data = "inserire i dati";
    b.text("La rete a L è la più semplice rete idonea ad adattare due impedenze diverse ");
    b.text("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE DELL'IMPEDENZA D' USCITA");
    rh_ = b.input("txtRH").tooltip(data).label("lblZI", "IMPEDENZA D' INGRESSO in OHM");
    rl_ = b.input("txtRL").tooltip(data).label("lblZo", "IMPEDENZA D' USCITA in OHM");
    b.computeButton("cmdcalcola", "CALCOLA").onClick([this] { compute(); });
    b.closeButton("cmdesci", "E S C I");
    Art drw = b.drawing("drwrete", lNetwork(balanced));
    r1_ = b.result("lblR1", "R1").at(drw, "R1");
    if (balanced) r1a_ = b.result("lblR1a", "R1").at(drw, "R1a");
    r2_ = b.result("lblR2", "R2").at(drw, "R2");
    b.text("lato impedenza maggiore").at(drw, "high");
    b.text("lato impedenza minore").at(drw, "low");
    perdita_ = b.result("lblperdita").says("attenuazione in dB");
  }

 private:
  void compute() {
    const double rh = this->number(rh_), rl = this->number(rl_);
    if (!this->productTest({rh, rl}, Product::NotPositive, rh_)) return;
    // Equal impedances would zero rh − rl in both formulas below.
    if (rh <= rl) {
      this->warn("L'impedenza IN deve essere maggiore dell'impedenza OUT", "messaggio di errore", rh_);
      return;
    }
    // For example rh = 600 and rl = 150 give r1 = sqrt(600 · 450) ≈ 519.6 and r2 = sqrt(600 ·
    // 22500 / 450) ≈ 173.2. The loss is then 10 · log10(4 · (323.2 / 173.2)²) ≈ 11.44 dB.
    const double r1 = std::sqrt(rh * (rh - rl));
    const double r2 = std::sqrt(rh * rl * rl / (rh - rl));
    // the loss is that of the whole network, with the full shunt
    const float loss =
        this->single(roundFixed(10 * (std::log((rh / rl) * std::pow((r2 + rl) / r2, 2)) / std::log(10.0)), 2));
    // Only the series resistor is halved for a balanced pad. r2 is written with its full value.
    const std::string series = this->fixed(r1 / parts_, 1);
    this->setText(r1_, series);
    if (parts_ == 2.0) this->setText(r1a_, series);
    this->setText(r2_, this->fixed(r2, 1));
    this->setText(perdita_, "L'ATTENUAZIONE E' " + this->general(loss) + " dB");
  }

  double parts_;  // the pieces the series resistor is split into
  Input rh_, rl_;
  Label r1_, r1a_, r2_, perdita_;
};

}  // namespace vm::pads
