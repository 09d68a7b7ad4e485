/*
 * Serves function 00h by taking a key off the queue and 01h by only peeking at it.
 */
#include "emu/bios_keyboard.h"

namespace emu {

Outcome BiosKeyboard::handle(Registers& r) {
  switch (r.ah()) {
    case 0x00: {
      const auto key = keys_.pop();
      // AX stays untouched until there is a key.
      if (!key) return Outcome::WaitForKey;
      r.ax = key->bios_word();
      return Outcome::Done;
    }
    case 0x01: {
      const auto key = keys_.peek();
      r.set_zero(!key);
      if (!key) return Outcome::EmptyPoll;
      r.ax = key->bios_word();
      return Outcome::Done;
    }
    default: throw NotImplemented::named("AH=%02Xh", r.ah());
  }
}

}  // namespace emu
