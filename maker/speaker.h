// The PC speaker: channel 2 of the interval timer sets the pitch, bits 0
// and 1 of the system control port switch the sound on and off.
#pragma once

#include <stdint.h>

namespace maker::speaker {

// Channel 2, load the divisor low byte then high byte, mode 3 (square
// wave), binary counting.
constexpr uint8_t kSquareWaveMode = 0xB6;

// Tones below this frequency are not sounded: the divisor would not fit
// 16 bits.
constexpr uint16_t kLowestFrequency = 37;

void SetSquareWaveMode();
// The divisor goes to port 42h, low byte first.
void SetDivisor(uint16_t divisor);
// Both switch only bits 0-1 of port 61h; the other bits keep their value.
void On();
void Off();

}  // namespace maker::speaker
