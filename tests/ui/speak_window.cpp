// velmorante-speak: opens windows for a screen reader to read through the
// accessibility bus, each as its menu command opens it, with its steps
// played, and keeps them open until its standard input closes.
//   velmorante-speak FORM [STEP...] [-- FORM [STEP...]]...
// Prints "ready" once every window is open and named. Message boxes are
// not shown (they would wait for a user).
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

#include "framework/steps.h"
#include "shell/catalogue.h"
#include "ui/form_window.h"
#include "ui/qt_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  vm::ui::QtHost host;
  host.setPresenter([](QWidget*, const vm::ui::MessageRequest&) {});
  host.lastWindowClosed = [] {};
  std::vector<std::vector<std::string>> windows(1);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--") windows.emplace_back();
    else windows.back().emplace_back(argv[i]);
  }
  for (const auto& w : windows) {
    if (w.empty()) continue;
    vm::ui::FormWindow* win = host.openWindow(w[0], vm::catalogueMode(w[0]).value_or(vm::OpenHow::Modeless));
    if (!win) {
      std::fprintf(stderr, "velmorante-speak: unknown form %s\n", w[0].c_str());
      return 2;
    }
    for (std::size_t k = 1; k < w.size(); ++k) vm::applyStep(win->form(), w[k]);
    QApplication::processEvents();
    win->speech().settle();
  }
  QApplication::processEvents();
  std::puts("ready");
  std::fflush(stdout);
  // ends when whoever started it closes its input
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
    char buf[256];
    if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) QCoreApplication::quit();
  });
  return app.exec();
}
