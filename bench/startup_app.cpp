// The workbench as it starts, up to its first painted main window: the
// desktop program's own start, with the same libraries.
#include <QApplication>
#include <QElapsedTimer>

#include "first_paint.h"
#include "ui/workbench.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  vm::ui::Workbench workbench(app);
  vm::bench::FirstPaint probe(workbench.mainWindow().centralWidget());
  workbench.mainWindow().show();
  probe.waitAndExit(clock);
}
