// The delay unit of tunes (1/54 of a clock tick), measured once by counting
// the passes of a busy loop during one tick, and waits of a number of units
// by a loop of the same cost.  Counts are 32-bit, so a fast processor (or an
// emulator at full speed) keeps the right tempo.
#pragma once

#include <stdint.h>

namespace maker::tune {

// Waits for the next change of the tick counter's low byte, then counts
// busy passes until the following change.  Takes one to two ticks.
void Calibrate();

// Busy-waits the given number of delay units.
void WaitUnits(uint16_t units);

}  // namespace maker::tune
