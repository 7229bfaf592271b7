// The core as the browser page sees it: a few C functions over the same
// windows, steps, JSON and layout model the driver prints. Every answer is a
// JSON text (or plain text where said) that stays valid until the next call.
// The page keeps no rule of its own: it shows what these answers say and
// hands every user event back here.
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/registry.h"
#include "cli/accessible_json.h"
#include "cli/json.h"
#include "cli/layout_json.h"
#include "framework/layout.h"
#include "cli/platform.h"
#include "framework/accessible.h"
#include "framework/exact_decimal.h"
#include "framework/headless.h"
#include "framework/steps.h"
#include "framework/summary.h"
#include "framework/words.h"
#include "shell/catalogue.h"
#include "shell/main_window_model.h"
#include "shell/search.h"
#include "shell/sweep.h"

namespace {

using vm::cli::quote;

// Records what a window asks of the world, as the driver does; a failed
// reaction is told as the desktop tells it, and the window goes on.
class PageHost : public vm::HeadlessHost {
 public:
  bool fault(vm::Form& form, const std::string& event, const std::string& what) override {
    vm::HostEvent e;
    e.type = vm::HostEvent::Type::Message;
    const std::string window = form.caption().empty() ? form.name() : form.caption() + " (" + form.name() + ")";
    e.title = "ERRORE INTERNO";
    e.prompt = "Errore interno del programma nella finestra " + window + ",\ndurante: " + event + ".\n\n" + what +
               "\n\nLa finestra è rimasta com'era; il programma continua.";
    e.icon = vm::Icon::Critical;
    events.push_back(e);
    return true;
  }
};

struct Window {
  std::unique_ptr<vm::Form> form;
  PageHost host;
  vm::access::Snapshot heard;  // the results as a screen reader last heard them
};

std::vector<std::unique_ptr<Window>> windows;
vm::Regional regional = vm::Regional::italian();
vm::MainWindowModel mainWindow;
std::string answer;

Window* windowAt(int handle) {
  if (handle < 0 || handle >= static_cast<int>(windows.size())) return nullptr;
  return windows[static_cast<std::size_t>(handle)].get();
}

std::string number(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
  return buf;
}

std::string optInt(const std::optional<int>& v) { return v ? std::to_string(*v) : "null"; }

std::string colour(vm::Color c) {
  if (c == vm::kDefaultColor) return "null";
  char buf[16];
  std::snprintf(buf, sizeof buf, "\"#%06x\"", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

const char* symbolName(vm::Symbol s) {
  switch (s) {
    case vm::Symbol::Resistor: return "resistor";
    case vm::Symbol::Capacitor: return "capacitor";
    case vm::Symbol::Inductor: return "inductor";
    case vm::Symbol::Transformer: return "transformer";
    case vm::Symbol::Ground: return "ground";
    case vm::Symbol::Antenna: return "antenna";
    case vm::Symbol::Generator: return "generator";
    case vm::Symbol::Coax: return "coax";
    case vm::Symbol::Arrow: return "arrow";
    case vm::Symbol::Dimension: return "dimension";
  }
  return "resistor";
}

const char* shapeName(vm::Shape::Type t) {
  switch (t) {
    case vm::Shape::Type::Line: return "line";
    case vm::Shape::Type::Rect: return "rect";
    case vm::Shape::Type::Ellipse: return "ellipse";
    case vm::Shape::Type::Arc: return "arc";
    case vm::Shape::Type::Text: return "text";
    case vm::Shape::Type::Symbol: return "symbol";
    case vm::Shape::Type::Polyline: return "polyline";
  }
  return "line";
}

// One shape of a drawing as data, in the drawing's units; a symbol carries
// the plain shapes it is drawn with.
std::string shapeObject(const vm::Shape& s) {
  std::string out = std::string("{\"type\":") + quote(shapeName(s.type)) + ",\"x1\":" + number(s.x1) +
                    ",\"y1\":" + number(s.y1) + ",\"x2\":" + number(s.x2) + ",\"y2\":" + number(s.y2) +
                    ",\"width\":" + number(s.width) + ",\"color\":" + colour(s.color) +
                    ",\"filled\":" + (s.filled ? "true" : "false");
  if (s.dashed) out += ",\"dashed\":true";
  if (s.rotation != 0) out += ",\"rotation\":" + number(s.rotation);
  if (s.type == vm::Shape::Type::Arc) out += ",\"start\":" + number(s.start) + ",\"span\":" + number(s.span);
  if (s.type == vm::Shape::Type::Text) out += ",\"text\":" + quote(s.text);
  if (s.type == vm::Shape::Type::Symbol) {
    out += ",\"symbol\":" + quote(symbolName(s.symbol)) + ",\"parts\":[";
    const auto parts = vm::symbolParts(s);
    for (std::size_t k = 0; k < parts.size(); ++k) out += (k ? "," : "") + shapeObject(parts[k]);
    out += "]";
  }
  if (s.type == vm::Shape::Type::Polyline) {
    out += ",\"points\":[";
    for (std::size_t k = 0; k < s.points.size(); ++k) out += (k ? "," : "") + number(s.points[k]);
    out += "]";
  }
  return out + "}";
}

// A drawing of the kit as data: its size and its shapes in its own units.
std::string drawingObject(const vm::Drawing& d) {
  std::string out = "{\"width\":" + number(d.width) + ",\"height\":" + number(d.height) + ",\"shapes\":[";
  for (std::size_t i = 0; i < d.shapes.size(); ++i) out += (i ? "," : "") + shapeObject(d.shapes[i]);
  return out + "]}";
}

const char* kindName(vm::Kind k) {
  switch (k) {
    case vm::Kind::Input: return "input";
    case vm::Kind::Label: return "label";
    case vm::Kind::Button: return "button";
    case vm::Kind::Options: return "options";
    case vm::Kind::List: return "list";
    case vm::Kind::Frame: return "frame";
    case vm::Kind::Picture: return "picture";
    case vm::Kind::Drawing: return "drawing";
  }
  return "label";
}

const char* roleName(vm::Role r) {
  switch (r) {
    case vm::Role::Static: return "static";
    case vm::Role::Caption: return "caption";
    case vm::Role::Result: return "result";
  }
  return "static";
}

// What each control is, fixed for the life of the window.
std::string definitions(const vm::Form& f) {
  std::string out = "{";
  for (int id = 0; id < f.count(); ++id) {
    const auto& d = f.def(id);
    out += (id ? "," : "") + quote(f.qualifiedName(id)) + ":{\"id\":" + std::to_string(id) + ",\"kind\":" + quote(kindName(d.kind)) +
           ",\"role\":" + quote(roleName(d.role)) + ",\"firstIndex\":" + std::to_string(d.firstIndex) +
           ",\"clickable\":" + (d.clickable ? "true" : "false") + ",\"closes\":" + (d.closes ? "true" : "false") +
           ",\"computes\":" + (d.computes ? "true" : "false") + ",\"picture\":" + quote(d.picture) +
           ",\"onDrawing\":" + (d.drawing >= 0 ? quote(f.qualifiedName(d.drawing)) : std::string("null")) +
           ",\"art\":" + (d.art ? drawingObject(*d.art) : std::string("null")) + "}";
  }
  return out + "}";
}

// The window as the driver prints it, with what a screen shows besides:
// where it stands, tooltips, colours, and whether a control takes the focus.
std::string state(Window& w) {
  const vm::Form& f = *w.form;
  std::string out = vm::cli::windowObject(f, w.host.events);
  w.host.events.clear();
  out.pop_back();  // the closing brace: the page's own members follow
  const auto& g = f.geometry();
  out += ",\"modal\":" + std::string(f.modal() ? "true" : "false") + ",\"geometry\":{\"left\":" + optInt(g.left) +
         ",\"top\":" + optInt(g.top) + ",\"width\":" + optInt(g.width) + ",\"height\":" + optInt(g.height) +
         "},\"look\":{";
  for (int id = 0; id < f.count(); ++id) {
    const auto& s = f.state(id);
    const auto showing = vm::layout::showing(f, id);
    out += (id ? "," : "") + quote(f.qualifiedName(id)) + ":{\"tooltip\":" + quote(showing.tooltip) +
           (showing.cut ? ",\"cut\":" + quote(showing.text) : std::string()) +
           ",\"fore\":" + colour(s.foreColor) + ",\"back\":" + colour(s.backColor) +
           ",\"enabled\":" + (s.enabled ? "true" : "false") + ",\"shown\":" + (f.shown(id) ? "true" : "false");
    if (!s.captions.empty()) {
      out += ",\"optionTooltips\":[";
      for (std::size_t i = 0; i < s.captions.size(); ++i) out += (i ? "," : "") + quote(s.optionTooltip(i));
      out += "],\"captionColors\":[";
      for (std::size_t i = 0; i < s.captions.size(); ++i)
        out += (i ? "," : "") + colour(i < s.captionColors.size() ? s.captionColors[i] : vm::kDefaultColor);
      out += "]";
    }
    out += "}";
  }
  return out + "}}";
}

// "NAME" or "NAME(I)" and an option: the control and option it means.
std::pair<int, int> target(const vm::Form& f, const std::string& name, int option) {
  int index = -1;
  std::string base = name;
  if (!name.empty() && name.back() == ')') {
    const auto open = name.rfind('(');
    if (open != std::string::npos) {
      base = name.substr(0, open);
      index = std::atoi(name.c_str() + open + 1);
    }
  }
  int id = f.find(base, index);
  if (id < 0) id = f.find(base, -1);
  if (id >= 0 && f.def(id).kind == vm::Kind::Options && option < 0 && index >= 0) option = index;
  return {id, option};
}

// Enter: a button that has the focus is pressed, else the window's compute
// button; the focus stays where it was unless the reaction moves it.
void pressDefault(vm::Form& f) {
  int chosen = -1;
  const vm::Focus before = f.focus();
  if (before.id >= 0 && f.def(before.id).kind == vm::Kind::Button && f.takesFocus(before.id)) chosen = before.id;
  for (int id = 0; chosen < 0 && id < f.count(); ++id)
    if (f.def(id).computes && f.takesFocus(id)) chosen = id;
  if (chosen < 0) return;
  f.click(chosen);
  if (f.isOpen() && before.id != chosen && f.focus().id == chosen && f.takesFocus(before.id))
    f.focusByMouse(before.id, before.option);
}

// Escape: the window's close button, where it has one that can be pressed.
void pressClose(vm::Form& f) {
  for (int id = 0; id < f.count(); ++id)
    if (f.def(id).closes && f.takesFocus(id)) {
      f.click(id);
      return;
    }
}

const char* done(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

const char* failed(const std::string& what) { return done("{\"error\":" + quote(what) + "}"); }

}  // namespace

extern "C" {

// The regional format of a language tag ("it-IT") or locale name ("it_IT");
// false (and the format kept) for one Intl does not know.
EMSCRIPTEN_KEEPALIVE int vm_set_locale(const char* name) {
  const auto r = vm::cli::namedRegional(name);
  if (!r) return 0;
  regional = *r;
  return 1;
}

// The menu catalogue as a tree, as `velmorante-cli menu` prints it.
EMSCRIPTEN_KEEPALIVE const char* vm_menu() { return done(vm::cli::menuTree()); }

// The commands the words match, best first: [{form, mode, caption, path}].
EMSCRIPTEN_KEEPALIVE const char* vm_search(const char* words) {
  static const vm::CommandSearch index;
  std::string out = "[";
  bool first = true;
  for (const auto& h : index.find(words)) {
    out += (first ? "" : ",") + std::string("{\"form\":") + quote(h.entry->form) +
           ",\"mode\":" + quote(h.entry->mode == vm::OpenHow::Modal ? "modal" : "modeless") +
           ",\"caption\":" + quote(h.entry->caption) + ",\"path\":" + quote(h.path) +
           ",\"window\":" + quote(h.windowCaption) + "}";
    first = false;
  }
  return done(out + "]");
}

// Opens FORM (modal or not): a handle, or -1 for a form nobody knows.
EMSCRIPTEN_KEEPALIVE int vm_open(const char* name, int modal) {
  const vm::CalculatorEntry* entry = vm::findCalculator(name);
  if (!entry) return -1;
  auto w = std::make_unique<Window>();
  w->form = entry->make();
  w->host.date = vm::cli::currentDate();
  w->form->open(w->host, regional, modal != 0);
  w->heard = vm::access::snapshot(*w->form);
  windows.push_back(std::move(w));
  return static_cast<int>(windows.size()) - 1;
}

// How the catalogue opens FORM: "modal", "modeless", or "" when it does not.
EMSCRIPTEN_KEEPALIVE const char* vm_mode(const char* name) {
  const auto m = vm::catalogueMode(name);
  return done(!m ? "" : *m == vm::OpenHow::Modal ? "modal" : "modeless");
}

// Forgets a closed window.
EMSCRIPTEN_KEEPALIVE void vm_release(int handle) {
  if (windowAt(handle)) windows[static_cast<std::size_t>(handle)].reset();
}

EMSCRIPTEN_KEEPALIVE const char* vm_definitions(int handle) {
  Window* w = windowAt(handle);
  return w ? done(definitions(*w->form)) : failed("no window");
}

// The window now, with the events since the last answer.
EMSCRIPTEN_KEEPALIVE const char* vm_state(int handle) {
  Window* w = windowAt(handle);
  return w ? done(state(*w)) : failed("no window");
}

EMSCRIPTEN_KEEPALIVE const char* vm_layout(int handle) {
  Window* w = windowAt(handle);
  return w ? done(vm::cli::layoutObject(*w->form)) : failed("no window");
}

// One user event: type (text), click, pick (option: the entry), keyfocus,
// mousefocus, tab (option 1: backwards), enter, escape, close (the close
// box). Answers {"ok":bool} or {"error":...}.
EMSCRIPTEN_KEEPALIVE const char* vm_event(int handle, const char* kind, const char* name, int option,
                                          const char* text) {
  Window* w = windowAt(handle);
  if (!w || !w->form->isOpen()) return failed("no window");
  vm::Form& f = *w->form;
  const std::string k = kind, n = name;
  const std::string opt = option >= 0 ? ":" + std::to_string(option) : "";
  try {
    bool ok = true;
    if (k == "type") ok = vm::applyStep(f, n + "=" + text);
    else if (k == "click") ok = vm::applyStep(f, "click:" + n + opt);
    else if (k == "pick") ok = vm::applyStep(f, "pick:" + n + opt);
    else if (k == "keyfocus") ok = vm::applyStep(f, "focus:" + n + opt);
    else if (k == "mousefocus") {
      const auto [id, o] = target(f, n, option);
      ok = id >= 0 && f.focusByMouse(id, o);
    } else if (k == "tab") f.tab(option == 1);
    else if (k == "enter") pressDefault(f);
    else if (k == "escape") pressClose(f);
    else if (k == "close") f.close();
    else return failed("unknown event: " + k);
    return done(std::string("{\"ok\":") + (ok ? "true" : "false") + "}");
  } catch (const std::exception& e) {
    return failed(e.what());
  }
}

// What a screen reader reads of each control: {"NAME":{"name","description","role"}}.
EMSCRIPTEN_KEEPALIVE const char* vm_accessible(int handle) {
  Window* w = windowAt(handle);
  return w ? done(vm::cli::accessibleControls(*w->form)) : failed("no window");
}

// The result lines that changed since the last call, one a line (plain
// text, empty when none did): what a live region says after a computation.
EMSCRIPTEN_KEEPALIVE const char* vm_announce(int handle) {
  Window* w = windowAt(handle);
  if (!w) return done("");
  vm::access::Snapshot now = vm::access::snapshot(*w->form);
  const std::string said = vm::access::announcement(w->heard, now);
  w->heard = std::move(now);
  return done(said);
}

// A message box as an alert says it ("TITLE: prompt"), plain text.
EMSCRIPTEN_KEEPALIVE const char* vm_alert_text(const char* title, const char* prompt) {
  return done(vm::access::alertText(title, prompt));
}

// A caption colour ("#rrggbb") made readable on its background (both as
// "#rrggbb", "" for the system's), the same colour the desktop shows.
EMSCRIPTEN_KEEPALIVE const char* vm_readable_color(const char* color, const char* background,
                                                   const char* systemBackground) {
  auto parse = [](const char* c) -> vm::Color {
    if (!c || c[0] != '#') return vm::kDefaultColor;
    return static_cast<vm::Color>(std::strtoul(c + 1, nullptr, 16)) & 0xFFFFFF;
  };
  const vm::Color system = parse(systemBackground);
  const vm::Color out = vm::access::readable(parse(color), parse(background),
                                             system == vm::kDefaultColor ? 0xFFFFFF : system);
  if (out == vm::kDefaultColor) return done("");
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(out));
  return done(buf);
}

// The controls that take the focus now, in the window's tab order: ["NAME", ...].
EMSCRIPTEN_KEEPALIVE const char* vm_tab_stops(int handle) {
  Window* w = windowAt(handle);
  if (!w) return failed("no window");
  std::string out = "[";
  for (int id = 0; id < w->form->count(); ++id)
    if (w->form->takesFocus(id)) out += (out.size() > 1 ? "," : "") + quote(w->form->qualifiedName(id));
  return done(out + "]");
}

// "Copia risultati": the window as plain lines.
EMSCRIPTEN_KEEPALIVE const char* vm_results(int handle) {
  Window* w = windowAt(handle);
  return w ? done(vm::resultsText(*w->form)) : "";
}

// What a curve of the window can vary and read: its shown inputs with their
// captions and texts, and its result lines.
EMSCRIPTEN_KEEPALIVE const char* vm_curve_choices(int handle) {
  Window* w = windowAt(handle);
  if (!w) return failed("no window");
  const vm::Form& f = *w->form;
  // named in the window's words, as a copy names them
  const std::vector<vm::Words> words = vm::wordsOf(f);
  const auto captionOf = [&](int id) { return vm::asName(words[static_cast<std::size_t>(id)]); };
  std::string inputs = "[", results = "[";
  for (int id = 0; id < f.count(); ++id) {
    const auto& d = f.def(id);
    if (d.kind == vm::Kind::Input && f.shown(id)) {
      const double now = vm::readNumber(f.state(id).text);
      inputs += (inputs.size() > 1 ? "," : "") + std::string("{\"name\":") + quote(f.qualifiedName(id)) +
                ",\"caption\":" + quote(captionOf(id)) + ",\"now\":" + number(now) + "}";
    }
    if (d.kind == vm::Kind::Label && d.role == vm::Role::Result)
      results += (results.size() > 1 ? "," : "") + std::string("{\"name\":") + quote(f.qualifiedName(id)) +
                 ",\"caption\":" + quote(captionOf(id)) + "}";
  }
  return done("{\"inputs\":" + inputs + "],\"results\":" + results + "]}");
}

// The curve of one result over a range of one input, on a copy of the
// window as it is now: {"csv": "...", "points": [[x, y|null], ...]} or {"error"}.
EMSCRIPTEN_KEEPALIVE const char* vm_curve(int handle, const char* vary, double from, double to, int points,
                                          const char* result) {
  Window* w = windowAt(handle);
  if (!w) return failed("no window");
  vm::SweepRequest q;
  q.form = w->form->name();
  q.vary = vary;
  q.from = from;
  q.to = to;
  q.points = points;
  q.result = result;
  try {
    q.steps = vm::stepsOf(*w->form, q.vary);
    const auto pts = vm::sweep(q, regional, vm::cli::currentDate());
    // the CSV's head names the two as the window does
    const auto head = vm::sweepWords(q, regional, vm::cli::currentDate());
    std::string out = "{\"csv\":" + quote(vm::sweepCsv(q, pts, {head})) + ",\"points\":[";
    for (std::size_t i = 0; i < pts.size(); ++i) {
      char x[40], y[40];
      std::snprintf(x, sizeof x, "%.17g", pts[i].x);
      if (pts[i].y && std::isfinite(*pts[i].y)) std::snprintf(y, sizeof y, "%.17g", *pts[i].y);
      else std::snprintf(y, sizeof y, "null");
      out += (i ? "," : "") + std::string("[") + x + "," + y + "]";
    }
    return done(out + "]}");
  } catch (const std::exception& e) {
    return failed(e.what());
  }
}

// The main window's title: "load", "tick", "click" (stops the blink) or
// "" (only asks); answers {"color", "running", "interval"}.
EMSCRIPTEN_KEEPALIVE const char* vm_main_title(const char* what) {
  const std::string w = what;
  if (w == "load") mainWindow.load();
  else if (w == "tick") mainWindow.tick();
  else if (w == "click") mainWindow.clickTitle();
  return done("{\"color\":" + colour(mainWindow.titleColor()) +
              ",\"running\":" + (mainWindow.timerRunning() ? "true" : "false") +
              ",\"interval\":" + std::to_string(mainWindow.intervalMs()) + "}");
}

// The main window's fixed texts and size.
EMSCRIPTEN_KEEPALIVE const char* vm_main_window() {
  using M = vm::MainWindowModel;
  return done("{\"name\":" + quote(M::kName) + ",\"caption\":" + quote(M::kCaption) + ",\"title\":" +
              quote(M::kTitle) + ",\"titleTooltip\":" + quote(M::kTitleTooltip) + ",\"version\":" +
              quote(M::kVersion) + ",\"versionTooltip\":" + quote(M::kVersionTooltip) + ",\"versionColor\":" +
              colour(M::kVersionColor) + ",\"resolution\":" + quote(M::kResolution) + ",\"exitTooltip\":" +
              quote(M::kExitTooltip) + ",\"width\":" + std::to_string(M::kWidth) + ",\"height\":" +
              std::to_string(M::kHeight) + ",\"titleLeft\":" + std::to_string(M::kTitleLeft) +
              ",\"titleTop\":" + std::to_string(M::kTitleTop) + "}");
}

}  // extern "C"
