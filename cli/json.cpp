/*
 * Escapes text for JSON output, parses strings and arrays of strings from input, and serialises a
 * form's state with its host events and the menu catalogue. The parsers share a position index
 * passed by reference; jsonString advances it past each string it reads so the caller can continue
 * from there. Every text value in the output goes through quote.
 */
#include "json.h"

#include "framework/steps.h"

#include <cstdio>

#include "shell/catalogue.h"

namespace vm::cli {

std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

namespace {

void skipBlanks(std::string_view t, std::size_t& i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) ++i;
}

// Writes one code point as 1 to 4 UTF-8 bytes; for example, U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, unsigned c) {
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

// Reads exactly four hex digits of either case starting at at; too few characters or any non-hex
// digit yields nullopt.
std::optional<unsigned> hex4(std::string_view t, std::size_t at) {
  if (at + 4 > t.size()) return std::nullopt;
  unsigned v = 0;
  for (std::size_t k = at; k < at + 4; ++k) {
    const char c = t[k];
    v <<= 4;
    if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
  }
  return v;
}

}  // namespace

// Expects i on an opening quote and, on success, leaves i just past the closing quote; any failure
// returns nullopt with i left mid-string. Bytes other than backslash and quote are copied as they
// are.
std::optional<std::string> jsonString(std::string_view t, std::size_t& i) {
  if (i >= t.size() || t[i] != '"') return std::nullopt;
  std::string out;
  for (++i; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') {
      ++i;
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= t.size()) return std::nullopt;
    switch (t[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        // Here i is on the u; after the four digits i sits on the last one, and the loop's
        // increment steps past it.
        auto c1 = hex4(t, i + 1);
        if (!c1) return std::nullopt;
        i += 4;
        unsigned code = *c1;
        if (code >= 0xD800 && code < 0xDC00 && i + 2 < t.size() && t[i + 1] == '\\' && t[i + 2] == 'u') {
          if (auto c2 = hex4(t, i + 3); c2 && *c2 >= 0xDC00 && *c2 < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (*c2 - 0xDC00);
            i += 6;
          }
        }
        appendUtf8(out, code);
        break;
      }
      default: return std::nullopt;
    }
  }
  return std::nullopt;
}

// Accepts only a whole text that is one array of strings, blanks allowed around tokens: [] gives
// an empty vector, while ["a",] or any trailing text gives nullopt.
std::optional<std::vector<std::string>> stringArray(std::string_view t) {
  std::size_t i = 0;
  std::vector<std::string> out;
  skipBlanks(t, i);
  if (i >= t.size() || t[i++] != '[') return std::nullopt;
  skipBlanks(t, i);
  if (i < t.size() && t[i] == ']') {
    ++i;
  } else {
    for (;;) {
      skipBlanks(t, i);
      auto s = jsonString(t, i);
      if (!s) return std::nullopt;
      out.push_back(std::move(*s));
      skipBlanks(t, i);
      if (i < t.size() && t[i] == ',') {
        ++i;
        continue;
      }
      if (i < t.size() && t[i] == ']') {
        ++i;
        break;
      }
      return std::nullopt;
    }
  }
  skipBlanks(t, i);
  if (i != t.size()) return std::nullopt;
  return out;
}

namespace {

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Input: return "input";
    case Kind::Label: return "label";
    case Kind::Button: return "button";
    case Kind::Options: return "options";
    case Kind::List: return "list";
    case Kind::Frame: return "frame";
    case Kind::Picture: return "picture";
    case Kind::Drawing: return "drawing";
  }
  // Reached only for a value outside the listed enumerators, and it falls back to label.
  return "label";
}

const char* iconName(Icon i) {
  switch (i) {
    case Icon::Warning: return "warning";
    case Icon::Critical: return "critical";
    case Icon::Information: return "information";
    case Icon::None: return "none";
  }
  return "none";
}

std::string boolean(bool b) { return b ? "true" : "false"; }

std::string optInt(const std::optional<int>& v) { return v ? std::to_string(*v) : "null"; }

std::string strings(const std::vector<std::string>& v) {
  std::string out = "[";
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + quote(v[i]);
  return out + "]";
}

