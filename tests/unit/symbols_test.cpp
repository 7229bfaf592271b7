// The standard symbols expanded into plain shapes: the same symbol between
// two points, turned any way, reaches the same stretch along and across the
// segment joining them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/drawing.h"

namespace vm {
namespace {

// Degrees are turned into radians with it, for arc angles, ellipse rotations and the arrowhead's
// spread.
constexpr double kPi = 3.14159265358979323846;

// Points along a part's strokes: ends and corners, and arcs every degree.
std::vector<std::pair<double, double>> traced(const Shape& s) {
  // Each Shape kind gives its own points, and the extent of a symbol is then taken over every
  // point of every part.
  std::vector<std::pair<double, double>> out;
  switch (s.type) {
    case Shape::Type::Line: return {{s.x1, s.y1}, {s.x2, s.y2}};
    case Shape::Type::Polyline:
      // The points are flat x, y pairs, so an odd value left at the end is dropped.
      for (std::size_t i = 0; i + 1 < s.points.size(); i += 2) out.emplace_back(s.points[i], s.points[i + 1]);
      return out;
    case Shape::Type::Ellipse:
    case Shape::Type::Arc: {
      // An ellipse is walked as a full turn; an arc is walked over its own span, in 361 points
      // from its start.
      const double span = s.type == Shape::Type::Ellipse ? 360 : s.span, turn = s.rotation * kPi / 180;
      // x1, y1 is the box's corner and x2, y2 its width and height, so the centre lies half of
      // each away.
      const double cx = s.x1 + s.x2 / 2, cy = s.y1 + s.y2 / 2;
      for (int i = 0; i <= 360; ++i) {
        const double t = (s.start + span * i / 360) * kPi / 180;
        // Angles run counterclockwise on screen, so the sine is negated because y grows downward.
        const double u = s.x2 / 2 * std::cos(t), v = -s.y2 / 2 * std::sin(t);  // on its own axes, y down
        out.emplace_back(cx + u * std::cos(turn) + v * std::sin(turn), cy - u * std::sin(turn) + v * std::cos(turn));
      }
      return out;
    }
    // Kinds without strokes add no points, so they never widen the measured extent.
    default: return out;
  }
}

// One symbol between two points, with the part count, extent and pen width it must give.
struct Case {
  Symbol symbol;
  double x1, y1, x2, y2;
  std::size_t parts;
  double along0, along1, across0, across1;  // the extent in the frame of the two points, y down
  double pen;
};

TEST(Symbols, PartsSpanTheSegmentBetweenTheirPointsWhicheverWayItRuns) {
  // The arrowhead's half-width: a side 7 long at 25 degrees off the shaft reaches 7 sin 25, about
  // 2.96, across.
  const double head = 7 * std::sin(25 * kPi / 180);
  const Case cases[] = {
      {Symbol::Resistor, 0, 0, 100, 0, 3, 0, 100, -6, 6, 1},
      {Symbol::Resistor, 10, 10, 10, 110, 3, 0, 100, -6, 6, 1},
      {Symbol::Resistor, 5, 5, 5 + 100 * std::cos(0.5), 5 + 100 * std::sin(0.5), 3, 0, 100, -6, 6, 1},
      {Symbol::Resistor, 5, 5, 5, 5, 0, 0, 0, 0, 0, 1},
      {Symbol::Capacitor, 0, 0, 20, 0, 4, 0, 20, -7, 7, 1},
      {Symbol::Inductor, 40, 100, 40, 20, 6, 0, 80, -6, 0, 1},
      {Symbol::Inductor, 0, 0, 80 * std::cos(2.0), 80 * std::sin(2.0), 6, 0, 80, -6, 0, 1},
      {Symbol::Transformer, 0, 0, 50 / std::sqrt(2), 50 / std::sqrt(2), 10, 5, 45, -15, 15, 1},
      {Symbol::Generator, 60, 30, 0, 30, 4, 0, 60, -14, 14, 1},
      {Symbol::Coax, 0, 0, 40 * std::cos(2.1), 40 * std::sin(2.1), 5, -2, 42, -5, 5, 1},
      {Symbol::Arrow, 0, 0, 0, 30, 2, 0, 30, -head, head, 1},
      {Symbol::Dimension, 30, 0, 0, 0, 3, 0, 30, -head, head, 1},
      {Symbol::Ground, 5, 5, 5, 29, 4, 0, 24, -18, 18, 2},
      {Symbol::Antenna, 0, 0, 0, -40, 4, 0, 40, -16, 16, 2},
  };
  for (const Case& c : cases) {
    Drawing d;
    d.symbol(c.symbol, c.x1, c.y1, c.x2, c.y2).color(0x123456);
    const auto parts = symbolParts(d.shapes.back());
    SCOPED_TRACE(testing::Message() << "symbol " << int(c.symbol) << " to " << c.x2 << "," << c.y2);
    ASSERT_EQ(parts.size(), c.parts);
    // A zero-length symbol gives no parts, and skipping it keeps len from dividing by zero on the
    // next line.
    if (parts.empty()) continue;
    const double len = std::hypot(c.x2 - c.x1, c.y2 - c.y1), ux = (c.x2 - c.x1) / len, uy = (c.y2 - c.y1) / len;
    // The bounds start inverted so that the first traced point sets all four.
    double along0 = 1e9, along1 = -1e9, across0 = 1e9, across1 = -1e9;
    for (const Shape& p : parts) {
      EXPECT_EQ(p.color, 0x123456u);
      EXPECT_DOUBLE_EQ(p.width, c.pen);
      for (const auto& [x, y] : traced(p)) {
        // Along is the projection on the unit direction; across is positive to the right of it
        // with y down. For 0,0 to 0,30, point (3,10) gives along 10, across -3.
        const double along = (x - c.x1) * ux + (y - c.y1) * uy, across = (y - c.y1) * ux - (x - c.x1) * uy;
        along0 = std::min(along0, along), along1 = std::max(along1, along);
        across0 = std::min(across0, across), across1 = std::max(across1, across);
      }
    }
    EXPECT_NEAR(along0, c.along0, 1e-6);
    EXPECT_NEAR(along1, c.along1, 1e-6);
    EXPECT_NEAR(across0, c.across0, 1e-6);
    EXPECT_NEAR(across1, c.across1, 1e-6);
  }
  // A plain line is not a symbol and expands into nothing.
  EXPECT_TRUE(symbolParts(Drawing().line(0, 0, 1, 1).shapes.back()).empty());
}

}  // namespace
}  // namespace vm
