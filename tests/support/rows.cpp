/*
 * Plays scripted rows against calculator windows and reports every mismatch at the row's own
 * source location. A `Row` is built by chained setters that only record expectations. `play` runs
 * the row's steps on a window in-process with a `HeadlessHost`, or sends them as one `run` command
 * to the driver process when one is configured. Either way it reduces what the window shows to a
 * `Seen` and compares each recorded expectation against it. `checkStructure` adds the checks that
 * need the live in-process `Form`, so a driver run skips them.
 */
#include "support/rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "calculators/registry.h"
#include "framework/accessible.h"
#include "framework/headless.h"
#include "framework/steps.h"
#include "shell/catalogue.h"
#include "support/driver.h"
#include "support/json_value.h"
#include "support/nonsense.h"

namespace vm::test {

// `where_` is the source location every failure of the row is reported at.
Row::Row(std::string form, std::vector<std::string> steps, std::source_location where)
    : form_(std::move(form)), steps_(std::move(steps)), where_(where) {}

// All setters only record an expectation and return *this, so a row is written as one chained
// expression.
Row& Row::why(std::string s) {
  why_ = std::move(s);
  return *this;
}
Row& Row::text(std::string name, std::string expected) {
  texts_.emplace_back(std::move(name), std::move(expected));
  return *this;
}
// `shown` and `hidden` add to the same list, with true or false.
Row& Row::shown(std::vector<std::string> names) {
  for (auto& n : names) visible_.emplace_back(std::move(n), true);
  return *this;
}
Row& Row::hidden(std::vector<std::string> names) {
  for (auto& n : names) visible_.emplace_back(std::move(n), false);
  return *this;
}
Row& Row::enabled(std::vector<std::string> names) {
  for (auto& n : names) enabled_.emplace_back(std::move(n), true);
  return *this;
}
Row& Row::disabled(std::vector<std::string> names) {
  for (auto& n : names) enabled_.emplace_back(std::move(n), false);
  return *this;
}
Row& Row::selected(std::string group, int option) {
  selected_.emplace_back(std::move(group), option);
  return *this;
}
Row& Row::caption(std::string group, int option, std::string expected) {
  captions_.push_back({{std::move(group), option}, std::move(expected)});
  return *this;
}
Row& Row::entries(std::string list, std::vector<std::string> expected) {
  entries_.emplace_back(std::move(list), std::move(expected));
  return *this;
}
Row& Row::chosen(std::string list, int entry) {
  chosen_.emplace_back(std::move(list), entry);
  return *this;
}
Row& Row::message(std::string m) {
  messages_.push_back(std::move(m));
  return *this;
}
Row& Row::focus(std::string name) {
  focus_ = std::move(name);
  return *this;
}
Row& Row::effects(std::vector<std::string> expected) {
  effects_ = std::move(expected);
  return *this;
}
Row& Row::open(bool expected) {
  open_ = expected;
  return *this;
}
Row& Row::modal() {
  modal_ = true;
  return *this;
}
Row& Row::regional(const Regional& r) {
  regional_ = r;
  return *this;
}

Row& Row::title(std::string expected) {
  title_ = std::move(expected);
  return *this;
}
Row& Row::tooltip(std::string name, std::string expected) {
  tooltips_.emplace_back(std::move(name), std::move(expected));
  return *this;
}
Row& Row::placed(std::vector<std::string> names) {
  for (auto& n : names) placed_.push_back(std::move(n));
  return *this;
}
Row& Row::drawn(std::vector<std::string> names) {
  for (auto& n : names) drawn_.push_back(std::move(n));
  return *this;
}
Row& Row::pictured(std::vector<std::string> names) {
  for (auto& n : names) pictured_.push_back(std::move(n));
  return *this;
}
Row& Row::absent(std::vector<std::string> names) {
  for (auto& n : names) absent_.push_back(std::move(n));
  return *this;
}
Row& Row::unchanged(std::vector<std::string> except) {
  unchanged_ = std::move(except);
  return *this;
}
// The index of the step before which the `unchanged` snapshot is taken.
Row& Row::since(std::size_t steps) {
  since_ = steps;
  return *this;
}
Row& Row::field(std::string input, std::string caption) {
  fields_.emplace_back(std::move(input), std::move(caption));
  return *this;
}
Row& Row::geometry(int left, int top, int width, int height) {
  // A negative width or height stores none, and that side of the geometry is then not compared.
  geometry_ = Geometry{left, top, width < 0 ? std::nullopt : std::optional<int>(width),
                       height < 0 ? std::nullopt : std::optional<int>(height)};
  return *this;
}
Row& Row::on(std::string drawing, std::vector<std::string> labels) {
  on_.emplace_back(std::move(drawing), std::move(labels));
  return *this;
}
Row& Row::inside(std::string frame, std::vector<std::string> names) {
  inside_.emplace_back(std::move(frame), std::move(names));
  return *this;
}
Row& Row::captionColor(std::string group, int option, Color expected) {
  captionColors_.push_back({{std::move(group), option}, expected});
  return *this;
}
Row& Row::messagesAmong(std::vector<std::string> allowed) {
  among_ = std::move(allowed);
  return *this;
}
Row& Row::spoken(std::string name, std::string roleAndName) {
  spoken_.emplace_back(std::move(name), std::move(roleAndName));
  return *this;
}
Row& Row::announces(std::string expected) {
  announces_ = std::move(expected);
  return *this;
}
Row& Row::clean() {
  clean_ = true;
  return *this;
}

// Typing one character at a time: keys("txta", "12") gives {"txta=1", "txta=12"}; an empty text
// gives no steps.
std::vector<std::string> keys(const std::string& input, const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t n = 1; n <= text.size(); ++n) out.push_back(input + "=" + text.substr(0, n));
  return out;
}

