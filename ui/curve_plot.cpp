/*
 * Plots a sampled curve. setCurve stores the points and titles, takes the x extent from every
 * point and the y extent only from points that have a value, and builds both axes with axisOver
 * before asking for a repaint. paint draws into any rectangle of any painter, and paintEvent hands
 * it the widget's own rect. With no points, or no valued points, that axis is built over the range
 * 0 to 0.
 */
#include "curve_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vm::ui {

CurvePlot::CurvePlot(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void CurvePlot::setCurve(std::vector<SweepPoint> points, const QString& xTitle, const QString& yTitle, const Regional& r) {
  points_ = std::move(points);
  xTitle_ = xTitle;
  yTitle_ = yTitle;
  double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
  bool anyX = false, anyY = false;
  for (const auto& p : points_) {
    xlo = anyX ? std::min(xlo, p.x) : p.x;
    xhi = anyX ? std::max(xhi, p.x) : p.x;
    anyX = true;
    // A refused point still widens the x range, so its gap keeps its place along the axis.
    if (!p.y) continue;
    ylo = anyY ? std::min(ylo, *p.y) : *p.y;
    yhi = anyY ? std::max(yhi, *p.y) : *p.y;
    anyY = true;
  }
  x_ = axisOver(xlo, xhi, r);
  y_ = axisOver(ylo, yhi, r);
  update();
}

void CurvePlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint(p, rect());
}

void CurvePlot::paint(QPainter& p, const QRect& area) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, palette().color(QPalette::Base));
  const QFontMetrics fm(font(), p.device());
  const int line = fm.height();
  int markWidth = 0;
  for (const auto& m : y_.marks) markWidth = std::max(markWidth, fm.horizontalAdvance(QString::fromStdString(m.text)));
  // the plotting area, with room for the marks and the titles around it
  const QRect plot = area.adjusted(line + markWidth + line, line, -line * 2, -line * 3);
  // In an area too small to hold a plot, only the background fill is painted.
  if (plot.width() < 10 || plot.height() < 10) {
    p.restore();
    return;
  }
  auto toX = [&](double v) { return plot.left() + (v - x_.lo) / (x_.hi - x_.lo) * plot.width(); };
  auto toY = [&](double v) { return plot.bottom() - (v - y_.lo) / (y_.hi - y_.lo) * plot.height(); };
  const QColor ink = palette().color(QPalette::Text);
  QColor grid = ink;
  grid.setAlpha(40);

  p.setFont(font());
  for (const auto& m : x_.marks) {
    const double x = toX(m.value);
    p.setPen(grid);
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    p.setPen(ink);
    p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
    const QString t = QString::fromStdString(m.text);
    p.drawText(QRectF(x - 100, plot.bottom() + 6, 200, line), Qt::AlignHCenter | Qt::AlignTop, t);
  }
  for (const auto& m : y_.marks) {
    const double y = toY(m.value);
    p.setPen(grid);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(ink);
    p.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
    p.drawText(QRectF(plot.left() - 6 - markWidth, y - line / 2.0, markWidth, line), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(m.text));
  }
  p.drawRect(plot);
  // the titles: under the marks of x, and up the left side for y
  p.drawText(QRect(plot.left(), plot.bottom() + line + 8, plot.width(), line), Qt::AlignHCenter, xTitle_);
  p.save();
  // Turned a quarter turn back, the y title reads upward, centred on the plot's middle height.
  p.translate(area.left() + 2, plot.center().y());
  p.rotate(-90);
  p.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignHCenter | Qt::AlignTop, yTitle_);
  p.restore();

  // each run of computed points is one line; a refused point breaks it
  const QColor curve = palette().color(QPalette::Highlight);
  // Widened by 4 pixels so that the 2.5-radius dots and the 2-pixel line at the plot's edge are
  // not cut.
  p.setClipRect(plot.adjusted(-4, -4, 4, 4));
  QPainterPath path;
  bool inRun = false;
  for (const auto& pt : points_) {
    if (!pt.y) {
      inRun = false;
      continue;
    }
    const QPointF at(toX(pt.x), toY(*pt.y));
    // For example, with values 1, none, 3, 4, the first point is a lone moveTo, drawn only as a
    // dot, and a line joins 3 to 4.
    if (inRun) path.lineTo(at);
    else path.moveTo(at);
    inRun = true;
  }
  p.setPen(QPen(curve, 2));
  p.drawPath(path);
  p.setBrush(curve);
  p.setPen(Qt::NoPen);
  for (const auto& pt : points_)
    if (pt.y) p.drawEllipse(QPointF(toX(pt.x), toY(*pt.y)), 2.5, 2.5);
  p.restore();
}

}  // namespace vm::ui
