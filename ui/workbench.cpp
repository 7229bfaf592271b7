#include "workbench.h"

#include <QLocale>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "regional/regional.h"
#include "translations.h"

namespace vm::ui {

namespace {
// Qt's texts and the host's number format are set before the main window is made.
QtHost& prepared(QApplication& app, QtHost& host) {
#ifdef __GLIBC__
  // a picture drawn and let go of goes back to the system at once, instead
  // of raising the size from which the allocator keeps what is freed
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  QApplication::setApplicationName(QStringLiteral("velmorante"));
  QApplication::setQuitOnLastWindowClosed(false);
  installQtTranslations(app, QLocale::system());
  host.setRegional(regionalOf(QLocale::system()));
  return host;
}
}  // namespace

Workbench::Workbench(QApplication& app) : host_(), main_(prepared(app, host_)) {}

}  // namespace vm::ui
