/*
 * Turns a form's accessibility data into JSON text, each control keyed by its key, wrapped with
 * the form name and the announcement.
 */
#include "accessible_json.h"

#include "framework/accessible.h"
#include "json.h"

namespace vm::cli {

std::string accessibleControls(const Form& form) {
  std::string out = "{";
  for (const auto& c : access::controls(form)) {
    // A comma goes before every entry after the first, detected by out holding more than the
    // opening brace.
    out += (out.size() > 1 ? "," : "") + quote(c.key) + ":{\"name\":" + quote(c.name) +
           ",\"description\":" + quote(c.description) + ",\"role\":" + quote(access::roleName(c.role)) + "}";
  }
  return out + "}";
}

std::string accessibleObject(const Form& form, std::string_view announcement) {
  return "{\"form\":" + quote(form.name()) + ",\"controls\":" + accessibleControls(form) +
         ",\"announcement\":" + quote(announcement) + "}";
}

}  // namespace vm::cli
