/*
 * Builds the text byte by byte; since the backslash is escaped too, every backslash in the result
 * starts an escape.
 */
#include "tests/fuzz/escaped.h"

#include <cstdint>
#include <cstdio>

namespace fuzz {

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    // Unsigned, so E9h prints as \xE9 without sign extension.
    const uint8_t byte = uint8_t(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out;
}

std::string Quoted(std::string_view bytes) { return "\"" + Escaped(bytes) + "\""; }

}  // namespace fuzz
