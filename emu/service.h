// What a BIOS or DOS service tells the PC after handling an INT.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace emu {

enum class Outcome {
  Done,        // return to the guest
  EmptyPoll,   // done; the guest asked for a key and none was waiting
  WaitForKey,  // the service needs a key: run the INT again once one is typed
  Ended,       // the program has ended
};

// A function the emulated PC does not provide; `what` names it ("AH=57h").
struct NotImplemented : std::runtime_error {
  using std::runtime_error::runtime_error;
  // NotImplemented::named("AH=%02Xh", ah)
  static NotImplemented named(const char* format, unsigned value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return NotImplemented(text);
  }
};

}  // namespace emu
