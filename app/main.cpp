// velmorante: the desktop workbench. Starts with the main window; the
// program ends when its last window closes.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "regional/regional.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/translations.h"

namespace {

bool haveDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // a picture drawn and let go of goes back to the system at once, instead
  // of raising the size from which the allocator keeps what is freed
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  if (!haveDisplay()) {
    std::fputs("velmorante: no display to show the windows on (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velmorante"));
  QApplication::setQuitOnLastWindowClosed(false);
  vm::ui::installQtTranslations(app, QLocale::system());
  vm::ui::QtHost host;
  host.setRegional(vm::regionalOf(QLocale::system()));
  vm::ui::MainWindow main(host);
  main.show();
  return QApplication::exec();
}
