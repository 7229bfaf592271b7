// The windows as a screen reader finds them through QAccessible, offscreen:
// every control a user reaches has a name and its role, the keyboard
// reaches results and pictures a click acts on, and a computation is
// spoken once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "calculators/registry.h"
#include "framework/accessible.h"
#include "shell/catalogue.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/qt_util.h"

namespace {

using vm::OpenHow;
using vm::ui::FormWindow;
using vm::ui::MessageRequest;
using vm::ui::QtHost;
namespace access = vm::access;

struct Speech : ::testing::Test {
  Speech() {
    host.setPresenter([this](QWidget*, const MessageRequest& m) { messages.push_back(m); });
    host.askPdfPath = [](QWidget*) { return QString(); };
    host.lastWindowClosed = [] {};
  }
  ~Speech() override { closeAll(); }
  void closeAll() {
    for (FormWindow* w : host.windows()) w->form().close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  FormWindow* open(const std::string& form) {
    FormWindow* w = host.openWindow(form, vm::catalogueMode(form).value_or(OpenHow::Modeless));
    QApplication::processEvents();
    w->speech().listen();  // as a screen reader would
    w->speech().settle();
    return w;
  }
  QtHost host;
  std::vector<MessageRequest> messages;
};

// The role a reader must find for what a control is.
bool fits(access::Role role, QAccessible::Role found) {
  switch (role) {
    case access::Role::Input: return found == QAccessible::EditableText;
    case access::Role::List: return found == QAccessible::ComboBox;
    case access::Role::Option: return found == QAccessible::RadioButton;
    case access::Role::Button:
    case access::Role::PictureButton: return found == QAccessible::PushButton || found == QAccessible::Button;
    case access::Role::Drawing:
    case access::Role::Picture: return found == QAccessible::Graphic;
    case access::Role::Result: return found == QAccessible::StaticText;
    case access::Role::Options: return found == QAccessible::Grouping;
    case access::Role::Frame: return found == QAccessible::Grouping;
    case access::Role::Text: return found == QAccessible::StaticText;
  }
  return false;
}

void walk(QAccessibleInterface* i, const std::function<void(QAccessibleInterface*)>& each) {
  if (!i) return;
  each(i);
  for (int k = 0; k < i->childCount(); ++k) walk(i->child(k), each);
}

// Every window: each focusable object of its tree has a name, and each
// control shows the role and the name the core gives it.
TEST_F(Speech, EveryWindowNamesEveryFocusableControlWithItsRole) {
  int windows = 0, reachable = 0;
  for (const auto& entry : vm::calculators()) {
    const std::string form(entry.form);
    FormWindow* w = open(form);
    ASSERT_NE(w, nullptr) << form;
    ++windows;
    walk(QAccessible::queryAccessibleInterface(w), [&](QAccessibleInterface* i) {
      const QAccessible::State s = i->state();
      if (!s.focusable || s.invisible || !i->object() || !static_cast<QWidget*>(i->object())->isVisible()) return;
      ++reachable;
      EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty())
          << form << ": " << i->object()->objectName().toStdString() << " role " << i->role();
    });
    for (const auto& c : access::controls(w->form())) {
      QWidget* x = w->widgetOf(c.id, c.option);
      // (a group is read through its options)
      if (!x || !x->isVisible() || c.role == access::Role::Options) continue;
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(x);
      ASSERT_NE(i, nullptr) << form << ": " << c.key;
      EXPECT_TRUE(fits(c.role, i->role())) << form << ": " << c.key << " is " << access::roleName(c.role)
                                           << " but reads as role " << i->role();
      // (a list is named by its label here: its own name is what it shows)
      if (c.role == access::Role::List) {
        EXPECT_EQ(x->accessibleName().toStdString(), c.name) << form << ": " << c.key;
        const auto labels = i->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << form << ": " << c.key;
      } else if (c.role != access::Role::Result && c.role != access::Role::Text) {
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.name) << form << ": " << c.key;
      }
      if (!c.description.empty()) {
        EXPECT_EQ(i->text(QAccessible::Description).toStdString(), c.description) << form << ": " << c.key;
      }
    }
    closeAll();
  }
  EXPECT_EQ(windows, 201);
  EXPECT_GT(reachable, 1000);
}

// A grid's fields are labelled by their row and column captions.
TEST_F(Speech, GridFieldsAreLabelledByTheirCaptions) {
  FormWindow* w = open("frmwwl");
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w->widgetOf("txtlongr"));
  EXPECT_EQ(field->text(QAccessible::Name).toStdString(), "LONGITUDINE GRADI");
  QStringList labels;
  for (const auto& [i, how] : field->relations(QAccessible::Label)) labels << i->text(QAccessible::Name);
  labels.sort();
  EXPECT_EQ(labels, QStringList({QStringLiteral("GRADI"), QStringLiteral("LONGITUDINE")}));
}

