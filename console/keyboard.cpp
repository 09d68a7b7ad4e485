// Keys from the BIOS keyboard buffer and from DOS standard input.
#include "console/console.h"
#include "dos/intcall.h"

namespace console {
namespace {

dos::Registers Keyboard(uint16_t ax) {
  dos::Registers r = dos::Call(ax);
  dos::IntCall(dos::Interrupt::Keyboard, r);
  return r;
}

// Service 01h only peeks: it sets the zero flag when the buffer is empty and leaves a waiting key
// there.
bool KeyWaiting() { return !Keyboard(0x0100).zero(); }

Key ReadBiosKey() {
  const dos::Registers r = Keyboard(0x0000);
  // Left arrow arrives as AL 0, AH 75 and becomes -75.
  return r.al() ? Key(r.al()) : Key(-r.ah());
}

dos::Registers DirectConsoleInput() {
  dos::Registers r = dos::Call(0x0600);
  r.dx = 0xFF;
  dos::IntCall(dos::Interrupt::Dos, r);
  return r;
}

}  // namespace

Key WaitKey() {
  while (KeyWaiting()) ReadBiosKey();
  // Service 00h blocks until a key comes, so with the buffer emptied this takes a fresh one.
  return ReadBiosKey();
}

Key PollKey() { return KeyWaiting() ? ReadBiosKey() : 0; }

Key PollConsoleKey() {
  const dos::Registers first = DirectConsoleInput();
  if (first.zero()) return 0;
  if (first.al()) return Key(first.al());
  // DOS delivers such a key as 0 and then its scan code; left unread, the code would pass for a
  // character at the next poll.
  return Key(-DirectConsoleInput().al());
}

Text ReadLine(LineInput& input) {
  input.capacity = 255;  // 254 characters and the Enter
  input.length = 0;
  dos::Registers r = dos::Call(0x0A00);
  r.dx = uint16_t(reinterpret_cast<uintptr_t>(&input));
  dos::IntCall(dos::Interrupt::Dos, r);
  return Text(input.text, input.length);
}

}  // namespace console
