/*
 * Turns characters into the key presses a US keyboard would give, and queues them in typing order.
 * The scan codes come from a table built at compile time, which key_for looks up and type uses for
 * each character.
 */
#include "emu/keyboard.h"

#include <array>

namespace emu {

namespace {

// Scan codes of the US layout, by character.
constexpr std::array<uint8_t, 128> make_scan_table() {
  std::array<uint8_t, 128> table{};
  // Both strings must be equally long, as one index serves both: 'e' and 'E' at index 2 get 10h +
  // 2 = 12h.
  auto row = [&](std::string_view plain, std::string_view shifted, uint8_t first) {
    for (size_t i = 0; i < plain.size(); ++i) {
      table[uint8_t(plain[i])] = uint8_t(first + i);
      table[uint8_t(shifted[i])] = uint8_t(first + i);
    }
  };
  row("1234567890-=", "!@#$%^&*()_+", 0x02);
  row("qwertyuiop[]", "QWERTYUIOP{}", 0x10);
  row("asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E);
  row("\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B);
  table[' '] = 0x39;
  table[0x1B] = 0x01;
  table['\b'] = 0x0E;
  table['\t'] = 0x0F;
  table['\r'] = 0x1C;
  table['\n'] = 0x1C;
  // Runs last, since it copies the letters' codes and must not replace the keys set above: 03h
  // takes 2Eh from 'c', while 08h stays Backspace.
  for (char c = 'a'; c <= 'z'; ++c)  // Ctrl+A .. Ctrl+Z, where not taken above
    if (table[uint8_t(c - 'a' + 1)] == 0) table[uint8_t(c - 'a' + 1)] = table[uint8_t(c)];
  return table;
}

constexpr auto kScanCodes = make_scan_table();

}  // namespace

Key key_for(char character) {
  const auto c = uint8_t(character);
  // A line feed is typed as Enter, so the program reads 0Dh.
  if (c == '\n') return keys::Enter;
  return {c, c < 0x80 ? kScanCodes[c] : uint8_t(0)};
}

void KeyQueue::type(std::string_view text) {
  for (char c : text) push(key_for(c));
}

std::optional<Key> KeyQueue::peek() const {
  if (keys_.empty()) return std::nullopt;
  return keys_.front();
}

std::optional<Key> KeyQueue::pop() {
  auto key = peek();
  if (key) keys_.pop_front();
  return key;
}

}  // namespace emu
