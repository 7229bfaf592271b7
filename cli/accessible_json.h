#pragma once
// What a screen reader reads of a window, as the driver prints it
// (`velmorante-cli accessible`) and the page asks for it.
#include <string>
#include <string_view>

#include "framework/form.h"

namespace vm::cli {

// {"NAME":{"name","description","role"},...}: every control, and every
// option of a group as NAME(I).
std::string accessibleControls(const Form& form);
// {"form","controls":{...},"announcement"}
std::string accessibleObject(const Form& form, std::string_view announcement);

}  // namespace vm::cli
