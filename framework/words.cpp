#include "words.h"

#include "layout.h"

namespace vm {

namespace {

bool hasLetter(std::string_view s) {
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80) return true;
  }
  return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a text is the name of one of the window's controls (a caption
// that still shows the name it was designed with names nothing).
bool isControlName(const Form& f, std::string_view text) {
  for (int id = 0; id < f.count(); ++id)
    if (f.def(id).name == text || f.qualifiedName(id) == text) return true;
  return false;
}

// Captions joined with one blank between them, runs of blanks as one.
std::string joined(const Form& f, const std::vector<int>& captions) {
  std::string out;
  for (int c : captions) {
    const std::string t = plainText(f.state(c).text);
    if (t.empty() || isControlName(f, t)) continue;
    if (!out.empty()) out += ' ';
    out += t;
  }
  std::string squeezed;
  for (char c : out)
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  return hasLetter(squeezed) ? squeezed : std::string();
}

// Folded to lower case (ASCII letters).
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The most characters of a static text that captions the result after it;
// a longer one is an explanation.
constexpr std::size_t kLongestCaption = 80;

// The static text just before a result, in the same frame and off any
// drawing, when it is nobody else's (not a unit, a hint or a section
// caption) and reads as a caption (not the decimal-point hint, not a
// paragraph).
int textBefore(const Form& f, int id) {
  const int prev = id - 1;
  if (prev < 0) return -1;
  const ControlDef& p = f.def(prev);
  const ControlDef& d = f.def(id);
  if (p.kind != Kind::Label || p.role != Role::Static || p.parent != d.parent || p.drawing >= 0 || d.drawing >= 0)
    return -1;
  if (p.unitOf >= 0 || p.over >= 0 || (p.beside >= 0 && p.beside != id)) return -1;
  const std::string text = lower(f.state(prev).text);
  if (layout::characters(text) > kLongestCaption) return -1;
  if (text.find("punto") != std::string::npos && text.find("decimal") != std::string::npos) return -1;
  return prev;
}

// The name a drawing shows where a value of the window will stand: the
// label's own design text, while it names something rather than holds a
// value ("C1", "radiatore"; not "15.55 m").
std::string nameOnDrawing(const Form& f, int id) {
  const std::string t = plainText(f.designState(id).text);
  if (t.empty() || isDigit(t.front()) || t.front() == '-' || !hasLetter(t)) return {};
  return t;
}

}  // namespace

std::string plainText(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
      continue;
    }
    out += caption[i] == '\n' || caption[i] == '\r' || caption[i] == '\t' ? ' ' : caption[i];
  }
  const auto from = out.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return out.substr(from, out.find_last_not_of(' ') - from + 1);
}

std::string asName(std::string_view words) {
  std::string out(words);
  while (!out.empty() && (out.back() == ' ' || out.back() == ':' || out.back() == '=')) out.pop_back();
  return out;
}

std::string asName(const Words& words) {
  std::string out = asName(words.text);
  if (!words.unit.empty()) out += (out.empty() ? "(" : " (") + words.unit + ")";
  return out;
}

bool bareValue(std::string_view text) {
  // a line that names its value ("µHenry : 1,38", "XL = 12") says what it is
  if (text.find_first_of(":=") != std::string_view::npos) return false;
  // the words beside the numbers: a unit is one
  int words = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    const std::string_view token = text.substr(start, i - start);
    if (!token.empty() && !isDigit(token.front()) && hasLetter(token) &&
        !(token.size() > 1 && token.front() == '-' && isDigit(token[1])))
      ++words;
  }
  return words <= 1;
}

std::vector<Words> wordsOf(const Form& form) {
  const int n = form.count();
  std::vector<Words> out(static_cast<std::size_t>(n));
  const std::vector<std::vector<int>> captions = layout::captionsOf(layout::arrange(form), n);
  // the unit shown after a field or a result
  for (int id = 0; id < n; ++id) {
    const ControlDef& d = form.def(id);
    if (d.unitOf < 0 || d.unitOf >= n || !form.state(id).visible) continue;
    std::string& unit = out[static_cast<std::size_t>(d.unitOf)].unit;
    if (unit.empty()) unit = joined(form, {id});
  }
  for (int id = 0; id < n; ++id) {
    const ControlDef& d = form.def(id);
    const bool result = d.kind == Kind::Label && d.role == Role::Result;
    if (d.kind != Kind::Input && d.kind != Kind::List && !result) {
      out[static_cast<std::size_t>(id)].unit.clear();
      continue;
    }
    Words& w = out[static_cast<std::size_t>(id)];
    // the captions the window declares for it come first, then the words
    // it declares, then what stands next to it on the screen
    std::string shown = joined(form, captions[static_cast<std::size_t>(id)]);
    if (shown.empty() && d.buddy >= 0) shown = joined(form, {d.buddy});
    if (shown.empty() && !d.says.empty()) {
      w.text = d.says;
      continue;
    }
    if (shown.empty() && result && d.drawing < 0) {
      const int before = textBefore(form, id);
      if (before >= 0) shown = joined(form, {before});
    }
    if (shown.empty() && result && d.drawing >= 0) shown = nameOnDrawing(form, id);
    w.text = std::move(shown);
    w.shown = !w.text.empty();
  }
  return out;
}

}  // namespace vm
