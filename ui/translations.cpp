/*
 * Installs Qt's own translations for its standard dialogs and builds the default path offered when
 * a printed page is saved as PDF.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace vm::ui {

QTranslator* installQtTranslations(QCoreApplication& app, const QLocale& user) {
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* t = new QTranslator(&app);
  // Tries the user's locale first, then Italian; when neither loads, nothing is installed and null
  // is returned. The app owns the translator.
  if (!t->load(user, QStringLiteral("qtbase"), QStringLiteral("_"), dir) &&
      !t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"), dir)) {
    delete t;
    return nullptr;
  }
  QCoreApplication::installTranslator(t);
  return t;
}

QString suggestedPdfPath(const QString& caption) {
  QString name;
  for (QChar c : caption) {
    // characters a file's name cannot hold on some system
    if (c == '/' || c == '\\' || c == ':') name += '-';
    else if (QStringLiteral("\"*?<>|").contains(c) || c.category() == QChar::Other_Control) continue;
    else name += c;
  }
  // A caption "Bilancio: 2/3?" becomes "Bilancio- 2-3"; trailing dots and dashes are then removed,
  // and an empty result becomes "stampa".
  name = name.simplified();
  while (name.endsWith('.') || name.endsWith('-')) name.chop(1);
  if (name.isEmpty()) name = QStringLiteral("stampa");
  QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to the home folder when no documents folder exists.
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::homePath();
  return QDir(dir).filePath(name.trimmed() + QStringLiteral(".pdf"));
}

}  // namespace vm::ui
