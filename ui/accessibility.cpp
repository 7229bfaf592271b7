/*
 * Gives a window's widgets accessible roles and spoken names, and speaks the results that change.
 * WindowSpeech::built marks widgets with a role in a dynamic property, and the factory installed
 * by installAccessibleWidgets reads that property back to build their interfaces. After the first
 * settle, name() relabels every control from access::controls while assistive technology is
 * active. After a pause in typing, settle compares two snapshots and has the Announcer raise an
 * alert. A FocusRing draws a frame around the keyboard stops that have no focus frame of their
 * own.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include "qt_util.h"

namespace vm::ui {

namespace {

// The dynamic property that gives a widget of ours its accessible role.
constexpr char kRole[] = "vmAccessibleRole";

// A widget a click acts on: a press (the action, Space or Enter) clicks it.
class Pressable : public QAccessibleWidget {
 public:
  Pressable(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  // Only the press action is handled here; it sends a Space key press to the widget, as the
  // keyboard would. Every other action goes to the base class.
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(widget(), &press);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
  }
};

// A value written on a drawing: the drawing reads it with its name, so the
// label itself is left out of what a reader walks through.
class Unlisted : public QAccessibleWidget {
 public:
  explicit Unlisted(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // A reader skips invisible objects, so the value is heard only through its drawing's name.
    s.invisible = true;
    return s;
  }
};

// Objects without the role property get no interface from here, which leaves the standard ones in
// place. Button becomes Pressable, StaticText becomes Unlisted, and any other stored role is used
// as it is.
QAccessibleInterface* interfaceOf(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRole);
  if (!role.isValid()) return nullptr;
  auto* w = static_cast<QWidget*>(object);
  const auto r = static_cast<QAccessible::Role>(role.toInt());
  if (r == QAccessible::Button) return new Pressable(w, r);
  if (r == QAccessible::StaticText) return new Unlisted(w);
  return new QAccessibleWidget(w, r);
}

void give(QWidget* w, QAccessible::Role r) { w->setProperty(kRole, static_cast<int>(r)); }

void setName(QWidget* w, const QString& name, const QString& description) {
  // Only what differs is set, so the repeated name() calls leave unchanged widgets untouched.
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

// How long typing pauses before the results it changed are spoken.
constexpr int kPauseMs = 700;

}  // namespace

void installAccessibleWidgets() {
  // The flag keeps the factory from being installed once for each window.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(interfaceOf);
}

// An invisible 1 by 1 notification that takes no mouse or focus and exists only to be spoken.
Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("annuncio"));
  give(this, QAccessible::Notification);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(1, 1);
  hide();
}

void Announcer::say(const QString& text) {
  // a notification is spoken as it shows: named first, then shown anew
  hide();
  setAccessibleName(text);
  show();
  // The alert is what makes a reader speak the new name at once.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  give(this, QAccessible::StaticText);  // nothing a reader walks through
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::watch(QWidget* stop) { stop->installEventFilter(this); }

// Moving into the stop's own parent puts both geometries in the same coordinates; raise keeps the
// frame above its siblings.
void FocusRing::cover(QWidget* stop) {
  if (parentWidget() != stop->parentWidget()) setParent(stop->parentWidget());
  setGeometry(stop->geometry());
  raise();
  show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* e) {
  auto* stop = static_cast<QWidget*>(watched);
  switch (e->type()) {
    case QEvent::FocusIn:
      on_ = stop;
      cover(stop);
      break;
    case QEvent::FocusOut:
    case QEvent::Hide:
      // on_ is the stop currently covered, so focus leaving some other stop does not hide the
      // ring.
      if (on_ == stop) {
        on_ = nullptr;
        hide();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (on_ == stop) cover(stop);
      break;
    default:
      break;
  }
  // Returning false lets the watched widget still handle every event.
  return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::Highlight), 2));
  // A 2-pixel pen drawn 1 pixel inside keeps the whole line within the ring's own rectangle.
  p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

WindowSpeech::WindowSpeech(Form& form, Parts& parts, QWidget* window)
    : form_(form), parts_(parts), window_(window), announcer_(new Announcer(window)), ring_(new FocusRing(window)) {
  // The timer is single-shot, so each change restarts one pending settle instead of queuing
  // several.
  pause_.setSingleShot(true);
  QObject::connect(&pause_, &QTimer::timeout, window, [this] { settle(); });
  QAccessible::installActivationObserver(this);
}

WindowSpeech::~WindowSpeech() { QAccessible::removeActivationObserver(this); }

// While no reader is active, settle neither names nor announces anything.
void WindowSpeech::accessibilityActiveChanged(bool active) {
  if (active) listen();
  else listening_ = false;
}

void WindowSpeech::listen() {
  if (listening_) return;
  listening_ = true;
  // Before the first settle the snapshot is deferred, and settle takes it.
  if (!ready_) return;
  heard_ = access::snapshot(form_);
  name();
}

void WindowSpeech::built() {
  installAccessibleWidgets();
  for (int id = 0; id < form_.count(); ++id) {
    const ControlDef& d = form_.def(id);
    QWidget* w = parts_.at(id).widget;
    if (!w) continue;
    // Clickable labels, pictures and drawings become Buttons reached by Tab, and the ring marks
    // their focus.
    const bool clickable = d.clickable && (d.kind == Kind::Label || d.kind == Kind::Picture || d.kind == Kind::Drawing);
    if (clickable) {
      // a click on it is an action the keyboard reaches too
      give(w, QAccessible::Button);
      w->setFocusPolicy(Qt::TabFocus);
      ring_->watch(w);
    } else if (d.kind == Kind::Drawing) {
      give(w, QAccessible::Graphic);
      w->setFocusPolicy(Qt::TabFocus);
      ring_->watch(w);
    } else if (d.kind == Kind::Label && d.drawing >= 0 && form_.def(d.drawing).kind == Kind::Drawing) {
      give(w, QAccessible::StaticText);
    } else if (d.kind == Kind::Options) {
      give(w, QAccessible::Grouping);
    } else if (d.kind == Kind::List && d.buddy < 0) {
      auto* label = new QLabel(w->parentWidget());
      label->setBuddy(w);
      label->hide();
      listLabels_.emplace_back(id, label);
    } else if (d.kind == Kind::Label && d.role == Role::Result) {
      w->setFocusPolicy(Qt::StrongFocus);
      ring_->watch(w);
    } else if (d.kind == Kind::Picture) {
      give(w, QAccessible::Graphic);
    }
  }
}

// Typing waits 700 ms, so results are spoken once it stops. Any other change, or any change before
// the window is ready, settles on the next timer pass.
void WindowSpeech::changed(bool typing) { pause_.start(typing && ready_ ? kPauseMs : 0); }

void WindowSpeech::settle() {
  pause_.stop();
  // The first settle only marks the window ready and records the baseline, so the opening values
  // are not announced.
  if (!ready_) {
    ready_ = true;
    if (!listening_) return;
    heard_ = access::snapshot(form_);
    return name();
  }
  if (!listening_) return;
  name();
  access::Snapshot now = access::snapshot(form_);
  const std::string said = access::announcement(heard_, now);
  heard_ = std::move(now);
  if (said.empty()) return;
  said_ = qs(said);
  // times_ counts the announcements actually made.
  ++times_;
  announcer_->say(said_);
}

void WindowSpeech::name() {
  // The buddies are linked only once; a label that already has a buddy keeps it.
  if (!related_) {
    related_ = true;
    // a grid's row and column captions label their fields (each caption the
    // first field it names: a label points at one field)
    for (const auto& c : access::controls(form_)) {
      if (c.option >= 0 || (c.role != access::Role::Input && c.role != access::Role::List)) continue;
      for (int caption : c.labelledBy) {
        auto* label = qobject_cast<QLabel*>(parts_.at(caption).widget);
        if (label && !label->buddy()) label->setBuddy(parts_.at(c.id).widget);
      }
    }
  }
  // a window taller than its screen reads its caption on its scrolling area
  if (auto* scroll = window_->findChild<QWidget*>(QStringLiteral("scorrimento"), Qt::FindDirectChildrenOnly))
    setName(scroll, qs(access::spoken(form_.caption())), QString());
  const access::Snapshot lines = access::snapshot(form_);
  std::vector<std::string> line(static_cast<std::size_t>(form_.count()));
  // Controls missing from the snapshot keep an empty line, so they are named by their words.
  for (const auto& l : lines.lines) line[static_cast<std::size_t>(l.id)] = l.text;
  for (const auto& c : access::controls(form_)) {
    const Control& part = parts_.at(c.id);
    QWidget* w = part.widget;
    if (c.option >= 0) {
      // Radios are stored from firstIndex on: with firstIndex 1, option 2 is radios[1]. An index
      // out of range skips the control.
      const auto i = static_cast<std::size_t>(c.option - form_.def(c.id).firstIndex);
      w = i < part.radios.size() ? part.radios[i] : nullptr;
    }
    if (!w) continue;
    // a result line reads with its value
    const std::string& value = line[static_cast<std::size_t>(c.id)];
    const bool result = c.role == access::Role::Result && !value.empty();
    setName(w, qs(result ? value : c.name), qs(c.description));
  }
  for (auto& [id, label] : listLabels_)
    if (QWidget* list = parts_.at(id).widget) label->setText(list->accessibleName());
}

// These are stops that the widgets' own focus rules miss: drawings, clickable pictures and labels,
// and result lines off a drawing that are not empty.
bool WindowSpeech::readingStop(int id) const {
  if (!ready_ || id < 0 || id >= form_.count() || !form_.shown(id)) return false;
  const ControlDef& d = form_.def(id);
  const QWidget* w = parts_.at(id).widget;
  if (!w || w->focusPolicy() == Qt::NoFocus || w->isHidden()) return false;
  if (d.kind == Kind::Drawing || ((d.kind == Kind::Picture || d.kind == Kind::Label) && d.clickable)) return true;
  // a result line while it says something
  return d.kind == Kind::Label && d.role == Role::Result && d.drawing < 0 && !form_.state(id).text.empty();
}

int WindowSpeech::nextStop(int from, bool forwards) const {
  const int n = form_.count();
  if (n == 0) return -1;
  // With no current stop, a forward search starts at n - 1, so its first step lands on 0.
  const int start = from < 0 ? (forwards ? n - 1 : 0) : from;
  for (int step = 1; step <= n; ++step) {
    // The double modulo wraps both ways: with n = 5, forwards from 4 gives 0, and backwards from 0
    // gives 4. After n steps with no stop found, the result is -1.
    const int i = ((start + (forwards ? step : -step)) % n + n) % n;
    if (form_.takesFocus(i) || readingStop(i)) return i;
  }
  return -1;
}

}  // namespace vm::ui
