#pragma once
// The words a person reads for each quantity of a window: an input or a
// list by its caption, a result by the caption the window declares for it,
// else by the short words it declares for it (Ref::says), else by the static
// text just before it; a value on a drawing by the name the drawing shows
// there before a computation. A copy of the results and a curve speak of
// quantities in these words, never by the names of the controls.
#include <string>
#include <string_view>
#include <vector>

#include "form.h"

namespace vm {

struct Words {
  std::string text;     // as the window writes them, access-key marks and runs of blanks aside
  bool shown = false;   // the window shows them (else they are the declared ones)
  std::string unit;     // the unit the window shows after the value, or empty
};

// The words of every control of the window as it is now, by id (empty for a
// control that names no quantity or has none).
std::vector<Words> wordsOf(const Form& form);

// A text as a person reads it: no access-key marks, line breaks and tabs as
// blanks, no blanks around it.
std::string plainText(std::string_view text);

// Words as the name of a quantity, without a closing colon or equals sign
// ("FREQUENZA in MHz :" names "FREQUENZA in MHz").
std::string asName(std::string_view words);
// The name of a quantity with its unit ("INDUTTANZA (microH)").
std::string asName(const Words& words);

// Whether a shown text is a bare value: a number with at most its unit
// ("1,38 µH", "50 OHM"), not a line that says what it is.
bool bareValue(std::string_view text);

}  // namespace vm
