#pragma once
// A JSON value as the tests read the driver's answers; enough of JSON for
// that (objects keep their keys in order).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm::test {

struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<JsonValue> array;
  std::vector<std::pair<std::string, JsonValue>> object;

  // The member of that name, or null.
  const JsonValue* get(std::string_view key) const;
  bool isNull() const { return type == Type::Null; }
};

// The value of a JSON text, or none when it is not one.
std::optional<JsonValue> parseJson(std::string_view text);

}  // namespace vm::test