// Concatenates two step lists; `a` is taken by value and returned with `b` appended.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

namespace {

const char* iconName(Icon i) {
  switch (i) {
    case Icon::Warning: return "warning";
    case Icon::Critical: return "critical";
    case Icon::Information: return "information";
    case Icon::None: return "none";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

std::string describe(const HostEvent& e) {
  std::ostringstream o;
  switch (e.type) {
    case HostEvent::Type::Open:
      o << "open " << e.form << (e.how == OpenHow::Modal ? " modal" : " modeless");
      // The position is printed only when the event has a left.
      if (e.left) o << ' ' << *e.left << ' ' << *e.top;
      break;
    // A missing coordinate prints as 0, the same way the JSON branch of `seenOf` turns null into
    // 0, so both paths give equal strings.
    case HostEvent::Type::Move: o << "move " << e.left.value_or(0) << ' ' << e.top.value_or(0); break;
    case HostEvent::Type::Resize: o << "resize " << e.width << ' ' << e.height; break;
    case HostEvent::Type::Print: o << "print"; break;
    case HostEvent::Type::Close: o << "close"; break;
    case HostEvent::Type::Message: o << "message " << e.prompt; break;
  }
  return o.str();
}

// The control of a form named NAME or NAME(I), or -1.
int controlNamed(const Form& f, const std::string& name) {
  // "Option1(0)" is first looked up as name "Option1" with index 0, since atoi of "0)" reads 0. A
  // name that does not end in ')', or whose indexed lookup fails, is looked up whole.
  if (!name.empty() && name.back() == ')') {
    auto open = name.rfind('(');
    if (open != std::string::npos) {
      int index = std::atoi(name.substr(open + 1).c_str());
      int id = f.find(name.substr(0, open), index);
      if (id >= 0) return id;
    }
  }
  return f.find(name);
}

// Puts each item on its own indented line under a failure message, or "(none)" when there are
// none.
std::string join(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += "\n    " + s;
  return out.empty() ? "\n    (none)" : out;
}

}  // namespace

// The checks of what only the window in-process shows: tooltips, drawings,
// pictures, frames, geometry, caption colours.
void checkStructure(const Row& row, const Form& f, const char* file, int line, const std::string& label) {
// Every failure names the row's file and line and its label, so it points at the row and not at
// this function.
#define ROW_FAIL ADD_FAILURE_AT(file, line) << label << ": "
  const Form* form = &f;
  // Reports a missing control once and returns -1, and each check below skips -1.
  auto id = [&](const std::string& name) {
    int i = controlNamed(*form, name);
    if (i < 0) ROW_FAIL << "no control " << name;
    return i;
  };
  for (const auto& [name, want] : row.tooltips_)
    if (int i = id(name); i >= 0 && form->state(i).tooltip != want)
      ROW_FAIL << name << " tooltip \"" << form->state(i).tooltip << "\", expected \"" << want << "\"";
  for (const auto& name : row.placed_) {
    int i = id(name);
    if (i < 0) continue;
    const auto& d = form->def(i);
    if (d.drawing < 0 || !form->def(d.drawing).art) {
      ROW_FAIL << name << " is not placed on a drawing";
      continue;
    }
    const auto& art = *form->def(d.drawing).art;
    // Here the anchor must be strictly inside the drawing: 0 or the full width counts as outside.
    if (!(d.anchorX > 0 && d.anchorX < art.width && d.anchorY > 0 && d.anchorY < art.height))
      ROW_FAIL << name << " sits at " << d.anchorX << "," << d.anchorY << ", outside its drawing";
  }
  for (const auto& name : row.drawn_)
    if (int i = id(name); i >= 0 && (!form->def(i).art || form->def(i).art->shapes.empty()))
      ROW_FAIL << name << " draws nothing";
  for (const auto& name : row.pictured_)
    if (int i = id(name); i >= 0 && form->def(i).picture.empty()) ROW_FAIL << name << " shows no image";
  if (row.geometry_) {
    const Geometry& g = form->geometry();
    auto show = [](const Geometry& x) {
      auto n = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("-"); };
      return n(x.left) + " " + n(x.top) + " " + n(x.width) + " " + n(x.height);
    };
    const Geometry& want = *row.geometry_;
    // Left and top are always compared; width and height only when the row gave them.
    if (g.left != want.left || g.top != want.top || (want.width && g.width != want.width) ||
        (want.height && g.height != want.height))
      ROW_FAIL << "geometry " << show(g) << ", expected " << show(*row.geometry_);
  }
  for (const auto& [what, want] : row.captionColors_) {
    int i = id(what.first);
    if (i < 0) continue;
    const auto& colors = form->state(i).captionColors;
    // Options are numbered from the control's `firstIndex`, so with firstIndex 1, option 2 is
    // colour slot 1.
    const int k = what.second - form->def(i).firstIndex;
    if (k < 0 || k >= static_cast<int>(colors.size())) ROW_FAIL << what.first << " has no option " << what.second;
    else if (colors[static_cast<std::size_t>(k)] != want)
      ROW_FAIL << what.first << "(" << what.second << ") caption colour " << std::hex
               << colors[static_cast<std::size_t>(k)] << ", expected " << want << std::dec;
  }
  // Each named label must hang on this very drawing, with its anchor within the drawing's bounds,
  // edges included.
  for (const auto& [drawing, labels] : row.on_) {
    const int art = id(drawing);
    if (art < 0) continue;
    if (!form->def(art).art) {
      ROW_FAIL << drawing << " is not a drawing";
      continue;
    }
    const Drawing& a = *form->def(art).art;
    if (a.shapes.empty()) ROW_FAIL << drawing << " draws nothing";
    for (const auto& name : labels) {
      const int i = id(name);
      if (i < 0) continue;
      const auto& d = form->def(i);
      if (d.drawing != art) ROW_FAIL << name << " is not placed on " << drawing;
      else if (d.anchorX < 0 || d.anchorX > a.width || d.anchorY < 0 || d.anchorY > a.height)
        ROW_FAIL << name << " sits at " << d.anchorX << "," << d.anchorY << ", outside " << drawing;
    }
  }
  for (const auto& [frame, names] : row.inside_) {
    // `f` is the frame's control index here; when the frame is missing, id reports it and none of
    // its names are checked.
    const int f = id(frame);
    for (const auto& name : names)
      if (int i = id(name); i >= 0 && f >= 0 && form->def(i).parent != f) ROW_FAIL << name << " is not in " << frame;
  }
#undef ROW_FAIL
}

namespace {

// What a window shows after a row's steps, wherever it ran: in-process, or
// in a driver program that printed it as JSON.
struct SeenControl {
  // The plain name lets `unchanged` exceptions cover every element of a control array at once.
  std::string name;  // the control's own name (without the index of an array element)
  std::string text;
  bool visible = true, enabled = true;
  int selected = -1, listIndex = -1;
  std::vector<std::string> captions, entries;
};

struct Seen {
  // Kept in the window's order, because the `unchanged` check pairs the snapshot with the final
  // state by position.
  std::vector<std::pair<std::string, SeenControl>> controls;  // by NAME or NAME(I), in the window's order
  std::string caption, focus;
  bool open = true;
  std::vector<std::string> messages;  // "prompt|title|icon"
  std::vector<std::string> effects;   // as describe() gives them
  // what a screen reader reads: "role|name" by NAME, NAME(I), GROUP(I)
  std::vector<std::pair<std::string, std::string>> spoken;
  std::string announced;  // after the last step

