// velmorante-cli: drives any window without a screen.
//   velmorante-cli list
//   velmorante-cli menu
//   velmorante-cli run [--locale NAME] FORM [STEP...]
//   velmorante-cli search WORDS...
//   velmorante-cli sweep [--locale NAME] FORM --vary NAME=FROM:TO:POINTS --result NAME [--words] [STEP...]
//   velmorante-cli layout [--locale NAME] FORM [STEP...]
//   velmorante-cli accessible [--locale NAME] FORM [STEP...]
//   velmorante-cli batch    (one command a line, as a JSON array of its arguments)
// The system it runs on (QtCore natively, Intl under node) answers through
// platform.h; everything else is this one program.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessible_json.h"
#include "calculators/registry.h"
#include "framework/accessible.h"
#include "framework/exact_decimal.h"
#include "framework/headless.h"
#include "framework/steps.h"
#include "json.h"
#include "layout_json.h"
#include "platform.h"
#include "shell/catalogue.h"
#include "shell/search.h"
#include "shell/sweep.h"

namespace {

using vm::Form;

struct Failure {
  std::string what;
};

// The arguments of one command, argv[0] included.
using Args = std::vector<std::string>;

void runStep(Form& f, vm::HeadlessHost& host, const std::string& step, std::string& out) {
  if (step == "dump") {
    out += vm::cli::windowObject(f, host.events) + "\n";
    host.events.clear();
    return;
  }
  vm::applyStep(f, step);
}

// The regional format of the locale the command line names at args[i]
// (--locale NAME or --locale=NAME), else the environment's; i moves past it.
vm::Regional localeOption(const Args& args, std::size_t& i) {
  std::optional<std::string> localeName;
  if (i < args.size() && args[i] == "--locale") {
    if (i + 1 >= args.size()) throw Failure{"--locale needs a name"};
    localeName = args[i + 1];
    i += 2;
  } else if (i < args.size() && args[i].rfind("--locale=", 0) == 0) {
    localeName = args[i].substr(9);
    ++i;
  }
  if (!localeName) return vm::cli::environmentRegional();
  auto named = vm::cli::namedRegional(*localeName);
  if (!named) throw Failure{"unknown locale: " + *localeName};
  return *named;
}

// Today, or the day VELMORANTE_TODAY names (YYYY-MM-DD), for output that
// does not change with the calendar.
vm::Date today() {
  if (const auto fixed = vm::cli::environment("VELMORANTE_TODAY")) {
    int y = 0, m = 0, d = 0;
    char dash1 = 0, dash2 = 0, rest = 0;
    if (std::sscanf(fixed->c_str(), "%4d%c%2d%c%2d%c", &y, &dash1, &m, &dash2, &d, &rest) == 5 && dash1 == '-' &&
        dash2 == '-' && m >= 1 && m <= 12 && d >= 1 && d <= 31)
      return vm::Date{y, m, d};
  }
  return vm::cli::currentDate();
}

// The commands whose words match, best first: form and menu path per line.
int search(const Args& args, std::string& out) {
  std::string words;
  for (std::size_t i = 2; i < args.size(); ++i) words += std::string(i > 2 ? " " : "") + args[i];
  if (words.empty()) throw Failure{"search needs words"};
  const vm::CommandSearch index;
  for (const auto& h : index.find(words)) out += std::string(h.entry->form) + '\t' + h.path + '\n';
  return 0;
}

double numberArg(std::string_view text, const char* what) {
  double v = 0;
  const auto res = vm::fromChars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) throw Failure{std::string("bad ") + what};
  return v;
}

int sweep(const Args& args, std::string& out) {
  std::size_t i = 2;
  const vm::Regional regional = localeOption(args, i);
  if (i >= args.size()) throw Failure{"sweep needs a form name"};
  vm::SweepRequest q;
  q.form = args[i++];
  bool vary = false, result = false, words = false;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--vary" && i + 1 < args.size()) {
      const std::string& v = args[++i];
      const auto eq = v.find('=');
      const auto c1 = v.find(':', eq == std::string::npos ? 0 : eq);
      const auto c2 = c1 == std::string::npos ? c1 : v.find(':', c1 + 1);
      if (eq == std::string::npos || c2 == std::string::npos) throw Failure{"--vary needs NAME=FROM:TO:POINTS"};
      q.vary = v.substr(0, eq);
      q.from = numberArg(std::string_view(v).substr(eq + 1, c1 - eq - 1), "FROM");
      q.to = numberArg(std::string_view(v).substr(c1 + 1, c2 - c1 - 1), "TO");
      const double n = numberArg(std::string_view(v).substr(c2 + 1), "POINTS");
      if (n < 1 || n > 100000 || n != static_cast<int>(n)) throw Failure{"POINTS must be a whole number from 1"};
      q.points = static_cast<int>(n);
      vary = true;
    } else if (a == "--result" && i + 1 < args.size()) {
      q.result = args[++i];
      result = true;
    } else if (a == "--words") {
      words = true;
    } else {
      q.steps.push_back(a);
    }
  }
  if (!vary || !result) throw Failure{"sweep needs --vary NAME=FROM:TO:POINTS and --result NAME"};
  const auto points = vm::sweep(q, regional, today());
  // with --words, a second head line names the two in the window's words
  std::vector<std::pair<std::string, std::string>> heads;
  if (words) heads = {{q.vary, q.result}, vm::sweepWords(q, regional, today())};
  out += vm::sweepCsv(q, points, heads);
  return 0;
}

