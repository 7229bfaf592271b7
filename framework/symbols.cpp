// The standard symbols of the drawings, expanded into plain shapes once for
// every renderer.
#include <algorithm>
#include <cmath>

#include "drawing.h"

namespace vm {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A symbol's own frame: its first point is the origin, its second lies on
// the positive x axis (y grows downwards, as on the drawing), and `scale`
// drawing units make one unit of the frame.
class Frame {
 public:
  Frame(const Shape& s, double cos, double sin, double scale) : s_(s), c_(cos * scale), n_(sin * scale), k_(scale) {}

  std::vector<Shape> parts;

  void line(double x1, double y1, double x2, double y2) {
    Shape p = part(Shape::Type::Line);
    at(x1, y1, p.x1, p.y1);
    at(x2, y2, p.x2, p.y2);
    parts.push_back(std::move(p));
  }
  void polyline(const std::vector<double>& xy, bool filled = false) {
    Shape p = part(Shape::Type::Polyline);
    p.filled = filled;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
      double x = 0, y = 0;
      at(xy[i], xy[i + 1], x, y);
      p.points.insert(p.points.end(), {x, y});
    }
    parts.push_back(std::move(p));
  }
  void ellipse(double cx, double cy, double rx, double ry) { oval(Shape::Type::Ellipse, cx, cy, rx, ry, 0, 0); }
  void arc(double cx, double cy, double rx, double ry, double start, double span) {
    oval(Shape::Type::Arc, cx, cy, rx, ry, start, span);
  }
  // A filled arrow head with its tip at (x, y), pointing along `dir` (+1 or -1 on the x axis).
  void arrowHead(double x, double dir, double size) {
    const double back = size * std::cos(25 * kPi / 180), side = size * std::sin(25 * kPi / 180);
    polyline({x, 0, x - dir * back, side, x - dir * back, -side}, true);
  }
  // A coil of `turns` half-ellipses from x0 to x1 along the line y, bulging
  // to negative y (`up`) or to positive y.
  void turns(double x0, double x1, double y, double h, int turns, bool up) {
    const double w = (x1 - x0) / turns;
    for (int i = 0; i < turns; ++i) arc(x0 + (i + 0.5) * w, y, w / 2, h, 180, up ? -180 : 180);
  }

 private:
  const Shape& s_;
  double c_, n_, k_;

  void at(double x, double y, double& ox, double& oy) const {
    ox = s_.x1 + x * c_ - y * n_;
    oy = s_.y1 + x * n_ + y * c_;
  }
  Shape part(Shape::Type t) const {
    Shape p;
    p.type = t;
    p.width = s_.width * k_;
    p.color = s_.color;
    return p;
  }
  void oval(Shape::Type t, double cx, double cy, double rx, double ry, double start, double span) {
    Shape p = part(t);
    double x = 0, y = 0;
    at(cx, cy, x, y);
    p.x1 = x - rx * k_;
    p.y1 = y - ry * k_;
    p.x2 = 2 * rx * k_;
    p.y2 = 2 * ry * k_;
    p.start = start;
    p.span = span;
    p.rotation = -std::atan2(n_, c_) * 180 / kPi;
    parts.push_back(std::move(p));
  }
};

// Ground and antenna stand upright at the first point, sized by the
// distance to the second (a whole sign when it is zero).
std::vector<Shape> upright(const Shape& s, double len) {
  const bool ground = s.symbol == Symbol::Ground;
  Frame f(s, 1, 0, len > 0 ? len / (ground ? 12 : 20) : 1);
  if (ground) {
    f.line(0, 0, 0, 6);
    f.line(-9, 6, 9, 6);
    f.line(-6, 9, 6, 9);
    f.line(-3, 12, 3, 12);
  } else {
    f.line(0, 0, 0, -20);
    f.line(0, -8, -8, -20);
    f.line(0, -8, 8, -20);
    f.line(-8, -20, 8, -20);
  }
  return std::move(f.parts);
}

}  // namespace

