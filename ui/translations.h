#pragma once
// Qt's own texts (the buttons of its boxes, its file dialogs, a text
// field's menu) in the user's language, Italian where Qt has none for it:
// the windows of the workbench speak Italian, and so do Qt's around them.
#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace vm::ui {

// Installs Qt's translations for `user` on `app`, else the Italian ones;
// returns the translator (owned by `app`, removed when deleted), or null
// when the distribution ships none.
QTranslator* installQtTranslations(QCoreApplication& app, const QLocale& user);

// Where the PDF of a printed window goes by default: the user's documents
// folder (the home folder where there is none), the window's caption as the
// file's name.
QString suggestedPdfPath(const QString& caption);

}  // namespace vm::ui
