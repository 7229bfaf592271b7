// The driver's platform natively: the regional format and the date from
// QtCore, the standard streams for the rest.
#include <QDate>
#include <QLocale>
#include <cstdlib>
#include <iostream>

#include "platform.h"
#include "regional/regional.h"

namespace vm::cli {

std::optional<Regional> namedRegional(std::string_view name) {
  // An unknown name gives none, not the system's format.
  const auto locale = localeNamed(name);
  if (!locale) return std::nullopt;
  return regionalOf(*locale);
}

// Uses the locale that Qt reports for the system.
Regional environmentRegional() { return regionalOf(QLocale::system()); }

Date currentDate() {
  const QDate d = QDate::currentDate();
  return Date{d.year(), d.month(), d.day()};
}

std::optional<std::string> environment(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

void write(int stream, std::string_view bytes) {
  // Any stream number other than 2 goes to standard output.
  std::ostream& o = stream == 2 ? std::cerr : std::cout;
  o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushes after each write, so every answer reaches its stream before the next one is written.
  o.flush();
}

std::optional<std::string> readLine() {
  std::string line;
  // Returns none at the end of input or on a read error.
  if (!std::getline(std::cin, line)) return std::nullopt;
  // Drops the '\r' of a CRLF line end.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace vm::cli
