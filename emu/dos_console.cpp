// INT 21h console functions: direct console input (06h), buffered line
// input (0Ah), and the console output that other functions produce.
#include "emu/dos.h"
#include "emu/layout.h"

namespace emu {

namespace {

constexpr uint8_t kReadWithoutWait = 0xFF;  // 06h: DL = FFh reads, other DL values are written
constexpr uint8_t kCtrlC = 0x03, kBackspace = 0x08, kTab = 0x09, kLineFeed = 0x0A,
                  kReturn = 0x0D, kEscape = 0x1B;
constexpr int kTabWidth = 8;
// Buffer of 0Ah: the room (the CR included), the count, then the characters.
constexpr uint32_t kRoom = 0, kCount = 1, kText = 2;

}  // namespace

void Dos::console_write(std::string_view bytes) {
  for (char c : bytes) video_.teletype(uint8_t(c));
}

// 06h with DL = FFh: a key without waiting and without echo; ZF set when none
// waits. An extended key comes as 0, and its scan code at the next call.
Outcome Dos::direct_console(Registers& r) {
  if (r.dl() != kReadWithoutWait) {
    console_write(std::string(1, char(r.dl())));
    r.set_al(r.dl());
    return Outcome::Done;
  }
  if (pending_scan_) {
    r.set_al(*pending_scan_);
    pending_scan_.reset();
    r.set_zero(false);
    return Outcome::Done;
  }
  const auto key = keys_.pop();
  r.set_zero(!key);
  if (!key) {
    r.set_al(0);
    return Outcome::EmptyPoll;
  }
  r.set_al(key->character);
  if (key->extended()) pending_scan_ = key->scan;
  return Outcome::Done;
}

// Echo of a typed character as DOS shows it: control characters as ^X, a tab
// as blanks up to the next tab stop. `widths` remembers the columns used, so
// Backspace can take the echo back.
void Dos::echo_key(uint8_t character, std::vector<uint8_t>& widths) {
  if (character == kTab) {
    const int width = kTabWidth - video_.column() % kTabWidth;
    console_write(std::string(size_t(width), ' '));
    widths.push_back(uint8_t(width));
  } else if (character < ' ') {
    console_write(std::string{'^', char(character + '@')});
    widths.push_back(2);
  } else {
    console_write(std::string(1, char(character)));
    widths.push_back(1);
  }
}

// 0Ah: a line from the keyboard with echo, at most room - 1 characters; a
// key beyond that rings the bell. Backspace (or Left) takes the last character
// back, Esc cancels the line ("\" and a new line), Enter ends it and is
// echoed as a carriage return only. The count excludes the CR. Ctrl-C ends
// the program as DOS's break handling does. The editing keys that copy from
// the previous line (F1, F3 ...) are not provided: extended keys other than
// Left are ignored.
Outcome Dos::buffered_input(Registers& r) {
  const uint32_t buffer = linear(r.ds, r.dx);
  const uint8_t room = memory_.byte(buffer + kRoom);
  if (room == 0) return Outcome::Done;
  if (!line_ || line_->buffer != buffer) line_ = LineInput{buffer, {}};
  std::vector<uint8_t>& widths = line_->widths;
  while (const auto key = keys_.pop()) {
    uint8_t c = key->character;
    if (key->extended()) {
      if (*key != keys::Left) continue;
      c = kBackspace;
    }
    const auto count = uint8_t(widths.size());
    switch (c) {
      case kReturn:
        memory_.set_byte(buffer + kText + count, kReturn);
        memory_.set_byte(buffer + kCount, count);
        console_write("\r");
        line_.reset();
        return Outcome::Done;
      case kBackspace:
        if (count == 0) break;
        for (int i = 0; i < widths.back(); ++i) console_write("\b \b");
        widths.pop_back();
        break;
      case kEscape:
        console_write("\\\r\n");
        widths.clear();
        break;
      case kLineFeed:
        console_write("\r\n");
        break;
      case kCtrlC:
        if (!vector_is_default(0x23)) throw NotImplemented("Ctrl-C with a program's own INT 23h handler");
        console_write("^C\r\n");
        line_.reset();
        return end_program(0, Termination::Break);
      default:
        if (count + 1 >= room) {
          console_write("\a");
          break;
        }
        memory_.set_byte(buffer + kText + count, c);
        echo_key(c, widths);
    }
  }
  return Outcome::WaitForKey;
}

}  // namespace emu
