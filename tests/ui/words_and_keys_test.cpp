// Offscreen checks of the window commands from every control (the copy
// shortcut, a text field's own menu), Qt's own texts in Italian, where a
// printed PDF goes, and a result of absurd size kept inside its room.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "framework/layout.h"
#include "framework/summary.h"
#include "ui/form_window.h"
#include "ui/qt_host.h"
#include "ui/translations.h"

namespace {

using vm::OpenHow;
using vm::ui::FormWindow;

// Each test gets its own host, and its windows are closed when the test ends.
struct WordsAndKeys : ::testing::Test {
  // The presenter does nothing, so a message box a computation raises never waits for a user. The
  // empty lastWindowClosed keeps closing a test's last window from ending anything.
  WordsAndKeys() {
    host.setPresenter([](QWidget*, const vm::ui::MessageRequest&) {});
    host.lastWindowClosed = [] {};
  }
  // Closes every window still open, then delivers pending deferred deletions, so any deletion
  // posted by the closes happens now, before the next test builds its host.
  ~WordsAndKeys() override {
    for (FormWindow* w : host.windows()) w->form().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Each typed entry is "control=text", split at its first '='. For example "txtinput=200" types
  // "200" into txtinput. The window is then activated and awaited, so key clicks reach it.
  FormWindow* open(const char* form, std::initializer_list<const char*> typed = {}) {
    FormWindow* w = host.openWindow(form, OpenHow::Modeless);
    EXPECT_NE(w, nullptr) << form;
    for (const char* t : typed) {
      const std::string s(t);
      const auto eq = s.find('=');
      w->form().type(w->form().find(s.substr(0, eq)), s.substr(eq + 1));
    }
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // Separator entries are skipped, so the list holds only the commands a user can pick.
  static QStringList texts(const QMenu& menu) {
    QStringList out;
    for (QAction* a : menu.actions())
      if (!a->isSeparator()) out << a->text().section('\t', 0, 0);  // without the shortcut Qt writes after it
    return out;
  }
  vm::ui::QtHost host;
};

// One row per kind of control. The option index picks an element of an option group ("Option1",
// 1), and -1 stands where the control is named alone.
TEST_F(WordsAndKeys, CtrlShiftCCopiesFromEveryKindOfControl) {
  struct Row {
    const char* form;
    const char* control;
    int option;
  };
  const Row rows[] = {
      {"frmtrasfuscita", "cmbvalvole", -1},  // a list
      {"frmtrasfuscita", "Option1", 1},      // an option
      {"frmtrasfuscita", "cmdesci", -1},     // a button
      {"frmpinetwork", "txtfrequenza", -1},  // a text field
      {"frmpinetwork", "lblprimoc", -1},     // a result
  };
  open("frmtrasfuscita");
  // The default button computes, so the pi network's results are filled before anything is copied.
  open("frmpinetwork", {"txtinput=200", "txtfrequenza=7"})->pressDefault();
  for (const Row& r : rows) {
    FormWindow* w = host.window(r.form);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* target = w->widgetOf(r.control, r.option);
    ASSERT_NE(target, nullptr) << r.control;
    // Clearing first means an earlier row's copy cannot satisfy this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Whichever control has the focus, the shortcut copies the whole window's results text.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), vm::resultsText(w->form()))
        << r.form << " " << r.control;
  }
}

// The unique_ptr owns the installed translator. Destroying it takes Qt's Italian texts away again.
TEST_F(WordsAndKeys, FieldMenusHoldTheirOwnCommandsInItalianAndTheWindows) {
  std::unique_ptr<QTranslator> italian(vm::ui::installQtTranslations(*qApp, QLocale(QLocale::Italian)));
  ASSERT_NE(italian, nullptr) << "Qt's translations are not installed";
  // a list's menu is the window's
  FormWindow* w = open("frmtrasfuscita");
  const auto menu = w->menuFor(w->widgetOf("cmbvalvole"));
  // A list has no menu of its own, so it shows the window's two commands, here in Italian.
  EXPECT_EQ(texts(*menu), (QStringList{"Copia risultati", "Grafico al variare di un dato..."}));
  // a text field's holds its own first
  FormWindow* p = open("frmpinetwork");
  const auto own = p->menuFor(p->widgetOf("txtfrequenza"));
  const QStringList all = texts(*own);
  EXPECT_TRUE(all.contains("Ann&ulla")) << all.join('|').toStdString();
  EXPECT_TRUE(all.contains("&Incolla")) << all.join('|').toStdString();
  // A text field's menu ends with the same two window commands as the list's, after the field's
  // own.
  EXPECT_EQ(all.mid(all.size() - 2), texts(*menu));
  // the shortcut is shown beside the entry
  EXPECT_EQ(own->actions().at(own->actions().size() - 2)->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // and Qt's boxes answer in Italian
  QMessageBox box(QMessageBox::Question, "STAMPA", "?", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sì"));
  // Once the translator is destroyed, a new box reads English again. This shows that the Italian
  // came from it.
  italian.reset();
  EXPECT_EQ(QMessageBox(QMessageBox::Question, "", "", QMessageBox::Yes).button(QMessageBox::Yes)->text(),
            QStringLiteral("&Yes"));
}

// The window menu's second entry opens the curves dialog, found by its object name.
TEST_F(WordsAndKeys, TheCurvesListsNameQuantitiesInTheWindowsWords) {
  FormWindow* w = open("frmpinetwork");
  w->menuFor(nullptr)->actions().at(1)->trigger();
  auto* dialog = w->findChild<QDialog*>("frmgrafico");
  ASSERT_NE(dialog, nullptr);
  const auto lists = dialog->findChildren<QComboBox*>();
  // The first list holds the inputs and the second holds the results.
  ASSERT_EQ(lists.size(), 2);
  QStringList inputs, results;
  for (int i = 0; i < lists[0]->count(); ++i) inputs << lists[0]->itemText(i);
  for (int i = 0; i < lists[1]->count(); ++i) results << lists[1]->itemText(i);
  EXPECT_EQ(inputs.first(), "IMPEDENZA IN ENTRATA in OHM");
  EXPECT_TRUE(results.contains("C1") && results.contains("banda passante in kHz")) << results.join('|').toStdString();
  // Every entry is a caption in words, never a raw lbl or txt control name.
  for (const QString& name : inputs + results)
    EXPECT_FALSE(name.startsWith("lbl") || name.startsWith("txt")) << name.toStdString();
  dialog->close();
}

TEST_F(WordsAndKeys, QtSpeaksTheUsersLanguageWhereItHasIt) {
  // German gets German. Any Italian locale gets Italian, and a locale Qt has no file for falls
  // back to Italian.
  const std::pair<QLocale, const char*> rows[] = {
      {QLocale(QLocale::German, QLocale::Germany), "qtbase_de"},
      {QLocale(QLocale::Italian, QLocale::Switzerland), "qtbase_it"},
      {QLocale::c(), "qtbase_it"},  // none for it: Italian
  };
  // Each translator is removed as its unique_ptr goes out of scope, before the next row installs
  // another.
  for (const auto& [locale, file] : rows) {
    std::unique_ptr<QTranslator> t(vm::ui::installQtTranslations(*qApp, locale));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(QFileInfo(t->filePath()).completeBaseName(), file) << locale.name().toStdString();
  }
}

TEST_F(WordsAndKeys, APdfIsSuggestedInTheDocumentsUnderTheWindowsCaption) {
  // The Documents folder is used where it exists, else the home folder.
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(dir).isDir()) dir = QDir::homePath();
  // Captions are made into file names. Quotes are dropped, ':' and '/' become '-', and runs of
  // blanks shrink to one. A blank caption gives "stampa.pdf". For example "CAVI RG/U" gives "CAVI
  // RG-U.pdf".
  const std::pair<QString, QString> rows[] = {
      {"RETE PASSA BASSO A PI GRECO COME ADATTATORE D' IMPEDENZA",
       "RETE PASSA BASSO A PI GRECO COME ADATTATORE D' IMPEDENZA.pdf"},
      {"BALUN  TIPO \" IN TENSIONE \"  RAPPORTO 4 : 1", "BALUN TIPO IN TENSIONE RAPPORTO 4 - 1.pdf"},
      {"CAVI RG/U", "CAVI RG-U.pdf"},
      {"  ", "stampa.pdf"},
  };
  for (const auto& [caption, file] : rows) EXPECT_EQ(vm::ui::suggestedPdfPath(caption), QDir(dir).filePath(file));
}

TEST_F(WordsAndKeys, AnAbsurdResultStaysInItsRoomWholeInItsTooltip) {
  // A frequency of 1e-300 drives the pi network's first capacitor to a value whose text runs past
  // 300 characters.
  FormWindow* w = open("frmpinetwork", {"txtinput=200", "txtfrequenza=1e-300"});
  w->pressDefault();
  QApplication::processEvents();
  const std::string whole = w->form().state(w->form().find("lblprimoc")).text;
  ASSERT_GT(whole.size(), 300u);
  auto* line = qobject_cast<QLabel*>(w->widgetOf("lblprimoc"));
  ASSERT_NE(line, nullptr);
  // The label shows the shortened text, and the tooltip keeps the whole.
  EXPECT_EQ(line->text().toStdString(), vm::layout::shownText(whole));
  EXPECT_EQ(line->toolTip().toStdString(), whole);
  // inside its frame, and the window no wider than its screen
  const QRect frame = w->widgetOf("Frame1")->rect();
  // The label's rectangle, mapped into Frame1's coordinates, must fit inside the frame.
  EXPECT_TRUE(frame.contains(QRect(line->mapTo(w->widgetOf("Frame1"), QPoint()), line->size())));
  EXPECT_LE(w->width(), w->screenArea().width());
  // a value on the drawing too, with the whole in its tooltip
  EXPECT_EQ(w->widgetOf("lblc1")->toolTip().toStdString(), w->form().state(w->form().find("lblc1")).text);
  // a sensible value puts the tooltip back
  w->form().type(w->form().find("txtfrequenza"), "7");
  w->pressDefault();
  EXPECT_TRUE(line->toolTip().isEmpty());
  EXPECT_EQ(line->text().toStdString(), w->form().state(w->form().find("lblprimoc")).text);
}

}  // namespace
