// Keys as the BIOS delivers them (character code and scan code) and the
// queue of keys typed but not yet read.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

namespace emu {

struct Key {
  uint8_t character = 0;  // 0 for function and cursor keys
  uint8_t scan = 0;
  uint16_t bios_word() const { return uint16_t(scan << 8 | character); }
  bool extended() const { return character == 0; }
  bool operator==(const Key&) const = default;
};

namespace keys {
constexpr Key Esc{0x1B, 0x01}, Backspace{0x08, 0x0E}, Tab{0x09, 0x0F}, Enter{0x0D, 0x1C},
    Space{0x20, 0x39}, CtrlC{0x03, 0x2E};
constexpr Key F1{0, 0x3B}, F2{0, 0x3C}, F3{0, 0x3D}, F4{0, 0x3E}, F5{0, 0x3F}, F6{0, 0x40},
    F7{0, 0x41}, F8{0, 0x42}, F9{0, 0x43}, F10{0, 0x44};
constexpr Key Home{0, 0x47}, Up{0, 0x48}, PageUp{0, 0x49}, Left{0, 0x4B}, Right{0, 0x4D},
    End{0, 0x4F}, Down{0, 0x50}, PageDown{0, 0x51}, Insert{0, 0x52}, Delete{0, 0x53};
}  // namespace keys

// The key a US keyboard gives for a character (control codes as Ctrl+letter,
// bytes from 80h up as typed on the numeric pad, with scan code 0).
Key key_for(char character);

class KeyQueue {
 public:
  void push(Key key) { keys_.push_back(key); }
  void type(std::string_view text);
  std::optional<Key> peek() const;
  std::optional<Key> pop();
  bool empty() const { return keys_.empty(); }

 private:
  std::deque<Key> keys_;  // unbounded: tests may type ahead more than the BIOS's 15 keys
};

}  // namespace emu
