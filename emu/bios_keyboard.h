// INT 16h: read a key (00h, waits) and look for one (01h, ZF set when none).
#pragma once

#include "emu/keyboard.h"
#include "emu/registers.h"
#include "emu/service.h"

namespace emu {

class BiosKeyboard {
 public:
  explicit BiosKeyboard(KeyQueue& keys) : keys_(keys) {}
  Outcome handle(Registers& r);

 private:
  KeyQueue& keys_;
};

}  // namespace emu
