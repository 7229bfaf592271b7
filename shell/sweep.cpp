#include "sweep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "calculators/registry.h"
#include "catalogue.h"
#include "framework/exact_decimal.h"
#include "framework/headless.h"
#include "framework/steps.h"
#include "framework/words.h"

namespace vm {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWith(std::string_view s, std::size_t at, std::string_view part) {
  return !part.empty() && s.substr(at, part.size()) == part;
}

// A number as the driver types it and as CSV holds it: the shortest text
// that reads back the same, with a decimal point.
std::string plainNumber(double x) {
  char buf[64];
  auto res = toChars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

// x to 12 significant digits: the steps of a range without the binary dust
// (0.3, not 0.30000000000000004).
double rounded(double x) {
  char buf[64];
  auto res = toScientific(buf, buf + sizeof buf, x, 11);
  double v = x;
  fromChars(buf, res.ptr, v);
  return v;
}

// The steps of one point: the value takes the place of a step that types
// into the varied input, else it is typed just before a closing click (the
// compute button), else after the last step.
std::vector<std::string> stepsFor(const SweepRequest& q, double x) {
  const std::string typed = q.vary + "=" + plainNumber(x);
  std::vector<std::string> out = q.steps;
  for (auto& s : out)
    if (s.rfind(q.vary + "=", 0) == 0) {
      s = typed;
      return out;
    }
  if (!out.empty() && out.back().rfind("click:", 0) == 0) out.insert(out.end() - 1, typed);
  else out.push_back(typed);
  return out;
}

}  // namespace

std::optional<double> shownNumber(std::string_view text, const Regional& r) {
  std::size_t i = 0;
  bool negative = false;
  // up to the first digit; a sign just before it counts
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) break;
    if (startsWith(text, i, r.decimal) && i + r.decimal.size() < text.size() && isDigit(text[i + r.decimal.size()]))
      break;
  }
  if (i == text.size()) return std::nullopt;
  {
    std::size_t j = i;
    while (j > 0 && text[j - 1] == ' ') --j;
    if (j >= r.minus.size() && text.substr(j - r.minus.size(), r.minus.size()) == r.minus) negative = true;
    else if (j > 0 && text[j - 1] == '-') negative = true;
  }
  std::string clean;
  bool point = false;
  while (i < text.size()) {
    if (isDigit(text[i])) {
      clean += text[i++];
    } else if (!point && startsWith(text, i, r.decimal)) {
      point = true;
      clean += '.';
      i += r.decimal.size();
    } else if (!point && startsWith(text, i, r.group) && i + r.group.size() < text.size() &&
               isDigit(text[i + r.group.size()])) {
      i += r.group.size();  // a digit group
    } else {
      break;
    }
  }
  // an exponent, as the plain form of very large and very small numbers shows it
  if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    std::string e = "e";
    if (text[j] == '+' || text[j] == '-') e += text[j++];
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) e += text[j++];
      clean += e;
    }
  }
  double v = 0;
  const auto res = fromChars(clean.data(), clean.data() + clean.size(), v);
  if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

std::vector<std::string> stepsOf(const Form& form, const std::string& vary) {
  std::vector<std::string> choices, texts, press;
  for (int id = 0; id < form.count(); ++id) {
    const ControlDef& d = form.def(id);
    const ControlState& s = form.state(id);
    switch (d.kind) {
      case Kind::Options:
        if (s.selected >= 0) choices.push_back("click:" + d.name + ":" + std::to_string(s.selected));
        break;
      case Kind::List:
        if (s.listIndex >= 0) choices.push_back("pick:" + form.qualifiedName(id) + ":" + std::to_string(s.listIndex));
        break;
      case Kind::Input:
        if (form.qualifiedName(id) != vary && !s.text.empty()) texts.push_back(form.qualifiedName(id) + "=" + s.text);
        break;
      case Kind::Button:
        if (d.computes && press.empty()) press.push_back("click:" + form.qualifiedName(id));
        break;
      default:
        break;
    }
  }
  std::vector<std::string> out = choices;
  out.insert(out.end(), texts.begin(), texts.end());
  out.insert(out.end(), press.begin(), press.end());
  return out;
}

