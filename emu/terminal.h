// dosrun's side of the Linux terminal: raw keyboard input turned into BIOS
// keys, and the terminal's mode restored at the end.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emu/keyboard.h"

namespace emu {

// Turns the bytes a terminal sends into keys: escape sequences for the
// cursor and function keys, DEL for Backspace, CR for Enter. An Esc that no
// sequence follows within one read is the Esc key.
class KeyDecoder {
 public:
  std::vector<Key> feed(std::string_view bytes);
  std::vector<Key> flush();  // nothing more came: a pending lone Esc is a key
  bool pending() const { return !pending_.empty(); }

 private:
  std::string pending_;
};

// Keys named in a --script text: characters as typed, and {Enter}, {Esc},
// {Tab}, {Backspace}, {Up}, {Down}, {Left}, {Right}, {Home}, {End},
// {PageUp}, {PageDown}, {Insert}, {Delete}, {F1} .. {F10}; "{{" is "{".
// Throws std::invalid_argument for an unknown name.
std::vector<Key> parse_script(std::string_view script);

class Terminal {
 public:
  Terminal();   // raw mode, when standard input is a terminal
  ~Terminal();  // the mode as it was
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Waits up to timeout_ms for input and returns the keys it made.
  std::vector<Key> read_keys(int timeout_ms);

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
  KeyDecoder decoder_;
};

}  // namespace emu
