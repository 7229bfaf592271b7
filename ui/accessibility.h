#pragma once
// What a screen reader reads of a window on the desktop: the core's names,
// descriptions and roles on the widgets, the stops a reader can Tab to
// besides the model's (result lines, drawings, clickable pictures and
// labels), and the results a computation changed, spoken once after a
// short pause through a notification object of the window.
#include <QAccessible>
#include <QString>
#include <QTimer>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "framework/accessible.h"
#include "framework/form.h"
#include "window_build.h"

namespace vm::ui {

// The accessible interfaces of the workbench's own widgets (pictures and
// labels a click acts on, drawings, the notification object); installed
// once, when the first window opens.
void installAccessibleWidgets();

// A window's notification object: what it is named is what a screen reader
// says when it shows.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  void say(const QString& text);
};

// The mark of the focus on a stop that draws none of its own (a result
// line, a drawing, a picture): a frame over it in the highlight colour.
class FocusRing : public QWidget {
 public:
  explicit FocusRing(QWidget* window);
  // Marks `stop` while it has the focus.
  void watch(QWidget* stop);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void cover(QWidget* stop);
  QWidget* on_ = nullptr;
};

// Names and announcements cost a window's opening and every change, so
// they are made only while a screen reader (or another assistive tool) is
// listening; one that starts listening later gets the names at once.
class WindowSpeech : public QAccessible::ActivationObserver {
 public:
  WindowSpeech(Form& form, Parts& parts, QWidget* window);
  ~WindowSpeech() override;
  WindowSpeech(const WindowSpeech&) = delete;
  WindowSpeech& operator=(const WindowSpeech&) = delete;

  // Once the widgets are built, before they show (a reader's interface of a
  // widget is made when it first shows): the roles and the reading stops.
  void built();
  // The form changed (a projection): names and announcement follow after
  // a pause, so that typing is not spoken at every keystroke. The first
  // time, once the window has shown: the names.
  void changed(bool typing);
  // Names and announcement now (the first time: the names alone).
  void settle();
  // The names as the window is now (a stop about to take the focus).
  void rename() { if (ready_ && listening_) name(); }
  // Someone reads the window (a screen reader that starts listening, a
  // tool that walks the accessibility tree): the names at once, and from
  // now on names and announcements as the window changes.
  void listen();
  // What was said last, and how many times anything was said.
  const QString& lastSaid() const { return said_; }
  int times() const { return times_; }

  // A stop a reader reaches by Tab that the model's focus does not know.
  bool readingStop(int id) const;
  // The next stop after control `from` (forwards or backwards): a control
  // the model's focus takes, or a reading stop; -1 when there is none.
  int nextStop(int from, bool forwards) const;

 private:
  void name();
  void accessibilityActiveChanged(bool active) override;

  Form& form_;
  Parts& parts_;
  QWidget* window_;
  Announcer* announcer_;
  FocusRing* ring_;
  QTimer pause_;
  access::Snapshot heard_;
  QString said_;
  int times_ = 0;
  bool ready_ = false;
  bool related_ = false;  // the captions of grids tied to their fields
  bool listening_ = QAccessible::isActive();
  // lists without a caption of their own: a label a reader finds them by
  // (on this desktop a list is named by its label, not by its own name)
  std::vector<std::pair<int, QLabel*>> listLabels_;
};

}  // namespace vm::ui
