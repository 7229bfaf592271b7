#include "accessible.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "layout.h"
#include "words.h"

namespace vm::access {

namespace {

std::size_t at(int id) { return static_cast<std::size_t>(id); }

// The byte length of the UTF-8 character that starts with `c`.
std::size_t charLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

bool oneCharacter(std::string_view s) { return !s.empty() && charLength(static_cast<unsigned char>(s[0])) == s.size(); }

// The pieces of `s` between runs of `blanks` or more blanks.
std::vector<std::string_view> split(std::string_view s, std::size_t blanks) {
  std::vector<std::string_view> out;
  std::size_t start = 0, i = 0;
  while (i < s.size()) {
    if (s[i] != ' ') {
      ++i;
      continue;
    }
    std::size_t run = i;
    while (run < s.size() && s[run] == ' ') ++run;
    if (run - i >= blanks) {
      out.push_back(s.substr(start, i - start));
      start = run;
    }
    i = run;
  }
  out.push_back(s.substr(start));
  return out;
}

// The ids of the window in reading order: the lines of the window folded
// into one column, each drawing followed by its labels, then anything the
// arrangement leaves out.
std::vector<int> readingOrder(const Form& f, const layout::Layout& l) {
  std::vector<int> order;
  std::vector<bool> seen(at(f.count()), false);
  auto add = [&](int id) {
    if (id >= 0 && id < f.count() && !seen[at(id)]) {
      seen[at(id)] = true;
      order.push_back(id);
    }
  };
  for (const auto& line : l.folded) {
    add(line.control);
    for (const auto& d : l.drawings)
      if (d.control == line.control)
        for (const auto& a : d.labels) add(a.control);
  }
  for (int id = 0; id < f.count(); ++id) add(id);
  return order;
}

// Runs of blanks as one: a screen reader pauses at none of them.
std::string squeezed(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The first non-empty text of those given.
std::string firstOf(std::initializer_list<std::string> texts) {
  for (const auto& t : texts)
    if (!t.empty()) return t;
  return {};
}

// The name of a button: its text as spoken, else what its picture is for.
std::string buttonName(const Form& f, int id, const Words& w) {
  const ControlDef& d = f.def(id);
  // a picture on the close or the compute button says what it does
  return firstOf({spoken(f.state(id).text), d.closes ? "ESCI" : "", d.computes ? "CALCOLA" : "",
                  plainText(f.state(id).tooltip), asName(w), d.says});
}

// The section caption just above a picture, if any names it.
std::string sectionOf(const Form& f, int id) {
  for (int c = 0; c < f.count(); ++c)
    if (f.def(c).over == id) return spoken(f.state(c).text);
  return {};
}

Control describe(const Form& f, int id, const Words& w) {
  const ControlDef& d = f.def(id);
  const ControlState& s = f.state(id);
  Control c;
  c.id = id;
  c.key = f.qualifiedName(id);
  c.description = plainText(s.tooltip);
  switch (d.kind) {
    case Kind::Input:
    case Kind::List:
      c.role = d.kind == Kind::Input ? Role::Input : Role::List;
      c.name = firstOf({asName(w), d.says, c.description});
      break;
    case Kind::Options:
      c.role = Role::Options;
      c.name = firstOf({d.parent >= 0 ? spoken(f.state(d.parent).text) : std::string(), d.says, c.description});
      break;
    case Kind::Button:
      c.role = d.picture.empty() || !spoken(s.text).empty() ? Role::Button : Role::PictureButton;
      c.name = buttonName(f, id, w);
      c.pressable = true;
      break;
    case Kind::Frame:
      c.role = Role::Frame;
      c.name = spoken(s.text);
      break;
    case Kind::Drawing:
      // a drawing a click chooses is named by the caption above it
      c.role = d.clickable ? Role::PictureButton : Role::Drawing;
      c.name = firstOf({d.clickable ? sectionOf(f, id) : "", drawingText(f, id), c.description, "schema"});
      c.pressable = d.clickable;
      break;
    case Kind::Picture:
      c.role = d.clickable ? Role::PictureButton : Role::Picture;
      c.name = firstOf({c.description, sectionOf(f, id), d.says, asName(w)});
      if (c.name.empty() && d.clickable) c.name = "immagine";
      c.pressable = d.clickable;
      break;
    case Kind::Label:
      if (d.role == vm::Role::Result && !d.clickable) {
        c.role = access::Role::Result;
        c.name = firstOf({asName(w), d.says, plainText(s.text)});
      } else {
        c.role = d.clickable ? access::Role::Button : access::Role::Text;
        c.name = firstOf({spoken(s.text), d.says, asName(w), c.description});
        c.pressable = d.clickable;
      }
      break;
  }
  c.name = squeezed(c.name);
  c.description = squeezed(c.description);
  // a description that only repeats the name says nothing more
  if (c.description == c.name) c.description.clear();
  return c;
}

// The name a label on a drawing goes by: its words, else the name it shows
// there before a computation ("radiatore"; not a value such as "15.55 m").
std::string drawnName(const Form& f, int id, const Words& w) {
  if (!w.text.empty()) return asName(w.text);
  const std::string t = plainText(f.designState(id).text);
  if (t.empty() || (t.front() >= '0' && t.front() <= '9') || t.front() == '-') return {};
  return t;
}

// A value a computation shows: a result line, or a label on a drawing.
bool isValue(const Form& f, int id) {
  const ControlDef& d = f.def(id);
  return d.kind == Kind::Label && !d.clickable && (d.role == vm::Role::Result || d.drawing >= 0);
}

// What a screen reader says of a result line: its name and its value.
std::string resultLine(const Form& f, int id, const Words& w) {
  const std::string text = squeezed(plainText(f.state(id).text));
  if (text.empty()) return {};
  const std::string value = w.unit.empty() ? text : text + ' ' + w.unit;
  const std::string name = f.def(id).drawing >= 0 ? drawnName(f, id, w) : asName(w.text);
  if (name.empty() || name == text || (!w.shown && !bareValue(text))) return value;
  return name + ": " + value;
}

double channel(Color c, int shift) {
  const double v = static_cast<double>((c >> shift) & 0xFF) / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * channel(c, 16) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 0); }

// Each channel of `c` moved `t` of the way (0 to 1) towards `to`.
Color mix(Color c, Color to, double t) {
  Color out = 0;
  for (int shift : {16, 8, 0}) {
    const double a = (c >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    out |= static_cast<Color>(std::lround(a + (b - a) * t)) << shift;
  }
  return out;
}

}  // namespace

const char* roleName(Role r) {
  switch (r) {
    case Role::Input: return "input";
    case Role::List: return "list";
    case Role::Options: return "options";
    case Role::Option: return "option";
    case Role::Button: return "button";
    case Role::PictureButton: return "picture-button";
    case Role::Result: return "result";
    case Role::Frame: return "frame";
    case Role::Drawing: return "drawing";
    case Role::Picture: return "picture";
    case Role::Text: return "text";
  }
  return "text";
}

std::string spoken(std::string_view caption) {
  const std::string plain = plainText(caption);
  const std::vector<std::string_view> words = split(plain, 2);
  std::string out;
  bool spaced = false;
  for (const auto word : words) {
    const auto letters = split(word, 1);
    const bool oneByOne =
        letters.size() > 1 && std::all_of(letters.begin(), letters.end(), [](auto l) { return oneCharacter(l); });
    if (!oneByOne && words.size() == 1) return plain;
    spaced = spaced || oneByOne;
    if (!out.empty()) out += ' ';
    if (oneByOne)
      for (const auto l : letters) out += l;
    else
      out += word;
  }
  return spaced ? out : plain;
}

std::string drawingText(const Form& f, int drawing) {
  const layout::Layout l = layout::arrange(f);
  const std::vector<Words> words = wordsOf(f);
  std::string out;
  std::vector<int> said;
  for (const auto& d : l.drawings) {
    if (d.control != drawing) continue;
    for (const auto& a : d.labels) {
      if (std::find(said.begin(), said.end(), a.control) != said.end() || !f.shown(a.control)) continue;
      said.push_back(a.control);
      const std::string text = squeezed(plainText(f.state(a.control).text));
      const std::string name = drawnName(f, a.control, words[at(a.control)]);
      std::string part = text;
      if (!name.empty() && name != text && text.rfind(name, 0) != 0) part = text.empty() ? name : name + ' ' + text;
      if (part.empty()) continue;
      out += (out.empty() ? "" : ", ") + part;
    }
  }
  return out;
}

std::vector<Control> controls(const Form& f) {
  const std::vector<Words> words = wordsOf(f);
  const std::vector<std::vector<int>> captions = layout::captionsOf(layout::arrange(f), f.count());
  std::vector<Control> out;
  for (int id = 0; id < f.count(); ++id) {
    Control c = describe(f, id, words[at(id)]);
    c.labelledBy = captions[at(id)];
    if (c.labelledBy.empty() && f.def(id).buddy >= 0 && f.def(id).kind != Kind::Label)
      c.labelledBy = {f.def(id).buddy};
    out.push_back(c);
    const ControlDef& d = f.def(id);
    if (d.kind != Kind::Options) continue;
    const ControlState& s = f.state(id);
    for (std::size_t i = 0; i < s.captions.size(); ++i) {
      Control o;
      o.id = id;
      o.option = d.firstIndex + static_cast<int>(i);
      o.key = d.name + "(" + std::to_string(o.option) + ")";
      o.role = Role::Option;
      o.name = squeezed(firstOf({spoken(s.captions[i]), plainText(s.optionTooltip(i)), c.name}));
      o.description = squeezed(plainText(s.optionTooltip(i)));
      if (o.description == o.name) o.description.clear();
      o.labelledBy = d.parent >= 0 ? std::vector<int>{d.parent} : std::vector<int>{};
      o.pressable = true;
      out.push_back(o);
    }
  }
  return out;
}

Snapshot snapshot(const Form& f) {
  const std::vector<Words> words = wordsOf(f);
  Snapshot s;
  for (int id : readingOrder(f, layout::arrange(f))) {
    const ControlDef& d = f.def(id);
    // a static text counts too (a list writes the data of the entry chosen
    // into texts); the unit of a line goes with its line
    if (d.kind != Kind::Label || d.clickable || d.unitOf >= 0) continue;
    const bool shown = f.shown(id);
    const bool written = plainText(f.state(id).text) != plainText(f.designState(id).text);
    s.lines.push_back({id, shown ? resultLine(f, id, words[at(id)]) : std::string(), isValue(f, id), shown, written});
  }
  return s;
}

std::string announcement(const Snapshot& before, const Snapshot& after) {
  std::string out;
  for (const auto& line : after.lines) {
    if (line.text.empty()) continue;
    const auto was = std::find_if(before.lines.begin(), before.lines.end(),
                                  [&](const Snapshot::Line& b) { return b.id == line.id; });
    if (was != before.lines.end() && was->text == line.text) continue;
    // a static text is heard when its words change; coming into view, only
    // when a reaction wrote it (the data of a list's entry, not a help text)
    if (!line.value && !line.written && (was == before.lines.end() || !was->shown)) continue;
    out += (out.empty() ? "" : "\n") + line.text;
  }
  return out;
}

std::string alertText(std::string_view title, std::string_view prompt) {
  const std::string t = plainText(title), p = plainText(prompt);
  if (t.empty()) return p;
  if (p.empty()) return t;
  return t + ": " + p;
}

std::string heard(const std::vector<std::string>& alerts, const Snapshot& before, const Snapshot& after) {
  std::string out;
  for (const auto& a : alerts) out += (out.empty() ? "" : "\n") + a;
  const std::string changed = announcement(before, after);
  if (!changed.empty()) out += (out.empty() ? "" : "\n") + changed;
  return out;
}

double contrast(Color a, Color b) {
  const double la = luminance(a & 0xFFFFFF), lb = luminance(b & 0xFFFFFF);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color readable(Color color, Color background, Color systemBackground) {
  if (color == kDefaultColor) return color;
  const Color bg = (background == kDefaultColor ? systemBackground : background) & 0xFFFFFF;
  const Color fg = color & 0xFFFFFF;
  constexpr double kLeast = 4.5;
  if (contrast(fg, bg) >= kLeast) return fg;
  // towards black on a light background, towards white on a dark one: the
  // hue stays, the lightness moves just as far as it must
  const Color to = contrast(0x000000, bg) >= contrast(0xFFFFFF, bg) ? 0x000000 : 0xFFFFFF;
  for (int step = 1; step <= 50; ++step) {
    const Color c = mix(fg, to, step / 50.0);
    if (contrast(c, bg) >= kLeast) return c;
  }
  return to;
}

}  // namespace vm::access
