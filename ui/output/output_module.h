#pragma once
// What the program writes out (a window printed or saved as PDF, a curve
// saved as SVG), in a module of its own that the program loads the first
// time it is needed: Qt's printing and SVG support are loaded with it, not
// at the start.
#include <QSize>

class QPainter;
class QString;
class QWidget;

extern "C" {
// Prints `window` on one page, its caption heading the page: to the PDF
// file `pdfPath`, or, when it is null, to the default printer. Returns 1
// when printed, 0 when the page could not be written, -1 when there is no
// printer (only when `pdfPath` is null).
int velmorante_print_window(QWidget* window, const QString* pdfPath);

// Writes an SVG file of `size` titled `title`, drawn by `paint(painter, context)`.
// Returns 1 when written, 0 when not.
int velmorante_write_svg(const QString* path, QSize size, const QString* title, void (*paint)(QPainter*, void*),
                         void* context);
}

namespace vm::ui {

using PrintWindowFn = int (*)(QWidget*, const QString*);
using WriteSvgFn = int (*)(const QString*, QSize, const QString*, void (*)(QPainter*, void*), void*);

// The module's entries; null where the module cannot be found.
struct OutputModule {
  PrintWindowFn printWindow = nullptr;
  WriteSvgFn writeSvg = nullptr;
};
// Loads the module (beside the program, or in the tree it was built in);
// loaded, it stays for the life of the process.
OutputModule loadOutputModule();

}  // namespace vm::ui
