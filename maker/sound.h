// The maker's sounds through the PC speaker.
#pragma once

#include <stdint.h>

namespace maker {

// Sounds the frequency (Hz) for the given number of BIOS clock ticks.
// Below 37 Hz nothing sounds and nothing waits.
void SoundTone(uint16_t frequency, int16_t ticks);

// The error alarm: 1000, 1500 and 500 Hz, twice, one tick each.
void SoundAlarm();

// The little tune played after a successful build.
void PlayFanfare();

}  // namespace maker
