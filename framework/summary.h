#pragma once
// A window as plain text lines, ready to paste into a log or a message: its
// caption, its inputs and lists and its visible results, each named in the
// words the window uses for it (see words.h), and its choices.
#include <string>

#include "form.h"

namespace vm {

std::string resultsText(const Form& form);

}  // namespace vm