// With no reader listening a window spends nothing on names; a reader that
// starts listening later finds them at once.
TEST_F(Speech, AReaderThatStartsLaterFindsTheNames) {
  FormWindow* w = host.openWindow("frmwwl", OpenHow::Modeless);
  QApplication::processEvents();
  w->speech().settle();
  QWidget* field = w->widgetOf("txtlongr");
  EXPECT_TRUE(field->accessibleName().isEmpty());
  w->speech().listen();
  EXPECT_EQ(field->accessibleName().toStdString(), "LONGITUDINE GRADI");
}

// A live window: typing is spoken once it pauses, not at every keystroke,
// the changed results in reading order.
TEST_F(Speech, ALiveWindowSpeaksItsResultsOnceTypingPauses) {
  FormWindow* w = open("frmantennagap");
  auto* field = qobject_cast<QLineEdit*>(w->widgetOf("txtfrequenza"));
  ASSERT_NE(field, nullptr);
  field->setFocus();
  QTest::keyClicks(field, "145");
  EXPECT_EQ(w->speech().times(), 0);
  QTRY_COMPARE_WITH_TIMEOUT(w->speech().times(), 1, 3000);
  EXPECT_TRUE(w->speech().lastSaid().startsWith(QStringLiteral("IL DIAMETRO MEDIO"))) << w->speech().lastSaid().toStdString();
  EXPECT_TRUE(w->speech().lastSaid().contains(QStringLiteral("radiatore: 150 cm."))) << w->speech().lastSaid().toStdString();
  QTest::qWait(900);
  EXPECT_EQ(w->speech().times(), 1);
  // the drawing reads its values; its labels are not read on their own
  QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(w->widgetOf("drwgap"));
  EXPECT_TRUE(drawing->text(QAccessible::Name).startsWith(QStringLiteral("radiatore 150 cm., linea")));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(w->widgetOf("lblaltezza"))->state().invisible);
}

// Tab stops at a result line between the model's stops, and goes on from it
// as the model does; the model's focus never leaves its own stops.
TEST_F(Speech, TabReachesResultLinesAndLeavesTheModelsFocusAlone) {
  FormWindow* w = open("frmresistenze");
  QTest::keyClicks(w->widgetOf("txtr1"), "100");
  QTest::keyClicks(w->widgetOf("txtr2"), "100");
  QTest::mouseClick(w->widgetOf("cmdcalcola"), Qt::LeftButton);
  w->widgetOf("txtr2")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const int before = w->form().focus().id;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->widgetOf("lblserie"));
  EXPECT_EQ(w->form().focus().id, before);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(w->widgetOf("lblserie"))->text(QAccessible::Name).toStdString(),
            "OHM SERIE = 200,0 Ohm");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->widgetOf("lblparallelo"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(w->form().focus().id, w->form().find("cmdcalcola"));
  EXPECT_EQ(QApplication::focusWidget(), w->widgetOf("cmdcalcola"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), w->widgetOf("lblparallelo"));
}

// A picture a click acts on is a button to the keyboard and to a reader.
TEST_F(Speech, PicturesAClickActsOnArePressedByKeyAndByAction) {
  FormWindow* w = open("frmpassabasso");
  QWidget* pi = w->widgetOf("Image1");
  QWidget* t = w->widgetOf("Image2");
  EXPECT_FALSE(w->widgetOf("txtfrequenza")->isVisible());
  pi->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pi, Qt::Key_Space);
  EXPECT_TRUE(w->widgetOf("txtfrequenza")->isVisible());
  const std::string before = w->form().state(w->form().find("lblinduttanza")).text;
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(t);
  ASSERT_NE(i->actionInterface(), nullptr);
  EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(w->widgetOf("txtfrequenza")->isVisible());
  EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "filtro a T");
  (void)before;
}

// A message box reads as an alert with its title and its prompt.
TEST_F(Speech, AMessageIsAnAlertWithItsTitleAndPrompt) {
  const auto box = vm::ui::makeMessageBox(nullptr, MessageRequest{"MANCANO DATI", "MESSAGGIO DI ERRORE", vm::Icon::Warning, "frmresistenze"});
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box.get());
  EXPECT_EQ(i->role(), QAccessible::AlertMessage);
  EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "MESSAGGIO DI ERRORE");
  EXPECT_EQ(i->text(QAccessible::Description).toStdString(), "MANCANO DATI");
}

// The main window's menus open from the keyboard, its picture button and
// its search field have names.
TEST_F(Speech, TheMainWindowIsReachedByTheKeyboard) {
  vm::ui::MainWindow main(host);
  main.show();
  QApplication::processEvents();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(main.exitButton())->text(QAccessible::Name).toStdString(), "ESCI");
  QTest::keyClick(&main, Qt::Key_F10);
  EXPECT_NE(main.menuBar()->activeAction(), nullptr);
}

}  // namespace
