#pragma once
// What the driver asks of the system it runs on; everything else in the
// driver is the same program everywhere. Natively QtCore and the standard
// streams answer (platform_qt.cpp); under node, Intl and node's own
// modules (platform_node.cpp with platform_node.js).
#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers.h"

namespace vm::cli {

// The regional format of a locale named on the command line ("it_IT",
// "de_CH.UTF-8", "C"), or none when the system does not know its language.
std::optional<Regional> namedRegional(std::string_view name);
// The regional format the environment sets (LC_ALL, LC_NUMERIC, LANG...).
Regional environmentRegional();
// Today, in the local time zone.
Date currentDate();
// A variable of the environment, or none.
std::optional<std::string> environment(const char* name);
// Writes bytes to standard output (1) or standard error (2), as they are.
void write(int stream, std::string_view bytes);
// The next line of standard input, without its line end; none at the end.
std::optional<std::string> readLine();

}  // namespace vm::cli