std::vector<Shape> symbolParts(const Shape& s) {
  if (s.type != Shape::Type::Symbol) return {};
  const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  if (s.symbol == Symbol::Ground || s.symbol == Symbol::Antenna) return upright(s, len);
  if (len <= 0) return {};
  Frame f(s, (s.x2 - s.x1) / len, (s.y2 - s.y1) / len, 1);
  const double mid = len / 2;
  switch (s.symbol) {
    case Symbol::Resistor: {
      const double body = std::min(len * 0.6, 40.0), h = std::min(len * 0.12, 6.0);
      const double x0 = mid - body / 2, x1 = mid + body / 2;
      constexpr int teeth = 6;
      f.line(0, 0, x0, 0);
      f.line(x1, 0, len, 0);
      std::vector<double> zig{x0, 0};
      for (int i = 0; i < teeth; ++i) zig.insert(zig.end(), {x0 + body * (i + 0.5) / teeth, i % 2 ? h : -h});
      zig.insert(zig.end(), {x1, 0});
      f.polyline(zig);
      break;
    }
    case Symbol::Capacitor: {
      const double gap = std::min(len * 0.1, 5.0), h = std::min(len * 0.35, 12.0);
      f.line(0, 0, mid - gap, 0);
      f.line(mid + gap, 0, len, 0);
      f.line(mid - gap, -h, mid - gap, h);
      f.line(mid + gap, -h, mid + gap, h);
      break;
    }
    case Symbol::Inductor: {
      const double body = std::min(len * 0.75, 60.0), h = std::min(body / 8, 6.0);
      const double x0 = mid - body / 2, x1 = mid + body / 2;
      f.line(0, 0, x0, 0);
      f.line(x1, 0, len, 0);
      f.turns(x0, x1, 0, h, 4, true);
      break;
    }
    case Symbol::Transformer: {
      // two windings facing each other across a core of two lines
      const double body = len * 0.8, h = std::min(body / 8, 6.0);
      const double x0 = mid - body / 2, x1 = mid + body / 2, off = std::max(h * 2, 6.0);
      f.turns(x0, x1, -off, h, 4, true);
      f.turns(x0, x1, off, h, 4, false);
      f.line(x0, -1.5, x1, -1.5);
      f.line(x0, 1.5, x1, 1.5);
      break;
    }
    case Symbol::Generator: {
      const double r = std::min(len / 2, 14.0);
      f.line(0, 0, mid - r, 0);
      f.line(mid + r, 0, len, 0);
      f.ellipse(mid, 0, r, r);
      // the wave stays upright, whichever way the generator runs
      Frame level(s, 1, 0, 1);
      const double cx = (s.x2 - s.x1) / 2, cy = (s.y2 - s.y1) / 2, w = r * 1.2;
      constexpr int steps = 24;
      std::vector<double> wave;
      for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        wave.insert(wave.end(), {cx - w / 2 + w * t, cy - r * 0.4 * std::sin(2 * kPi * t)});
      }
      level.polyline(wave);
      f.parts.push_back(std::move(level.parts.front()));
      break;
    }
    case Symbol::Coax: {
      const double h = std::min(len * 0.15, 5.0);
      f.line(0, -h, len, -h);
      f.line(0, h, len, h);
      f.ellipse(0, 0, h / 2.5, h);
      f.ellipse(len, 0, h / 2.5, h);
      f.line(0, 0, len, 0);
      f.parts.back().dashed = true;
      break;
    }
    case Symbol::Arrow:
      f.line(0, 0, len, 0);
      f.arrowHead(len, 1, std::min(len * 0.3, 7.0));
      break;
    case Symbol::Dimension: {
      const double head = std::min(len * 0.25, 7.0);
      f.line(0, 0, len, 0);
      f.arrowHead(len, 1, head);
      f.arrowHead(0, -1, head);
      break;
    }
    case Symbol::Ground:
    case Symbol::Antenna:
      break;
  }
  return std::move(f.parts);
}

}  // namespace vm
