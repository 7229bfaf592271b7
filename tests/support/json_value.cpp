/*
 * Parses JSON by recursive descent over a string_view, with one moving index `i_` that every rule
 * advances past what it consumed. `value` picks a rule by the first non-blank character. Arrays
 * and objects call `value` for their items. Strings go to `cli::jsonString`, which reads from `i_`
 * and moves it on. `document` accepts a text only when one value and trailing blanks use it up
 * entirely, so "1 2" is refused.
 */
#include "support/json_value.h"

#include <cstdlib>

#include "cli/json.h"

namespace vm::test {

// A linear search in key order; with duplicate keys the first one wins.
const JsonValue* JsonValue::get(std::string_view key) const {
  for (const auto& [k, v] : object)
    if (k == key) return &v;
  return nullptr;
}

namespace {

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  // A value followed only by blanks; anything left after them refuses the whole text.
  std::optional<JsonValue> document() {
    auto v = value();
    blanks();
    if (!v || i_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  // Skips JSON's four whitespace characters.
  void blanks() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  // Consumes `w` only when the text at `i_` starts with it; otherwise `i_` stays where it was.
  bool word(std::string_view w) {
    if (t_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  std::optional<JsonValue> value() {
    blanks();
    if (i_ >= t_.size()) return std::nullopt;
    JsonValue v;
    const char c = t_[i_];
    if (c == '{') return object();
    if (c == '[') return array();
    if (c == '"') {
      auto s = string();
      if (!s) return std::nullopt;
      v.type = JsonValue::Type::String;
      v.string = std::move(*s);
      return v;
    }
    // A `null` keeps the default JsonValue, whose type is Null.
    if (word("null")) return v;
    if (word("true") || word("false")) {
      v.type = JsonValue::Type::Bool;
      // After "true" the last two characters consumed are "ue", and after "false" they are "se",
      // so this is true only for `true`.
      v.boolean = t_[i_ - 1] == 'e' && t_[i_ - 2] == 'u';
      return v;
    }
    // strtod needs a NUL-terminated buffer and a string_view has none, so up to 64 characters are
    // copied first. `end` then tells how many of them the number used.
    const std::string rest(t_.substr(i_, 64));
    char* end = nullptr;
    v.number = std::strtod(rest.c_str(), &end);
    // strtod consuming nothing means no value starts here.
    if (end == rest.c_str()) return std::nullopt;
    i_ += static_cast<std::size_t>(end - rest.c_str());
    v.type = JsonValue::Type::Number;
    return v;
  }

  std::optional<JsonValue> array() {
    JsonValue v;
    v.type = JsonValue::Type::Array;
    // Skips the '['.
    ++i_;
    blanks();
    // `[]` gives an empty array.
    if (word("]")) return v;
    for (;;) {
      auto item = value();
      // A trailing comma fails here: after "," `value` meets "]", which no rule accepts.
      if (!item) return std::nullopt;
      v.array.push_back(std::move(*item));
      blanks();
      if (word(",")) continue;
      if (word("]")) return v;
      return std::nullopt;
    }
  }

  // Items keep their text order; duplicate keys are all kept, and `get` finds the first.
  std::optional<JsonValue> object() {
    JsonValue v;
    v.type = JsonValue::Type::Object;
    ++i_;
    blanks();
    if (word("}")) return v;
    for (;;) {
      blanks();
      auto key = string();
      blanks();
      // Each member needs a string key followed by a colon.
      if (!key || !word(":")) return std::nullopt;
      auto item = value();
      if (!item) return std::nullopt;
      v.object.emplace_back(std::move(*key), std::move(*item));
      blanks();
      if (word(",")) continue;
      if (word("}")) return v;
      return std::nullopt;
    }
  }

  std::optional<std::string> string() { return cli::jsonString(t_, i_); }

  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace

// A fresh Parser for each call, starting at index 0.
std::optional<JsonValue> parseJson(std::string_view text) { return Parser(text).document(); }

}  // namespace vm::test
