/*
 * Turns terminal bytes and script text into keys, and holds the terminal in raw mode for the life
 * of a Terminal. read_keys waits for input and passes it to the decoder, which keeps an unfinished
 * escape sequence in pending_ until more bytes come or a short wait runs out and flush gives it
 * up. parse_script stands apart from that path: it looks up names in braces, but shares plain_key
 * for ordinary characters.
 */
#include "emu/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace emu {

namespace {

constexpr char kEsc = 0x1B, kDelete = 0x7F;
constexpr int kEscWaitMs = 30;  // how long an Esc waits for the rest of a sequence

struct NamedKey {
  std::string_view name;
  Key key;
};

// Sequences that terminals send (xterm and the Linux console).
constexpr std::array<NamedKey, 30> kSequences = {{
    {"[A", keys::Up},      {"[B", keys::Down},     {"[C", keys::Right},   {"[D", keys::Left},
    {"[H", keys::Home},    {"[F", keys::End},      {"OH", keys::Home},    {"OF", keys::End},
    {"[1~", keys::Home},   {"[2~", keys::Insert},  {"[3~", keys::Delete}, {"[4~", keys::End},
    {"[5~", keys::PageUp}, {"[6~", keys::PageDown}, {"OP", keys::F1},     {"OQ", keys::F2},
    {"OR", keys::F3},      {"OS", keys::F4},       {"[11~", keys::F1},    {"[12~", keys::F2},
    {"[13~", keys::F3},    {"[14~", keys::F4},     {"[15~", keys::F5},    {"[17~", keys::F6},
    {"[18~", keys::F7},    {"[19~", keys::F8},     {"[20~", keys::F9},    {"[21~", keys::F10},
    {"[[A", keys::F1},     {"[[B", keys::F2},
}};

constexpr std::array<NamedKey, 24> kNames = {{
    {"Enter", keys::Enter},   {"Esc", keys::Esc},         {"Tab", keys::Tab},
    {"Backspace", keys::Backspace}, {"Up", keys::Up},     {"Down", keys::Down},
    {"Left", keys::Left},     {"Right", keys::Right},     {"Home", keys::Home},
    {"End", keys::End},       {"PageUp", keys::PageUp},   {"PageDown", keys::PageDown},
    {"Insert", keys::Insert}, {"Delete", keys::Delete},   {"F1", keys::F1},
    {"F2", keys::F2},         {"F3", keys::F3},           {"F4", keys::F4},
    {"F5", keys::F5},         {"F6", keys::F6},           {"F7", keys::F7},
    {"F8", keys::F8},         {"F9", keys::F9},           {"F10", keys::F10},
}};

Key plain_key(char c) {
  if (c == kDelete || c == '\b') return keys::Backspace;
  if (c == '\r' || c == '\n') return keys::Enter;
  return key_for(c);
}

}  // namespace

// Bytes are added to what an earlier call left over, so a sequence split between two reads is
// still found. On return pending_ is empty or starts with an Esc, which flush relies on.
std::vector<Key> KeyDecoder::feed(std::string_view bytes) {
  std::vector<Key> out;
  pending_ += bytes;
  size_t i = 0;
  while (i < pending_.size()) {
    if (pending_[i] != kEsc) {
      // Bytes from 80h up, such as those of an accented letter in UTF-8, make no key.
      if (uint8_t(pending_[i]) < 0x80) out.push_back(plain_key(pending_[i]));
      ++i;
      continue;
    }
    const std::string_view rest = std::string_view(pending_).substr(i + 1);
    if (rest.empty()) break;  // maybe the start of a sequence: wait for more
    bool matched = false, prefix = false;
    for (const NamedKey& s : kSequences) {
      if (rest.substr(0, s.name.size()) == s.name) {
        out.push_back(s.key);
        i += 1 + s.name.size();
        matched = true;
        break;
      }
      if (s.name.substr(0, rest.size()) == rest) prefix = true;
    }
    if (matched) continue;
    // What came so far fits a longer sequence, as "[1" fits "[15~", so it is kept for the next
    // call.
    if (prefix) break;
    out.push_back(keys::Esc);  // an Esc followed by something else
    // Only the Esc is consumed; the bytes after it are decoded afresh.
    ++i;
  }
  pending_.erase(0, i);
  return out;
}

std::vector<Key> KeyDecoder::flush() {
  if (pending_.empty()) return {};
  std::vector<Key> out{keys::Esc};  // the sequence never completed
  const std::string rest = pending_.substr(1);
  // Cleared first because feed appends to pending_. An Esc with "[1" behind it comes out as three
  // keys.
  pending_.clear();
  for (const Key& k : feed(rest)) out.push_back(k);
  return out;
}

std::vector<Key> parse_script(std::string_view script) {
  std::vector<Key> out;
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      out.push_back(plain_key(script[i]));
      continue;
    }
    // Tested before the search for }, or "{{" would be taken for the start of a name.
    if (i + 1 < script.size() && script[i + 1] == '{') {
      out.push_back(key_for('{'));
      ++i;
      continue;
    }
    const size_t end = script.find('}', i);
    if (end == std::string_view::npos) throw std::invalid_argument("unclosed { in the script");
    const std::string_view name = script.substr(i + 1, end - i - 1);
    bool known = false;
    for (const NamedKey& k : kNames)
      if (k.name == name) {
        out.push_back(k.key);
        known = true;
      }
    if (!known) throw std::invalid_argument("unknown key {" + std::string(name) + "} in the script");
    i = end;
  }
  return out;
}

struct Terminal::Saved {
  termios mode;
};

Terminal::Terminal() {
  termios mode;
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &mode) != 0) return;
  // Copied before cfmakeraw changes the mode; a null saved_ tells the destructor that there is
  // nothing to restore.
  saved_ = std::make_unique<Saved>(Saved{mode});
  cfmakeraw(&mode);
  // cfmakeraw turns output processing off, and without it a line feed would not return to the
  // first column.
  mode.c_oflag |= OPOST | ONLCR;  // our own output keeps its line ends
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

Terminal::~Terminal() {
  if (!saved_) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_->mode);
}

std::vector<Key> Terminal::read_keys(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // With a sequence pending the wait is 30 ms whatever the caller asked for, so a lone Esc is not
  // held back by a long timeout.
  if (poll(&input, 1, decoder_.pending() ? kEscWaitMs : timeout_ms) <= 0)
    return decoder_.pending() ? decoder_.flush() : std::vector<Key>{};
  char bytes[256];
  const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
  if (n <= 0) return {};
  return decoder_.feed(std::string_view(bytes, size_t(n)));
}

}  // namespace emu
