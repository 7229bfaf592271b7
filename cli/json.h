#pragma once
// The JSON texts that the driver prints: one object per window state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/form.h"
#include "framework/headless.h"

namespace vm::cli {

std::string quote(std::string_view s);
// The JSON string at t[i] (its opening quote), i moved past it; none when it is not one.
std::optional<std::string> jsonString(std::string_view t, std::size_t& i);
// The strings of a JSON array of strings (["run", "frmLC", "txtf=7.1"]),
// or none when the text is not one.
std::optional<std::vector<std::string>> stringArray(std::string_view text);
// {"form","caption","open","focus","controls":{...},"events":[...]}
std::string windowObject(const Form& form, const std::vector<HostEvent>& events);
// The menu catalogue as a tree.
std::string menuTree();

}  // namespace vm::cli
