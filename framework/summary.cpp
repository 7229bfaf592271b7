#include "summary.h"

#include "words.h"

namespace vm {

namespace {

// "CAPTION : value" where the caption ends with its colon, "CAPTION: value" otherwise.
std::string line(const std::string& caption, const std::string& value) {
  if (caption.empty()) return value;
  return caption + (caption.back() == ':' || caption.back() == '=' ? " " : ": ") + value;
}

// A value with the unit shown after it.
std::string withUnit(const std::string& value, const Words& w) {
  return w.unit.empty() || value.empty() ? value : value + ' ' + w.unit;
}

}  // namespace

std::string resultsText(const Form& form) {
  const std::vector<Words> words = wordsOf(form);
  std::string inputs, results;
  for (int id = 0; id < form.count(); ++id) {
    if (!form.shown(id)) continue;
    const ControlDef& d = form.def(id);
    const ControlState& s = form.state(id);
    const Words& w = words[static_cast<std::size_t>(id)];
    switch (d.kind) {
      case Kind::Input:
        // an empty field says nothing
        if (!plainText(s.text).empty()) inputs += line(w.text, withUnit(plainText(s.text), w)) + '\n';
        break;
      case Kind::List:
        if (s.listIndex >= 0 && s.listIndex < static_cast<int>(s.entries.size()))
          inputs += line(w.text, plainText(s.entries[static_cast<std::size_t>(s.listIndex)])) + '\n';
        break;
      case Kind::Options: {
        const int i = s.selected - d.firstIndex;
        if (i < 0 || i >= static_cast<int>(s.captions.size())) break;
        const std::string frame = d.parent >= 0 ? plainText(form.state(d.parent).text) : std::string();
        inputs += line(frame, plainText(s.captions[static_cast<std::size_t>(i)])) + '\n';
        break;
      }
      case Kind::Label:
        if (d.role == Role::Result) {
          const std::string text = plainText(s.text);
          if (text.empty()) break;
          // the words the window shows beside a result name it; declared
          // words name a bare value, not a line that says what it is
          results += line(w.shown || bareValue(text) ? w.text : std::string(), withUnit(text, w)) + '\n';
        }
        break;
      default:
        break;
    }
  }
  std::string out = plainText(form.caption()) + '\n' + inputs;
  if (!results.empty()) out += '\n' + results;
  return out;
}

}  // namespace vm
