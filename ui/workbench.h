#pragma once
// The desktop workbench as it starts: Qt's own texts in the user's language,
// a host with the system's regional format, and the main window.
#include <QApplication>

#include "main_window.h"
#include "qt_host.h"

namespace vm::ui {

class Workbench {
 public:
  explicit Workbench(QApplication& app);
  MainWindow& mainWindow() { return main_; }

 private:
  QtHost host_;
  MainWindow main_;
};

}  // namespace vm::ui
