#pragma once
// The curve of a result over a range of an input, painted: the axes with
// their marks at round steps in the regional format, each run of computed
// points as one solid line with its points marked, a gap where the window
// refused a value. The same painting goes on screen, into a PNG and into an SVG.
#include <QString>
#include <QWidget>
#include <vector>

#include "framework/numbers.h"
#include "shell/sweep.h"

namespace vm::ui {

class CurvePlot : public QWidget {
 public:
  explicit CurvePlot(QWidget* parent = nullptr);

  // The points to draw (none: an empty plot), the axes' titles, the format of their marks.
  void setCurve(std::vector<SweepPoint> points, const QString& xTitle, const QString& yTitle, const Regional& r);
  const Axis& xAxis() const { return x_; }
  const Axis& yAxis() const { return y_; }

  // Paints the plot into `area` of any painter (the screen, an image, an SVG).
  void paint(QPainter& p, const QRect& area) const;

  QSize sizeHint() const override { return {640, 400}; }
  QSize minimumSizeHint() const override { return {360, 240}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<SweepPoint> points_;
  QString xTitle_, yTitle_;
  Axis x_, y_;
};

}  // namespace vm::ui