// Resize produces an empty string, which windowObject drops, so resize events never reach the
// JSON.
std::string event(const HostEvent& e) {
  switch (e.type) {
    case HostEvent::Type::Message:
      return "{\"message\":{\"prompt\":" + quote(e.prompt) + ",\"title\":" + quote(e.title) +
             ",\"icon\":" + quote(iconName(e.icon)) + "}}";
    case HostEvent::Type::Open:
      return "{\"open\":{\"form\":" + quote(e.form) + ",\"how\":" +
             quote(e.how == OpenHow::Modal ? "modal" : "modeless") + ",\"left\":" + optInt(e.left) +
             ",\"top\":" + optInt(e.top) + "}}";
    case HostEvent::Type::Move:
      return "{\"move\":{\"left\":" + optInt(e.left) + ",\"top\":" + optInt(e.top) + "}}";
    case HostEvent::Type::Print:
      return "{\"print\":{}}";
    case HostEvent::Type::Close:
      return "{\"close\":{}}";
    case HostEvent::Type::Resize:
      break;
  }
  return {};
}

}  // namespace

// Focus is null when focusName gives an empty name. Controls are keyed by qualified name; enabled
// appears only for inputs and buttons, selected and captions only for option groups, and index and
// entries only for lists.
std::string windowObject(const Form& form, const std::vector<HostEvent>& events) {
  std::string out = "{\"form\":" + quote(form.name()) + ",\"caption\":" + quote(form.caption()) +
                    ",\"open\":" + boolean(form.isOpen()) + ",\"focus\":";
  const std::string focus = focusName(form);
  out += focus.empty() ? std::string("null") : quote(focus);
  out += ",\"controls\":{";
  for (int i = 0; i < form.count(); ++i) {
    const auto& d = form.def(i);
    const auto& s = form.state(i);
    if (i) out += ",";
    out += quote(form.qualifiedName(i)) + ":{\"kind\":" + quote(kindName(d.kind)) + ",\"text\":" + quote(s.text) +
           ",\"visible\":" + boolean(s.visible);
    if (d.kind == Kind::Input || d.kind == Kind::Button) out += ",\"enabled\":" + boolean(s.enabled);
    if (d.kind == Kind::Options) {
      out += ",\"selected\":" + (s.selected >= 0 ? std::to_string(s.selected) : std::string("null"));
      out += ",\"captions\":" + strings(s.captions);
    }
    if (d.kind == Kind::List) {
      out += ",\"index\":" + std::to_string(s.listIndex) + ",\"entries\":" + strings(s.entries);
    }
    out += "}";
  }
  out += "},\"events\":[";
  bool first = true;
  for (const auto& e : events) {
    std::string j = event(e);
    if (j.empty()) continue;
    out += (first ? "" : ",") + j;
    first = false;
  }
  return out + "]}";
}

namespace {
// Reads the flat, depth-tagged catalogue from i, taking consecutive entries at depth, and a
// non-command entry recurses for the deeper entries that follow it. Example: depths 0,1,1,0 give
// two top items, the first with two children. Because i is shared, each entry is consumed once.
std::string subtree(const std::vector<MenuEntry>& t, std::size_t& i, int depth) {
  std::string out = "[";
  bool first = true;
  while (i < t.size() && t[i].depth == depth) {
    const MenuEntry& e = t[i++];
    if (!first) out += ",";
    first = false;
    out += "{\"caption\":" + quote(e.caption) + ",\"name\":" + quote(e.name) + ",\"form\":";
    // Commands carry a form and an open mode and have no children; submenus have a null form and
    // mode.
    if (e.isCommand()) {
      out += quote(e.form) + ",\"mode\":" + quote(*e.mode == OpenHow::Modal ? "modal" : "modeless") +
             ",\"children\":[]}";
    } else {
      out += "null,\"mode\":null,\"children\":" + subtree(t, i, depth + 1) + "}";
    }
  }
  return out + "]";
}
}  // namespace

std::string menuTree() {
  std::size_t i = 0;
  return subtree(menuCatalogue(), i, 0);
}

}  // namespace vm::cli
