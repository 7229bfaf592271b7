/*
 * Turns a form's arrangement into one JSON object. layoutObject calls layout::arrange once and
 * writes the form's name, caption and size, then its boxes with their items, its drawings with
 * their labels, and its folded lines, in a fixed key order. Control ids become quoted qualified
 * names, and a negative id or index becomes null. Drawing lengths pass through number, so they
 * come out rounded to hundredths with no trailing zeros.
 */
#include "layout_json.h"

#include <cmath>
#include <cstdio>

#include "framework/layout.h"
#include "json.h"

namespace vm::cli {
namespace {

// A length in drawing units: whole where it is whole, else to hundredths.
std::string number(double x) {
  // Rounds to hundredths first, so the whole-number test below sees the printed value: 3.14159
  // gives 3.14, and 6.999 gives 7.
  const double r = std::round(x * 100) / 100;
  char buf[32];
  // A rounded negative zero (for example from -0.001) is printed as 0, never as -0.
  if (r == std::floor(r)) std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  else std::snprintf(buf, sizeof buf, "%.2f", r);
  std::string s = buf;
  // Trims only a text that has a decimal point, so "10" keeps its zero. After %.2f the value is
  // not whole, so trimming stops at a non-zero digit: 2.50 becomes 2.5.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
  }
  return s;
}

// A negative id means no control and gives JSON null.
std::string nameOrNull(const Form& f, int id) { return id >= 0 ? quote(f.qualifiedName(id)) : "null"; }
// A negative index gives null, the same way as a negative id.
std::string indexOrNull(int i) { return i >= 0 ? std::to_string(i) : "null"; }
std::string boolean(bool b) { return b ? "true" : "false"; }

// Builds a JSON array of qualified names; an empty list gives [].
std::string names(const Form& f, const std::vector<int>& ids) {
  std::string out = "[";
  // A comma goes before each name but the first.
  for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + quote(f.qualifiedName(ids[i]));
  return out + "]";
}

// One item of a box, with every field written, including zero spans and false flags.
std::string itemObject(const Form& f, const layout::Item& it) {
  return std::string("{\"role\":") + quote(layout::roleName(it.role)) + ",\"control\":" + nameOrNull(f, it.control) +
         ",\"box\":" + indexOrNull(it.box) + ",\"row\":" + std::to_string(it.row) +
         ",\"column\":" + std::to_string(it.column) + ",\"rowSpan\":" + std::to_string(it.rowSpan) +
         ",\"columnSpan\":" + std::to_string(it.columnSpan) + ",\"align\":" + quote(layout::alignName(it.align)) +
         ",\"wraps\":" + boolean(it.wraps) + ",\"keepsRoom\":" + boolean(it.keepsRoom) +
         ",\"minChars\":" + std::to_string(it.minChars) + ",\"visibleEntries\":" + std::to_string(it.visibleEntries) +
         ",\"labelledBy\":" + names(f, it.labelledBy) + "}";
}

}  // namespace

std::string layoutObject(const Form& f) {
  const layout::Layout l = layout::arrange(f);
  std::string out = "{\"form\":" + quote(f.name()) + ",\"caption\":" + quote(f.caption()) + ",\"size\":";
  // The size is written only when both the width and the height are known; if either is missing it
  // is null.
  out += l.width && l.height
             ? "{\"width\":" + std::to_string(*l.width) + ",\"height\":" + std::to_string(*l.height) + "}"
             : std::string("null");
  out += ",\"boxes\":[";
  // Each box lists its items inside its own object.
  for (std::size_t b = 0; b < l.boxes.size(); ++b) {
    const auto& box = l.boxes[b];
    if (b) out += ',';
    out += "{\"kind\":" + quote(layout::boxKindName(box.kind)) + ",\"frame\":" + nameOrNull(f, box.control) +
           ",\"rows\":" + std::to_string(box.rows) + ",\"columns\":" + std::to_string(box.columns) +
           ",\"stretch\":" + indexOrNull(box.stretchColumn) + ",\"items\":[";
    for (std::size_t i = 0; i < box.items.size(); ++i) out += (i ? "," : "") + itemObject(f, box.items[i]);
    out += "]}";
  }
  out += "],\"drawings\":[";
  for (std::size_t d = 0; d < l.drawings.size(); ++d) {
    const auto& dl = l.drawings[d];
    if (d) out += ',';
    // The drawing's textSize is the shared layout::kTextSize, while each label below carries its
    // own textSize.
    out += "{\"control\":" + nameOrNull(f, dl.control) + ",\"width\":" + number(dl.width) +
           ",\"height\":" + number(dl.height) + ",\"textSize\":" + number(layout::kTextSize) + ",\"labels\":[";
    for (std::size_t i = 0; i < dl.labels.size(); ++i) {
      const auto& a = dl.labels[i];
      if (i) out += ',';
      out += "{\"control\":" + nameOrNull(f, a.control) + ",\"piece\":" + indexOrNull(a.piece) +
             ",\"text\":" + quote(a.text) + ",\"textSize\":" + number(a.textSize) + ",\"anchor\":{\"x\":" + number(a.anchorX) + ",\"y\":" + number(a.anchorY) +
             "},\"left\":" + number(a.left) + ",\"top\":" + number(a.top) + ",\"width\":" + number(a.width) +
             ",\"height\":" + number(a.height) + ",\"side\":" + quote(layout::sideName(a.side)) + "}";
    }
    out += "]}";
  }
  // The folded lines are the window's lines in one column, each with its frame and box, or null.
  out += "],\"folded\":[";
  for (std::size_t i = 0; i < l.folded.size(); ++i) {
    const auto& line = l.folded[i];
    if (i) out += ',';
    out += "{\"control\":" + nameOrNull(f, line.control) + ",\"role\":" + quote(layout::roleName(line.role)) +
           ",\"frame\":" + nameOrNull(f, line.frame) + ",\"box\":" + indexOrNull(line.box) + "}";
  }
  return out + "]}";
}

}  // namespace vm::cli
