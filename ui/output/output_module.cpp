/*
 * Prints a window to a PDF file or the default printer, and writes an SVG file through the
 * caller's paint callback. Both entries are unmangled C functions, so a loader can resolve them by
 * name. Both printing paths share render: it sets the page orientation, writes the bold caption,
 * then draws the widget and its children scaled to the page.
 */
#include "output_module.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <QWidget>
#include <algorithm>

namespace {

// The window's caption heads the page, then the window at its real size
// (smaller when it does not fit).
bool render(QWidget& w, QPrinter& printer) {
  printer.setFullPage(false);
  // A widget wider than tall gets a landscape page.
  printer.setPageOrientation(w.width() > w.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(w.windowTitle());
  QPainter p;
  if (!p.begin(&printer)) return false;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // A screen that reports no positive logical DPI is taken as 96.
  const double dpi = w.logicalDpiX() > 0 ? w.logicalDpiX() : 96;
  QFont caption = w.font();
  caption.setBold(true);
  p.setFont(caption);
  const QString title = w.windowTitle();
  const QRect titleRect = p.boundingRect(QRect(0, 0, page.width(), page.height()), Qt::AlignLeft | Qt::TextSingleLine, title);
  p.drawText(QRect(0, 0, page.width(), titleRect.height()), Qt::AlignLeft | Qt::TextSingleLine, title);
  // The widget starts half a caption line below the caption.
  const int top = titleRect.height() * 3 / 2;
  // The scale turns screen pixels into printer dots, then shrinks to fit the page. For example, at
  // 96 dpi on a 1200 dpi printer k is 12.5, so an 800 px widget needs 10000 dots; on a page 9000
  // dots wide k drops to 11.25.
  double k = printer.resolution() / dpi;
  k = std::min({k, page.width() / double(w.width()), (page.height() - top) / double(w.height())});
  p.translate(0, top);
  p.scale(k, k);
  w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  p.end();
  return true;
}

}  // namespace

extern "C" Q_DECL_EXPORT int velmorante_print_window(QWidget* window, const QString* pdfPath) {
  if (!window) return 0;
  if (pdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*pdfPath);
    return render(*window, printer) ? 1 : 0;
  }
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // -1 tells "no default printer" apart from a page that failed to write.
  if (info.isNull()) return -1;
  QPrinter printer(info, QPrinter::HighResolution);
  return render(*window, printer) ? 1 : 0;
}

extern "C" Q_DECL_EXPORT int velmorante_write_svg(const QString* path, QSize size, const QString* title,
                                                 void (*paint)(QPainter*, void*), void* context) {
  if (!path || !paint) return 0;
  QSvgGenerator svg;
  svg.setFileName(*path);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  if (title) svg.setTitle(*title);
  QPainter p;
  // If the painter cannot start, the callback is never run.
  if (!p.begin(&svg)) return 0;
  paint(&p, context);
  return p.end() ? 1 : 0;
}
