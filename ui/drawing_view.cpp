/*
 * Paints a drawing from the core scaled to fit a widget, keeping its proportions and centring it,
 * and lays text labels over it. paint scales the shapes by the smaller of the two ratios and
 * paints each through paintShape. anchor ties a DrawingLabel to a control, and placeLabels(layout)
 * stores the layout's anchored boxes and maps them with that same scale and offset onto each
 * label's geometry and text pieces, shrinking fonts until the text fits its box. A resize runs the
 * placement again with the stored layout. Until a label has been given pieces, it paints as a
 * plain QLabel.
 */
#include "drawing_view.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt_util.h"

namespace vm::ui {

namespace {

// With the painter scaled by k, this becomes 11 × 72 / 96 = 8.25 points, so text grows and shrinks
// with the drawing.
constexpr double kTextSize = 11;  // drawing units

// One shape of a drawing, in the drawing's units; a symbol is painted as
// the plain shapes the core expands it into.
void paintShape(QPainter& p, const Shape& s, const QColor& ink, const QFont& font) {
  const QColor c = colourOf(s.color, ink);
  QPen pen(c, s.width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (s.dashed) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.setBrush(s.filled ? QBrush(c) : QBrush(Qt::NoBrush));
  // an ellipse or arc with turned axes is drawn about its centre
  QRectF box(s.x1, s.y1, s.x2, s.y2);
  const bool turned = (s.type == Shape::Type::Ellipse || s.type == Shape::Type::Arc) && s.rotation != 0;
  if (turned) {
    p.save();
    p.translate(box.center());
    // Negative because Qt's positive angle turns clockwise on a y-down screen.
    p.rotate(-s.rotation);
    box.moveCenter(QPointF(0, 0));
  }
  switch (s.type) {
    case Shape::Type::Line:
      p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
      break;
    case Shape::Type::Polyline: {
      QPolygonF poly;
      // The points are flat x, y pairs; an odd trailing value is ignored.
      for (std::size_t i = 0; i + 1 < s.points.size(); i += 2) poly << QPointF(s.points[i], s.points[i + 1]);
      if (s.filled) p.drawPolygon(poly);
      else p.drawPolyline(poly);
      break;
    }
    case Shape::Type::Rect:
      p.drawRect(box);
      break;
    case Shape::Type::Ellipse:
      p.drawEllipse(box);
      break;
    case Shape::Type::Arc:
      // drawArc counts in sixteenths of a degree: a start of 90 becomes 1440.
      p.drawArc(box, int(std::lround(s.start * 16)), int(std::lround(s.span * 16)));
      break;
    case Shape::Type::Text: {
      p.setFont(font);
      QFontMetricsF fm(font, p.device());
      // (x, y): the left end of the text, at its middle height
      p.drawText(QPointF(s.x1, s.y1 + (fm.ascent() - fm.descent()) / 2), QString::fromStdString(s.text));
      break;
    }
    case Shape::Type::Symbol:
      // The parts are painted under the current transform, with the same ink and font.
      for (const Shape& part : symbolParts(s)) paintShape(p, part, ink, font);
      break;
  }
  if (turned) p.restore();
}

}  // namespace

void DrawingLabel::setPieces(std::vector<Piece> pieces) {
  pieces_ = std::move(pieces);
  // From here on, paintEvent and sizeHint use the pieces instead of QLabel's own behaviour.
  placed_ = true;
  update();
}

// Once placed, the hint is the size placeLabels gave, so layouts do not pull the label away from
// it.
QSize DrawingLabel::sizeHint() const { return placed_ ? size() : QLabel::sizeHint(); }

void DrawingLabel::paintEvent(QPaintEvent* e) {
  if (!placed_) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  for (const auto& piece : pieces_) {
    // A blank piece gets neither a background fill nor text.
    if (piece.text.trimmed().isEmpty()) continue;
    // Only the text's ink rectangle is filled, hiding the strokes under the letters but not the
    // rest of the box.
    if (opaque_) p.fillRect(piece.ink, palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    p.setFont(piece.font);
    p.drawText(piece.box, int(piece.align), piece.text);
  }
}

DrawingView::DrawingView(std::shared_ptr<const Drawing> drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void DrawingView::anchor(int control, DrawingLabel* label) {
  // Reparented so that its geometry is in the view's coordinates; anchoring the same control again
  // replaces its entry.
  label->setParent(this);
  labels_[control] = label;
}

std::vector<QLabel*> DrawingView::labels() const {
  std::vector<QLabel*> out;
  for (const auto& [control, label] : labels_) out.push_back(label);
  return out;
}

QSize DrawingView::sizeHint() const {
  // Rounded up, so a drawing 100.2 wide asks for 101 pixels.
  return QSize(int(std::ceil(drawing_->width)), int(std::ceil(drawing_->height)));
}

// The view is never laid out smaller than the drawing's natural size.
QSize DrawingView::minimumSizeHint() const { return sizeHint(); }

QRectF DrawingView::target() const {
  return QRectF(rect());
}

void DrawingView::placeLabels(const layout::DrawingLayout& placed) {
  placed_ = placed;
  placeLabels();
}

void DrawingView::placeLabels() {
  // A drawing with no area leaves the labels as they were.
  if (drawing_->width <= 0 || drawing_->height <= 0) return;
  const QRectF t = target();
  // The same scale and centring as paint, so labels land on the strokes: a 300×100 view and a
  // 200×100 drawing give k 1, ox 50, oy 0.
  const double k = std::min(t.width() / drawing_->width, t.height() / drawing_->height);
  const double ox = t.x() + (t.width() - drawing_->width * k) / 2;
  const double oy = t.y() + (t.height() - drawing_->height * k) / 2;
  // Points per pixel: 0.75 at 96 dpi, so textSize 11 at k 1 gives 8.25 points, matching paint.
  const double points = 72.0 / std::max(1, logicalDpiY());
  for (const auto& [control, label] : labels_) {
    struct Box {
      QRectF at;
      const layout::Anchored* a;
    };
    std::vector<Box> boxes;
    for (const auto& a : placed_.labels)
      if (a.control == control)
        boxes.push_back({QRectF(ox + a.left * k, oy + a.top * k, a.width * k, a.height * k), &a});
    // A control with no anchored box in the layout keeps its earlier geometry and pieces.
    if (boxes.empty()) continue;
    // The label spans the union of all of its control's boxes.
    double left = boxes[0].at.left(), top = boxes[0].at.top();
    double right = boxes[0].at.right(), bottom = boxes[0].at.bottom();
    for (const auto& b : boxes) {
      left = std::min(left, b.at.left());
      top = std::min(top, b.at.top());
      right = std::max(right, b.at.right());
      bottom = std::max(bottom, b.at.bottom());
    }
    // (a box rounded to whole pixels, not widened to them: it stays clear of the strokes beside it)
    const auto pixels = [](const QRectF& r) {
      // For example, left 10.4 and right 30.6 give pixels 10 to 30 inclusive, 21 wide.
      return QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                   QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
    };
    // Clipped to the view, so the label never reaches outside it.
    const QRect whole = pixels(QRectF(QPointF(left, top), QPointF(right, bottom))).intersected(rect());
    const QPoint origin = whole.topLeft();
    std::vector<DrawingLabel::Piece> pieces;
    for (const auto& b : boxes) {
      DrawingLabel::Piece piece;
      piece.text = QString::fromStdString(b.a->text);
      // Each piece's box is in the label's own coordinates.
      piece.box = pixels(b.at).translated(-origin);
      const double room = piece.box.width() - 1.0;  // (a text's ink may reach a pixel past its advance)
      piece.font = font();
      piece.font.setPointSizeF(b.a->textSize * k * points);
      // the model's estimate of a text's width errs wide; where the real font
      // is wider still, the text is written smaller to keep inside its box
      const QFontMetricsF fm(piece.font, label);
      const QStringList lines = piece.text.split(QLatin1Char('\n'));
      double widest = 0;
      for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
      double shrink = 1;
      // For example, widest 120 and room 99 give shrink 0.825, applied below with 2% to spare.
      if (widest > room && widest > 0) shrink = std::max(room, 1.0) / widest;
      const double tall = fm.height() * double(lines.size());
      // The lines' total height may also shrink the font, allowing one pixel of slack.
      if (tall > b.at.height() + 1 && tall > 0) shrink = std::min(shrink, b.at.height() / tall);
      if (shrink < 1) piece.font.setPointSizeF(piece.font.pointSizeF() * shrink * 0.98);
      // sizes are honoured to a pixel or so: measured as drawn, smaller until it fits
      for (int tries = 0; tries < 4 && piece.font.pointSizeF() > 1; ++tries) {
        const int need = QFontMetrics(piece.font, label)
                             .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, piece.text)
                             .width();
        if (need <= piece.box.width()) break;
        piece.font.setPointSizeF(piece.font.pointSizeF() * std::max(room, 1.0) / need);
      }
      const layout::Side side = b.a->side;
      // Text on the right side starts at its left edge, text on the left ends at its right edge,
      // and any other side is centred.
      piece.align = Qt::AlignVCenter | (side == layout::Side::Right  ? Qt::AlignLeft
                                        : side == layout::Side::Left ? Qt::AlignRight
                                                                     : Qt::AlignHCenter);
      // The ink rectangle, clipped to the box, is all that an opaque label fills.
      piece.ink = QFontMetrics(piece.font, label)
                      .boundingRect(piece.box, int(piece.align), piece.text)
                      .intersected(piece.box);
      pieces.push_back(std::move(piece));
    }
    // The label's own font becomes the first piece's and is set only when it differs.
    if (label->font() != pieces[0].font) label->setFont(pieces[0].font);
    label->setGeometry(whole);
    label->setPieces(std::move(pieces));
  }
}

// A resize re-places the labels with the stored layout, since k and the offsets change with the
// view's size.
void DrawingView::resizeEvent(QResizeEvent*) { placeLabels(); }

void DrawingView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint(p, *drawing_, target(), palette().color(QPalette::WindowText));
}

void DrawingView::paint(QPainter& p, const Drawing& d, const QRectF& t, const QColor& ink) {
  if (d.width <= 0 || d.height <= 0) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double k = std::min(t.width() / d.width, t.height() / d.height);
  p.translate(t.x() + (t.width() - d.width * k) / 2, t.y() + (t.height() - d.height * k) / 2);
  p.scale(k, k);
  QFont font = p.font();
  font.setPointSizeF(kTextSize * 72.0 / 96.0);
  for (const auto& s : d.shapes) paintShape(p, s, ink, font);
  p.restore();
}

}  // namespace vm::ui
