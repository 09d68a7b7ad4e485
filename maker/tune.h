// Plays a tune written in the tune language (tempo, length, octave, notes,
// pauses, articulation) on the PC speaker.  The state (tempo, length,
// octave, articulation) carries over from one call to the next.
#pragma once

#include "console/text.h"

namespace maker {

void PlayTune(console::Text tune);

}  // namespace maker
