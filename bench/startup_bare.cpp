// The reference of the start-up: a bare Qt program with the workbench's
// menu bar (every submenu and command of the catalogue) and a client area of
// the main window's size, up to its first paint. It links Qt Widgets and
// the catalogue only. With --stay it keeps running after the first paint (to
// measure it at rest).
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "first_paint.h"
#include "shell/catalogue.h"
#include "shell/main_window_model.h"

namespace {
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  QMainWindow main;
  main.setWindowTitle(text(vm::MainWindowModel::kCaption));
  std::vector<QMenu*> open;
  for (const auto& e : vm::menuCatalogue()) {
    open.resize(static_cast<std::size_t>(e.depth));
    const QString caption = text(e.caption).replace('&', "&&");
    if (e.isCommand()) {
      auto* a = new QAction(caption, e.depth == 0 ? static_cast<QObject*>(main.menuBar()) : open.back());
      if (e.depth == 0) main.menuBar()->addAction(a);
      else open.back()->addAction(a);
    } else {
      open.push_back(e.depth == 0 ? main.menuBar()->addMenu(caption) : open.back()->addMenu(caption));
    }
  }
  auto* client = new QWidget(&main);
  main.setCentralWidget(client);
  const double inch = main.screen() ? main.screen()->logicalDotsPerInch() : 96;
  auto px = [inch](int twips) { return static_cast<int>(twips * inch / 1440 + 0.5); };
  client->setFixedSize(std::max(px(vm::MainWindowModel::kWidth), main.menuBar()->sizeHint().width()),
                       px(vm::MainWindowModel::kHeight));
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--stay")) {
    main.show();
    return QApplication::exec();
  }
  vm::bench::FirstPaint probe(client);
  main.show();
  probe.waitAndExit(clock);
}
