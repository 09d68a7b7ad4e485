// The part of the pilot that runs at every clock tick (INT 1Ch) while a
// program runs: it works through the steps that belong to that program,
// putting keys into the BIOS buffer at the chosen pace, holding at waits
// and copying the screen at snap marks.  It calls neither BIOS nor DOS.
#pragma once

#include <stdint.h>

#include "tests/dosbox/pilot/script.h"

namespace pilot {

// A wait or idle step gives up after this many ticks (30 seconds).
constexpr uint16_t kWaitLimit = 546;
// Idle: the screen must stay unchanged for this many ticks.
constexpr uint16_t kSettleTicks = 3;

// Hands the steps [first, end) to the tick handler.
void BeginSteps(const Step* steps, uint16_t first, uint16_t end);
// Takes them back; returns the index of the first step not done.
uint16_t EndSteps();

// Steps that gave up waiting, by index, in order.
struct GiveUps {
  static constexpr uint16_t kCapacity = 16;
  uint16_t count = 0;
  uint16_t steps[kCapacity] = {};
};
const GiveUps& StepsGivenUp();

}  // namespace pilot

// Set by the keyboard and DOS hooks (hooks.S) when a program asks for a key
// while the BIOS buffer is empty.
extern "C" volatile uint8_t pilot_key_wanted;
// Called by the timer hook on the pilot's own stack.
extern "C" void PilotTick();
