/*
 * Finds the output module's two entries, trying the installed directory first and then the build
 * tree.
 */
#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include "output/output_module.h"

namespace vm::ui {

OutputModule loadOutputModule() {
  OutputModule m;
  // installed: <prefix>/lib/velmorante beside <prefix>/bin; else the tree it was built in
  const QString file = QStringLiteral("libvelmorante-output.so");
  for (const QString& dir : {QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/velmorante"),
                             QStringLiteral(VELMORANTE_MODULES)}) {
    QLibrary module(dir + "/" + file);
    m.printWindow = reinterpret_cast<PrintWindowFn>(module.resolve("velmorante_print_window"));
    m.writeSvg = reinterpret_cast<WriteSvgFn>(module.resolve("velmorante_write_svg"));
    // A directory counts only if both entries resolve; if none does, both pointers come back null.
    if (m.printWindow && m.writeSvg) return m;
  }
  return OutputModule{};
}

}  // namespace vm::ui
