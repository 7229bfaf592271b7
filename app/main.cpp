// velmorante: the desktop workbench. Starts with the main window; the
// program ends when its last window closes.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/workbench.h"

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
  if (!haveDisplay()) {
    std::fputs("velmorante: no display to show the windows on (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  vm::ui::Workbench workbench(app);
  workbench.mainWindow().show();
  return QApplication::exec();
}
