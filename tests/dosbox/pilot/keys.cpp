#include "tests/dosbox/pilot/keys.h"
#include "tests/dosbox/pilot/text_match.h"

namespace pilot {
namespace {

// One row of the keyboard: its characters, unshifted and shifted, and the
// scan code of its first key; the keys of a row have consecutive codes.
struct KeyRow {
  const char* plain;
  const char* shifted;
  uint8_t first_scan_code;
};

constexpr KeyRow kRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
    {" ", " ", 0x39},
};

struct NamedKey {
  console::Text name;
  uint16_t key;
};

constexpr NamedKey kNamedKeys[] = {
    {"enter", 0x1C0D}, {"esc", 0x011B},   {"backspace", 0x0E08}, {"tab", 0x0F09},
    {"space", 0x3920}, {"f1", 0x3B00},    {"up", 0x4800},        {"down", 0x5000},
    {"left", 0x4B00},  {"right", 0x4D00},
};

int IndexOf(const char* row, char c) {
  for (int i = 0; row[i]; ++i)
    if (row[i] == c) return i;
  return -1;
}

}  // namespace

uint16_t KeyForCharacter(char c) {
  for (const KeyRow& row : kRows) {
    int i = IndexOf(row.plain, c);
    if (i < 0) i = IndexOf(row.shifted, c);
    if (i >= 0) return uint16_t((row.first_scan_code + i) << 8 | uint8_t(c));
  }
  return 0;
}

uint16_t KeyForName(console::Text name) {
  for (const NamedKey& named : kNamedKeys)
    if (SameText(named.name, name)) return named.key;
  return 0;
}

}  // namespace pilot