// FORM opened as its menu command opens it, in its load-time state.
std::unique_ptr<vm::Form> openNamed(const std::string& formName, const vm::Regional& regional,
                                    vm::HeadlessHost& host) {
  const vm::CalculatorEntry* entry = vm::findCalculator(formName);
  if (!entry) throw Failure{"unknown form: " + formName};
  auto form = entry->make();
  host.date = today();
  const bool modal = vm::catalogueMode(formName).value_or(vm::OpenHow::Modeless) == vm::OpenHow::Modal;
  form->open(host, regional, modal);
  return form;
}

// The arrangement of FORM once it has opened and the steps have run.
int layout(const Args& args, std::string& out) {
  std::size_t i = 2;
  const vm::Regional regional = localeOption(args, i);
  if (i >= args.size()) throw Failure{"layout needs a form name"};
  vm::HeadlessHost host;
  auto form = openNamed(args[i++], regional, host);
  for (; i < args.size(); ++i) vm::applyStep(*form, args[i]);
  out += vm::cli::layoutObject(*form) + '\n';
  return 0;
}

// What a screen reader reads of FORM once the steps have run, and what it
// heard after the last of them: the alerts of its message boxes, then the
// result lines it changed.
int accessible(const Args& args, std::string& out) {
  std::size_t i = 2;
  const vm::Regional regional = localeOption(args, i);
  if (i >= args.size()) throw Failure{"accessible needs a form name"};
  vm::HeadlessHost host;
  auto form = openNamed(args[i++], regional, host);
  std::string heard;
  for (; i < args.size(); ++i) {
    const vm::access::Snapshot before = vm::access::snapshot(*form);
    host.events.clear();
    vm::applyStep(*form, args[i]);
    std::vector<std::string> alerts;
    for (const auto& e : host.events)
      if (e.type == vm::HostEvent::Type::Message) alerts.push_back(vm::access::alertText(e.title, e.prompt));
    heard = vm::access::heard(alerts, before, vm::access::snapshot(*form));
  }
  out += vm::cli::accessibleObject(*form, heard) + '\n';
  return 0;
}

// One command: what it prints goes to `out`; throws on a failure.
int command(const Args& args, std::string& out) {
  const std::string cmd = args.size() > 1 ? args[1] : "";
  if (cmd == "list") {
    for (const auto& e : vm::calculators()) {
      auto f = e.make();
      out += f->name() + '\t' + f->caption() + '\n';
    }
    return 0;
  }
  if (cmd == "menu") {
    out += vm::cli::menuTree() + '\n';
    return 0;
  }
  if (cmd == "search") return search(args, out);
  if (cmd == "sweep") return sweep(args, out);
  if (cmd == "layout") return layout(args, out);
  if (cmd == "accessible") return accessible(args, out);
  if (cmd != "run")
    throw Failure{"usage: velmorante-cli list | menu | run [--locale NAME] FORM [STEP...] | search WORDS... | "
                  "sweep [--locale NAME] FORM --vary NAME=FROM:TO:POINTS --result NAME [--words] [STEP...] | "
                  "layout [--locale NAME] FORM [STEP...] | accessible [--locale NAME] FORM [STEP...]"};
  std::size_t i = 2;
  const vm::Regional regional = localeOption(args, i);
  if (i >= args.size()) throw Failure{"run needs a form name"};
  vm::HeadlessHost host;
  auto form = openNamed(args[i++], regional, host);
  for (; i < args.size(); ++i) runStep(*form, host, args[i], out);
  out += vm::cli::windowObject(*form, host.events) + "\n";
  return 0;
}

// One command, as the program answers it: its status, what it prints on
// standard output and on standard error (a failure prints nothing on
// standard output and one line on standard error).
struct Answer {
  int status = 0;
  std::string out, err;
};

Answer answer(const Args& args) {
  Answer a;
  auto fail = [&a](const std::string& what) {
    a.out.clear();
    a.err = "velmorante-cli: " + what + "\n";
    a.status = 2;
  };
  try {
    a.status = command(args, a.out);
  } catch (const Failure& f) {
    fail(f.what);
  } catch (const std::exception& e) {
    fail(e.what());
  }
  return a;
}

// Many commands in one start, for test runners: each line of standard input
// is one command, a JSON array of its arguments (without the program's
// name); each is answered on a line of its own with what it alone would
// have given: {"status":N,"stdout":"...","stderr":"..."}.
int batch() {
  while (const auto line = vm::cli::readLine()) {
    if (line->empty()) continue;
    Answer a;
    if (auto words = vm::cli::stringArray(*line)) {
      words->insert(words->begin(), "velmorante-cli");
      a = answer(*words);
    } else {
      a.status = 2;
      a.err = "velmorante-cli: a batch line is a JSON array of strings\n";
    }
    vm::cli::write(1, "{\"status\":" + std::to_string(a.status) + ",\"stdout\":" + vm::cli::quote(a.out) +
                          ",\"stderr\":" + vm::cli::quote(a.err) + "}\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Args args(argv, argv + argc);
  if (args.size() == 2 && args[1] == "batch") return batch();
  const Answer a = answer(args);
  vm::cli::write(1, a.out);
  vm::cli::write(2, a.err);
  return a.status;
}
