#pragma once
// The moment a program's main window is first painted: the program prints
// the microseconds since it started and ends there, so that whatever times
// the process from outside stops at what the user sees.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace vm::bench {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* watched) { watched->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted_ = true;
    return false;
  }

  // Runs the events until the first paint, prints the time and ends the process.
  [[noreturn]] void waitAndExit(const QElapsedTimer& clock) {
    while (!painted_) QApplication::processEvents(QEventLoop::AllEvents);
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    std::fflush(stdout);
    std::_Exit(0);
  }

 private:
  bool painted_ = false;
};

}  // namespace vm::bench
