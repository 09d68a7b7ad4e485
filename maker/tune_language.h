// The tune language: a subset of the music macro language, read and played
// through a small set of speaker operations so that the same interpreter
// runs on the PC speaker and in host tests.  Plain C++.
//
//   T n     tempo (quarter notes a minute), 32-255
//   L n     default note length, 1-64 (1 whole, 4 quarter, 16 sixteenth)
//   O n     octave 0-6;  > and <  one octave up / down
//   ML MN MS  legato, normal, staccato; M and any other letter: no effect
//   A-G     a note, then # or + (sharp) or - (flat), then its own length
//   N n     note by number (1 = octave 0 C, 84 = octave 6 B; 0 = rest)
//   P n     pause of length n
//
// Blanks and control characters are skipped, letters may be of either case,
// numbers have one to three digits, anything else is ignored.
#pragma once

#include <stdint.h>

#include "console/text.h"
#include "maker/speaker.h"

namespace maker::tune {

// The hardware behind a tune; `wait` counts delay units (1/54 of a tick).
struct SpeakerOps {
  void (*set_divisor)(uint16_t divisor);
  void (*speaker_on)();
  void (*speaker_off)();
  void (*wait)(uint16_t units);
};

// Kept from one tune to the next for the whole run.
struct State {
  uint8_t tempo = 120;
  uint8_t length = 4;
  uint8_t articulation = 7;  // eighths of a note's time that sound: 8, 7 or 6
  uint8_t shift = 2;         // 6 - octave: how often the note table is halved
};

// Octave 6, C flat (3952) to B sharp (8372), in descending semitones.
constexpr uint16_t kNoteTable[14] = {8372, 7902, 7458, 7040, 6644, 6272, 5920,
                                     5588, 5274, 4978, 4698, 4434, 4186, 3952};

// The interval timer's divisor for a tune's frequency.
constexpr uint16_t TuneDivisor(uint16_t frequency) { return uint16_t(1192730UL / frequency); }

// A whole note at a tempo, in delay units: 2048 at tempo 120.
constexpr uint16_t WholeNote(uint8_t tempo) { return uint16_t(8 * (30720 / tempo)); }

// Plays the tune and leaves the speaker off.
void Play(console::Text tune, State& state, const SpeakerOps& ops);

}  // namespace maker::tune