namespace {

// One point of a request, on a fresh copy of its window.
struct Played {
  std::unique_ptr<Form> form;
  int vary = -1, result = -1;
  bool refused = false;
};

// The control named NAME or NAME(I) (an element of a control array), or -1.
int findNamed(const Form& form, const std::string& name) {
  const auto open = name.find('(');
  if (open == std::string::npos || name.back() != ')') return form.find(name);
  int index = -1;
  const char* first = name.data() + open + 1;
  const char* last = name.data() + name.size() - 1;
  const auto res = std::from_chars(first, last, index);
  if (res.ec != std::errc() || res.ptr != last) return -1;
  return form.find(std::string_view(name).substr(0, open), index);
}

Played play(const SweepRequest& q, double x, const Regional& regional, const Date& today, const FormMaker& make) {
  Played out;
  out.form = make(q.form);
  Form& form = *out.form;
  HeadlessHost host;
  host.date = today;
  form.open(host, regional, catalogueMode(q.form).value_or(OpenHow::Modeless) == OpenHow::Modal);
  out.vary = findNamed(form, q.vary);
  if (out.vary < 0 || form.def(out.vary).kind != Kind::Input) throw std::invalid_argument("no input named " + q.vary);
  out.result = findNamed(form, q.result);
  if (out.result < 0) throw std::invalid_argument("no control named " + q.result);
  bool played = true;
  for (const auto& s : stepsFor(q, x)) played = applyStep(form, s) && played;
  out.refused = !played || !form.isOpen();
  for (const auto& e : host.events) out.refused = out.refused || e.type == HostEvent::Type::Message;
  return out;
}

FormMaker checked(const SweepRequest& q, const FormMaker& maker) {
  if (q.points < 1) throw std::invalid_argument("a sweep needs at least one point");
  if (maker ? !maker(q.form) : !findCalculator(q.form)) throw std::invalid_argument("unknown form: " + q.form);
  return maker ? maker : FormMaker([](std::string_view name) { return makeForm(name); });
}

// A field of a CSV line, quoted where it holds a comma, a quote or a line break.
std::string csvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::vector<SweepPoint> sweep(const SweepRequest& q, const Regional& regional, const Date& today,
                              const FormMaker& maker) {
  const FormMaker make = checked(q, maker);
  std::vector<SweepPoint> out;
  for (int k = 0; k < q.points; ++k) {
    SweepPoint p;
    p.x = q.points == 1 ? q.from : q.from + (q.to - q.from) * k / (q.points - 1);
    p.x = rounded(p.x);
    const Played one = play(q, p.x, regional, today, make);
    if (!one.refused && one.form->shown(one.result))
      p.y = shownNumber(one.form->state(one.result).text, regional);
    out.push_back(p);
  }
  return out;
}

std::pair<std::string, std::string> sweepWords(const SweepRequest& q, const Regional& regional, const Date& today,
                                               const FormMaker& maker) {
  const Played one = play(q, rounded(q.from), regional, today, checked(q, maker));
  const std::vector<Words> words = wordsOf(*one.form);
  auto name = [&](int id) { return asName(words[static_cast<std::size_t>(id)]); };
  return {name(one.vary), name(one.result)};
}

std::string sweepCsv(const SweepRequest& q, const std::vector<SweepPoint>& points,
                     const std::vector<std::pair<std::string, std::string>>& heads) {
  std::string out;
  if (heads.empty()) out = q.vary + "," + q.result + "\n";
  for (const auto& [x, y] : heads) out += csvField(x) + "," + csvField(y) + "\n";
  for (const auto& p : points) out += plainNumber(p.x) + "," + (p.y ? plainNumber(*p.y) : std::string()) + "\n";
  return out;
}

Axis axisOver(double lo, double hi, const Regional& r, int most) {
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) {
    const double room = lo == 0 ? 1 : std::abs(lo) / 10;
    lo -= room;
    hi += room;
  }
  Axis a{lo, hi, {}};
  const double span = hi - lo;
  most = std::max(most, 2);
  if (!std::isfinite(span) || span <= 0) {
    // too wide for round steps (or too narrow to tell apart): its two ends
    a.marks = {{lo, formatGeneral(lo, r)}, {hi, formatGeneral(hi, r)}};
    return a;
  }
  // the smallest round step that gives no more than `most` marks
  const double power = std::pow(10.0, std::floor(std::log10(span / most)));
  double step = 100 * power;
  for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
    if (std::ceil(hi / (m * power)) - std::floor(lo / (m * power)) + 1 <= most) {
      step = m * power;
      break;
    }
  const double first = std::floor(lo / step), last = std::ceil(hi / step);
  a.lo = first * step;
  a.hi = last * step;
  // the decimals of the step (a round step has one significant digit)
  const int exponent = static_cast<int>(std::floor(std::log10(step) + 1e-9));
  const bool plain = exponent >= -6 && exponent <= 9;
  for (double k = first; k <= last; ++k) {
    const double v = k == 0 ? 0.0 : k * step;  // (never "-0")
    a.marks.push_back({v, plain ? formatFixed(v, std::max(0, -exponent), r) : formatGeneral(v, r)});
  }
  return a;
}

}  // namespace vm