  const SeenControl* find(const std::string& name) const {
    for (const auto& [n, c] : controls)
      if (n == name) return &c;
    return nullptr;
  }
};

// Messages are kept apart from all other events, which become effects.
void addEvents(Seen& s, const std::vector<HostEvent>& events) {
  for (const auto& e : events) {
    if (e.type == HostEvent::Type::Message) s.messages.push_back(e.prompt + "|" + e.title + "|" + iconName(e.icon));
    else s.effects.push_back(describe(e));
  }
}

// Reads every control's state under its qualified name, plus the caption, the focus, whether the
// window is open, and the host's events.
Seen seenOf(const Form& form, const std::vector<HostEvent>& events) {
  Seen s;
  for (int i = 0; i < form.count(); ++i) {
    const ControlState& st = form.state(i);
    s.controls.push_back({form.qualifiedName(i),
                          SeenControl{form.def(i).name, st.text, st.visible, st.enabled, st.selected, st.listIndex,
                                      st.captions, st.entries}});
  }
  s.caption = form.caption();
  s.focus = focusName(form);
  s.open = form.isOpen();
  addEvents(s, events);
  return s;
}

// A missing array gives an empty list.
std::vector<std::string> strings(const JsonValue* v) {
  std::vector<std::string> out;
  if (v)
    for (const auto& item : v->array) out.push_back(item.string);
  return out;
}

// One object the driver printed; its events go after those of `s`.
std::optional<Seen> seenOf(const JsonValue& window, const Form& structure, Seen s) {
  // A line without any of these five keys is refused as a whole, and `play` reports it.
  const JsonValue* controls = window.get("controls");
  const JsonValue* events = window.get("events");
  if (!controls || !events || !window.get("caption") || !window.get("focus") || !window.get("open"))
    return std::nullopt;
  // Controls, caption, focus and open are replaced by this line. Events are appended to those
  // already in `s`, so each printed line is taken to carry only the events that came after the
  // line before it.
  s.controls.clear();
  for (const auto& [name, c] : controls->object) {
    SeenControl sc;
    // The in-process window maps "NAME(I)" to the control's plain name; a key it does not know is
    // used as it stands.
    const int id = controlNamed(structure, name);
    sc.name = id >= 0 ? structure.def(id).name : name;
    if (const JsonValue* t = c.get("text")) sc.text = t->string;
    if (const JsonValue* v = c.get("visible")) sc.visible = v->boolean;
    if (const JsonValue* v = c.get("enabled")) sc.enabled = v->boolean;
    // A null selection becomes -1, the value for no option selected.
    if (const JsonValue* v = c.get("selected")) sc.selected = v->isNull() ? -1 : static_cast<int>(v->number);
    if (const JsonValue* v = c.get("index")) sc.listIndex = static_cast<int>(v->number);
    sc.captions = strings(c.get("captions"));
    sc.entries = strings(c.get("entries"));
    s.controls.emplace_back(name, std::move(sc));
  }
  s.caption = window.get("caption")->string;
  s.focus = window.get("focus")->isNull() ? "" : window.get("focus")->string;
  s.open = window.get("open")->boolean;
  for (const auto& e : events->array) {
    if (const JsonValue* m = e.get("message")) {
      s.messages.push_back(m->get("prompt")->string + "|" + m->get("title")->string + "|" + m->get("icon")->string);
    } else if (const JsonValue* o = e.get("open")) {
      std::string d = "open " + o->get("form")->string + " " + o->get("how")->string;
      // The position is added only when left is not null, matching `describe`.
      if (!o->get("left")->isNull())
        d += " " + std::to_string(static_cast<int>(o->get("left")->number)) + " " +
             std::to_string(static_cast<int>(o->get("top")->number));
      s.effects.push_back(d);
    } else if (const JsonValue* mv = e.get("move")) {
      auto n = [](const JsonValue* v) { return v->isNull() ? 0 : static_cast<int>(v->number); };
      s.effects.push_back("move " + std::to_string(n(mv->get("left"))) + " " + std::to_string(n(mv->get("top"))));
    } else if (e.get("print")) {
      s.effects.push_back("print");
    } else if (e.get("close")) {
      s.effects.push_back("close");
    }
  }
  return s;
}

std::string spokenOf(const access::Control& c) { return std::string(access::roleName(c.role)) + "|" + c.name; }

// What the driver's accessible command says of the window after the same
// steps (the args of its run command, dumps aside).
bool heardThrough(DriverProcess& driver, std::vector<std::string> args, Seen& seen) {
  // Turns the run command into an accessible command with the same form and steps. Dumps are
  // dropped because only the final state is read.
  args[0] = "accessible";
  args.erase(std::remove(args.begin(), args.end(), "dump"), args.end());
  const DriverProcess::Answer a = driver.ask(args);
  // Only the first output line is parsed; a nonzero status counts as no answer.
  const auto json = a.status == 0 ? parseJson(a.out.substr(0, a.out.find('\n'))) : std::nullopt;
  const JsonValue* controls = json ? json->get("controls") : nullptr;
  const JsonValue* announced = json ? json->get("announcement") : nullptr;
  if (!controls || !announced) return false;
  for (const auto& [key, c] : controls->object) {
    const JsonValue* role = c.get("role");
    const JsonValue* name = c.get("name");
    if (role && name) seen.spoken.emplace_back(key, role->string + "|" + name->string);
  }
  seen.announced = announced->string;
  return true;
}

// The locale a driver is given for the regional format of a row, or none
// for a format no locale has.
std::optional<std::string> localeOf(const Regional& r) {
  auto same = [&r](const Regional& o) {
    // A `groupHigher` of 0 means higher groups have the same size as the first, so it is compared
    // through its effective size. This way two formats that group alike match.
    auto higher = [](const Regional& x) { return x.groupHigher > 0 ? x.groupHigher : x.groupSize; };
    return r.decimal == o.decimal && r.group == o.group && r.groupSize == o.groupSize && higher(r) == higher(o) &&
           r.decimals == o.decimals && r.minus == o.minus && r.dateOrder == o.dateOrder &&
           r.dateSeparator == o.dateSeparator;
  };
  // Only the Italian and English formats map to a locale; any other row cannot be played through a
  // driver.
  if (same(Regional::italian())) return "it_IT";
  if (same(Regional::english())) return "en_US";
  return std::nullopt;
}

}  // namespace

void play(const Row& row) {
  const char* file = row.where_.file_name();
  const int line = static_cast<int>(row.where_.line());
  const std::string label = row.form_ + (row.why_.empty() ? "" : ": " + row.why_);
#define ROW_FAIL ADD_FAILURE_AT(file, line) << label << ": "
  const CalculatorEntry* entry = findCalculator(row.form_);
  if (!entry) {
    ROW_FAIL << "no such window";
    return;
  }
  auto form = entry->make();
  HeadlessHost host;
  form->open(host, row.regional_, row.modal_);
  // Without `since`, the snapshot is taken before the last step, so `unchanged` checks what that
  // step alone did. With 4 steps it is index 3; with no steps it is 0.
  const std::size_t snapshotAt = row.since_ ? *row.since_ : (row.steps_.empty() ? 0 : row.steps_.size() - 1);
  std::optional<Seen> before;
  Seen seen;
  // the driver opens a window as its menu command does: modal or modeless
  const bool driverModal = catalogueMode(row.form_).value_or(OpenHow::Modeless) == OpenHow::Modal;
  bool effectsComparable = true;

  if (DriverProcess* driver = rowDriver()) {
    // through a driver program: what its JSON shows is checked; the rest
    // (tooltips, drawings, geometry, refusals) is the in-process run's
    const auto locale = localeOf(row.regional_);
    if (!locale) {
      ROW_FAIL << "no locale gives this regional format, so no driver can play the row";
      return;
    }
    // Effects are compared only when the driver opens the window in the same mode as the row does.
    effectsComparable = driverModal == row.modal_;
    std::vector<std::string> args = {"run", "--locale", *locale, row.form_};
    for (std::size_t n = 0; n < row.steps_.size(); ++n) {
      // A "dump" inserted just before step `snapshotAt` makes the driver print the snapshot state
      // as its own line.
      if (row.unchanged_ && n == snapshotAt) args.push_back("dump");
      const auto& raw = row.steps_[n];
      // The '!' that marks an expected refusal is stripped; a refusal can only be checked
      // in-process.
      args.push_back(!raw.empty() && raw[0] == '!' ? raw.substr(1) : raw);
    }
    // A `since` at or past the end takes the snapshot after all steps.
    if (row.unchanged_ && snapshotAt >= row.steps_.size()) args.push_back("dump");
    const DriverProcess::Answer a = driver->ask(args);
    if (a.status != 0) {
      ROW_FAIL << "the driver answered " << a.status << ": " << a.err;
      return;
    }
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < a.out.size();) {
      const auto end = a.out.find('\n', at);
      lines.push_back(a.out.substr(at, end - at));
      // Output ends with a newline, so no empty last line is made. A last line without one runs to
      // the end.
      at = end == std::string::npos ? a.out.size() : end + 1;
    }
    Seen soFar;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const auto json = parseJson(lines[k]);
      const auto next = json ? seenOf(*json, *form, soFar) : std::nullopt;
      if (!next) {
        ROW_FAIL << "the driver printed " << lines[k];
        return;
      }
      soFar = *next;
      // Every line but the last becomes `before`; with one dump there are two lines, and the first
      // is the snapshot.
      if (k + 1 < lines.size()) before = soFar;
    }
    seen = soFar;
    if ((!row.spoken_.empty() || row.announces_) && !heardThrough(*driver, args, seen)) {
      ROW_FAIL << "the driver's accessible command failed";
      return;
    }
  } else {
    access::Snapshot heardBefore = access::snapshot(*form);
    std::size_t eventsBefore = 0;
    for (std::size_t n = 0; n < row.steps_.size(); ++n) {
      const auto& raw = row.steps_[n];
      // The snapshot holds no events, since `unchanged` compares only texts and visibility.
      if (row.unchanged_ && n == snapshotAt) before = seenOf(*form, {});
      // Renewed before each step, so after the loop these hold the state just before the last
      // step. The announcement then reflects that step alone.
      heardBefore = access::snapshot(*form);
      eventsBefore = host.events.size();
      const bool refused = !raw.empty() && raw[0] == '!';
      const std::string step = refused ? raw.substr(1) : raw;
      bool taken = false;
      try {
        taken = applyStep(*form, step);
      } catch (const StepError& e) {
        ROW_FAIL << "step " << step << ": " << e.what();
        return;
      }
      // `taken == refused` means the window did the opposite of what the '!' prefix, or its
      // absence, expected.
      if (taken == refused) ROW_FAIL << "step " << step << (refused ? " was taken" : " was refused");
    }
    // `snapshotAt` was never reached, because `since` was at or past the end or there were no
    // steps, so the snapshot is the final state.
    if (row.unchanged_ && !before) before = seenOf(*form, {});
    seen = seenOf(*form, host.events);
    for (const auto& c : access::controls(*form)) seen.spoken.emplace_back(c.key, spokenOf(c));
    std::vector<std::string> alerts;
    // Only the messages raised by the last step go into the announcement.
    for (std::size_t k = eventsBefore; k < host.events.size(); ++k)
      if (host.events[k].type == HostEvent::Type::Message)
        alerts.push_back(access::alertText(host.events[k].title, host.events[k].prompt));
    seen.announced = access::heard(alerts, heardBefore, access::snapshot(*form));
    // Structure checks need the live window, so they run only on this in-process path.
    checkStructure(row, *form, file, line, label);
  }

  auto control = [&](const std::string& name) {
    const SeenControl* c = seen.find(name);
    if (!c) ROW_FAIL << "no control " << name;
    return c;
  };
  for (const auto& [name, want] : row.texts_)
    if (const auto* c = control(name); c && c->text != want)
      ROW_FAIL << name << " shows \"" << c->text << "\", expected \"" << want << "\"";
  for (const auto& [name, want] : row.visible_)
    if (const auto* c = control(name); c && c->visible != want) ROW_FAIL << name << (want ? " is hidden" : " is shown");
  for (const auto& [name, want] : row.enabled_)
    if (const auto* c = control(name); c && c->enabled != want)
      ROW_FAIL << name << (want ? " is disabled" : " is enabled");
  for (const auto& [name, want] : row.selected_)
    if (const auto* c = control(name); c && c->selected != want)
      ROW_FAIL << name << " has option " << c->selected << " selected, expected " << want;
  for (const auto& [what, want] : row.captions_) {
    const auto* c = control(what.first);
    // The in-process window gives `firstIndex` even when the captions came from the driver.
    const int i = controlNamed(*form, what.first);
    if (!c || i < 0) continue;
    const int k = what.second - form->def(i).firstIndex;
    if (k < 0 || k >= static_cast<int>(c->captions.size())) ROW_FAIL << what.first << " has no option " << what.second;
    else if (c->captions[static_cast<std::size_t>(k)] != want)
      ROW_FAIL << what.first << "(" << what.second << ") reads \"" << c->captions[static_cast<std::size_t>(k)]
               << "\", expected \"" << want << "\"";
  }
  for (const auto& [name, want] : row.entries_)
    if (const auto* c = control(name); c && c->entries != want)
      ROW_FAIL << name << " lists" << join(c->entries) << "\n  expected" << join(want);
  for (const auto& [name, want] : row.chosen_)
    if (const auto* c = control(name); c && c->listIndex != want)
      ROW_FAIL << name << " has entry " << c->listIndex << " chosen, expected " << want;
  if (row.title_ && seen.caption != *row.title_)
    ROW_FAIL << "caption \"" << seen.caption << "\", expected \"" << *row.title_ << "\"";
  for (const auto& name : row.absent_)
    if (seen.find(name)) ROW_FAIL << "the window has a control " << name;
  for (const auto& [input, want] : row.fields_) {
    const int i = controlNamed(*form, input);
    if (i < 0) {
      ROW_FAIL << "no control " << input;
      continue;
    }
    const int buddy = form->def(i).buddy;
    // The caption label is the input's buddy, looked up in what was seen under its qualified name.
    const SeenControl* b = buddy >= 0 ? seen.find(form->qualifiedName(buddy)) : nullptr;
    if (!b) ROW_FAIL << input << " has no caption label";
    else if (b->text != want) ROW_FAIL << input << " is captioned \"" << b->text << "\", expected \"" << want << "\"";
  }
  if (row.unchanged_ && before)
    for (std::size_t i = 0; i < seen.controls.size() && i < before->controls.size(); ++i) {
      const SeenControl& now = seen.controls[i].second;
      const SeenControl& was = before->controls[i].second;
      if (std::find(row.unchanged_->begin(), row.unchanged_->end(), now.name) != row.unchanged_->end()) continue;
      if (now.text != was.text) ROW_FAIL << now.name << " changed from \"" << was.text << "\" to \"" << now.text << "\"";
      if (now.visible != was.visible) ROW_FAIL << now.name << (was.visible ? " was hidden" : " was shown");
    }
  if (row.clean_)
    for (const auto& [name, c] : seen.controls)
      if (showsNonsense(c.text)) ROW_FAIL << c.name << " shows \"" << c.text << "\"";
  std::vector<std::string> wantMessages;
  for (const auto& m : row.messages_) {
    // the icon may be left out: a warning is meant
    wantMessages.push_back(std::count(m.begin(), m.end(), '|') >= 2 ? m : m + "|warning");
  }
  // With an allowed list, each message seen must be one of them, and their number and order are
  // free. Otherwise the messages must equal the expected list exactly, in order.
  if (row.among_) {
    for (const auto& m : seen.messages) {
      bool allowed = false;
      for (const auto& a : *row.among_)
        allowed = allowed || m == (std::count(a.begin(), a.end(), '|') >= 2 ? a : a + "|warning");
      if (!allowed) ROW_FAIL << "unexpected message " << m;
    }
  } else if (seen.messages != wantMessages) {
    ROW_FAIL << "messages" << join(seen.messages) << "\n  expected" << join(wantMessages);
  }
  if (row.effects_ && effectsComparable) {
    std::vector<std::string> want = *row.effects_;
    if (rowDriver())  // the driver's JSON has no resizing
      want.erase(std::remove_if(want.begin(), want.end(), [](const std::string& e) { return e.rfind("resize", 0) == 0; }),
                 want.end());
    if (seen.effects != want) ROW_FAIL << "effects" << join(seen.effects) << "\n  expected" << join(want);
  }
  for (const auto& [name, want] : row.spoken_) {
    // The first entry under that key is the one compared.
    const auto it = std::find_if(seen.spoken.begin(), seen.spoken.end(), [&](const auto& p) { return p.first == name; });
    if (it == seen.spoken.end()) ROW_FAIL << "a screen reader finds no control " << name;
    else if (it->second != want) ROW_FAIL << "a screen reader reads " << name << " as \"" << it->second << "\", expected \"" << want << "\"";
  }
  if (row.announces_ && seen.announced != *row.announces_)
    ROW_FAIL << "a screen reader hears \"" << seen.announced << "\", expected \"" << *row.announces_ << "\"";
  if (row.focus_ && seen.focus != *row.focus_)
    ROW_FAIL << "focus on \"" << seen.focus << "\", expected \"" << *row.focus_ << "\"";
  // Open is checked only when the row asked for it.
  if (row.open_ && seen.open != *row.open_) ROW_FAIL << (*row.open_ ? "window closed" : "window still open");
#undef ROW_FAIL
}

// Plays each row in order. A failing row returns early and only adds failures, so the rows after
// it still run.
void play(std::span<const Row> rows) {
  for (const auto& r : rows) play(r);
}

}  // namespace vm::test
