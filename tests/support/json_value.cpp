#include "support/json_value.h"

#include <cstdlib>

namespace vm::test {

const JsonValue* JsonValue::get(std::string_view key) const {
  for (const auto& [k, v] : object)
    if (k == key) return &v;
  return nullptr;
}

namespace {

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  std::optional<JsonValue> document() {
    auto v = value();
    blanks();
    if (!v || i_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  void blanks() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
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
    if (word("null")) return v;
    if (word("true") || word("false")) {
      v.type = JsonValue::Type::Bool;
      v.boolean = t_[i_ - 1] == 'e' && t_[i_ - 2] == 'u';
      return v;
    }
    const std::string rest(t_.substr(i_, 64));
    char* end = nullptr;
    v.number = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return std::nullopt;
    i_ += static_cast<std::size_t>(end - rest.c_str());
    v.type = JsonValue::Type::Number;
    return v;
  }

  std::optional<JsonValue> array() {
    JsonValue v;
    v.type = JsonValue::Type::Array;
    ++i_;
    blanks();
    if (word("]")) return v;
    for (;;) {
      auto item = value();
      if (!item) return std::nullopt;
      v.array.push_back(std::move(*item));
      blanks();
      if (word(",")) continue;
      if (word("]")) return v;
      return std::nullopt;
    }
  }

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

  static void utf8(std::string& out, unsigned c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  std::optional<std::string> string() {
    if (i_ >= t_.size() || t_[i_] != '"') return std::nullopt;
    std::string out;
    for (++i_; i_ < t_.size(); ++i_) {
      const char c = t_[i_];
      if (c == '"') {
        ++i_;
        return out;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (++i_ >= t_.size()) return std::nullopt;
      switch (t_[i_]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          if (i_ + 4 >= t_.size()) return std::nullopt;
          unsigned code = static_cast<unsigned>(std::strtoul(std::string(t_.substr(i_ + 1, 4)).c_str(), nullptr, 16));
          i_ += 4;
          if (code >= 0xD800 && code < 0xDC00 && t_.substr(i_ + 1, 2) == "\\u") {
            const auto low = static_cast<unsigned>(std::strtoul(std::string(t_.substr(i_ + 3, 4)).c_str(), nullptr, 16));
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i_ += 6;
          }
          utf8(out, code);
          break;
        }
        default: out += t_[i_];
      }
    }
    return std::nullopt;
  }

  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace

std::optional<JsonValue> parseJson(std::string_view text) { return Parser(text).document(); }

}  // namespace vm::test
