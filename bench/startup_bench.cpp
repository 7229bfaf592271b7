// Start-up as the user sees it: from the launch of a process to its first
// painted main window, the workbench (velmorante-startup-app) against a bare
// Qt program with the same menu bar (velmorante-startup-bare), each a
// program of its own started afresh, in turn, offscreen on the designed screen.
//   velmorante-startup-bench [ROUNDS]   (21 by default) prints the medians and their ratio
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "offscreen.h"

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Microseconds from the launch of `program` to the line it prints at its first paint.
double launch(const QString& program) {
  QProcess p;
  QElapsedTimer clock;
  clock.start();
  p.start(program, {});
  while (p.bytesAvailable() == 0 && p.state() != QProcess::NotRunning) p.waitForReadyRead(-1);
  const double us = double(clock.nsecsElapsed()) / 1000;
  p.waitForFinished(-1);
  if (p.exitCode() != 0) {
    std::fprintf(stderr, "%s ended with %d\n", qPrintable(program), p.exitCode());
    std::exit(1);
  }
  return us;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
  vm::ui::testing::useDesignScreen();  // (the children inherit the screen)
  QCoreApplication core(argc, argv);
  const QDir here(QCoreApplication::applicationDirPath());
  const QString app = here.filePath("velmorante-startup-app"), bare = here.filePath("velmorante-startup-bare");
  std::vector<double> a, b;
  launch(app), launch(bare);  // (the libraries read once from the disk)
  for (int i = 0; i < rounds; ++i) {
    // each side first every other round
    if (i & 1) {
      b.push_back(launch(bare));
      a.push_back(launch(app));
    } else {
      a.push_back(launch(app));
      b.push_back(launch(bare));
    }
  }
  std::vector<double> ratios;
  for (std::size_t i = 0; i < a.size(); ++i) ratios.push_back(a[i] / b[i]);
  std::printf("launch to the first paint (median of %d, microseconds)\n", rounds);
  std::printf("  workbench %.0f / bare program %.0f = %.2f (median of the paired ratios %.2f)\n", median(a), median(b),
              median(a) / median(b), median(ratios));
  return 0;
}
