// The driver's platform under node: the functions of platform_node.js,
// which the build puts before the program (--pre-js).
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"

// clang-format off
EM_JS(int, vm_named_regional, (const char* name, char* out, int size), {
  var r = velmorante.namedFormat(UTF8ToString(name));
  if (r === null) return -1;
  return stringToUTF8(velmorante.serialise(r), out, size);
});
// The length that stringToUTF8 returns is not used; parsed reads the text up to its terminator.
EM_JS(int, vm_environment_regional, (char* out, int size), {
  return stringToUTF8(velmorante.serialise(velmorante.environmentFormat()), out, size);
});
// The day is packed into one int, which currentDate splits by decimal digits.
EM_JS(int, vm_today, (), { return velmorante.today(); });
// Returns -1 when the variable is unset, or -2 minus its byte length when the buffer is too small.
// The caller then grows the buffer to length+2, which leaves room for the terminator.
EM_JS(int, vm_environment, (const char* name, char* out, int size), {
  var v = process.env[UTF8ToString(name)];
  if (v === undefined) return -1;
  if (lengthBytesUTF8(v) + 1 > size) return -2 - lengthBytesUTF8(v);
  return stringToUTF8(v, out, size);
});
EM_JS(void, vm_write, (int stream, const char* bytes, int size), {
  velmorante.write(stream, HEAPU8.subarray(bytes, bytes + size));
});
// Returns the number of bytes read; readLine takes zero or less as the end of input.
EM_JS(int, vm_read, (char* target, int size), {
  return velmorante.read(HEAPU8.subarray(target, target + size));
});
// clang-format on

namespace vm::cli {
namespace {

// The fields of a regional format, one to a line (see serialise in platform_node.js).
Regional parsed(const std::string& text) {
  // Starts with one empty field, and each '\n' opens the next one.
  std::vector<std::string> f(1);
  for (char c : text) {
    if (c == '\n') f.emplace_back();
    else f.back() += c;
  }
  // A shorter text leaves the missing fields empty, and std::stoi then throws on an empty numeric
  // field.
  f.resize(8);
  Regional r;
  r.decimal = f[0];
  r.group = f[1];
  r.groupSize = std::stoi(f[2]);
  r.groupHigher = std::stoi(f[3]);
  r.decimals = std::stoi(f[4]);
  r.minus = f[5];
  // An empty date order falls back to 'D'.
  r.dateOrder = f[6].empty() ? 'D' : f[6][0];
  r.dateSeparator = f[7];
  return r;
}

}  // namespace

std::optional<Regional> namedRegional(std::string_view name) {
  char out[512];
  // A negative answer means the name was not known.
  if (vm_named_regional(std::string(name).c_str(), out, sizeof out) < 0) return std::nullopt;
  return parsed(out);
}

Regional environmentRegional() {
  char out[512];
  vm_environment_regional(out, sizeof out);
  return parsed(out);
}

Date currentDate() {
  const int ymd = vm_today();
  // The year is ymd/10000, the month the two digits below it, and the day the last two.
  return Date{ymd / 10000, ymd / 100 % 100, ymd % 100};
}

std::optional<std::string> environment(const char* name) {
  std::vector<char> out(256);
  int n = vm_environment(name, out.data(), static_cast<int>(out.size()));
  // Retries only on the too-small code; -1 (unset) falls through to none.
  if (n < -1) {
    out.resize(static_cast<std::size_t>(-n));
    n = vm_environment(name, out.data(), static_cast<int>(out.size()));
  }
  if (n < 0) return std::nullopt;
  return std::string(out.data(), static_cast<std::size_t>(n));
}

void write(int stream, std::string_view bytes) {
  if (!bytes.empty()) vm_write(stream, bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<std::string> readLine() {
  // Bytes read past a line end are kept for the next call.
  static std::string pending;
  static bool ended = false;
  for (;;) {
    const auto end = pending.find('\n');
    if (end != std::string::npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      // Drops the '\r' of a CRLF line end.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (ended) break;
    char buf[65536];
    const int n = vm_read(buf, sizeof buf);
    // Once the end is seen, no further reads are made.
    if (n <= 0) ended = true;
    else pending.append(buf, static_cast<std::size_t>(n));
  }
  // A last line with no line end is returned once; after that the result is none.
  if (pending.empty()) return std::nullopt;
  std::string last;
  last.swap(pending);
  return last;
}

}  // namespace vm::cli
