// The workbench as it starts, up to its first painted main window: the
// desktop program's own start, with the same libraries.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

#include "first_paint.h"
#include "regional/regional.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmorante"));
  QApplication::setQuitOnLastWindowClosed(false);
  vm::ui::QtHost host;
  host.setRegional(vm::regionalOf(QLocale::system()));
  vm::ui::MainWindow main(host);
  vm::bench::FirstPaint probe(main.centralWidget());
  main.show();
  probe.waitAndExit(clock);
}
