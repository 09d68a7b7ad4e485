// The BIOS keyboard buffer in the BIOS data area: a ring of key words
// between the offsets at 0040:0080 and 0040:0082 (normally 001Eh-003Dh),
// read at the head (0040:001A) and filled at the tail (0040:001C).  The
// pilot fills it from its clock-tick handler, as the keyboard handler
// would; it never calls the BIOS for it.
#pragma once

#include <stdint.h>

namespace pilot {

bool KeyBufferEmpty();
// Puts a key word at the tail; false when the ring is full.
bool PushKey(uint16_t key);

}  // namespace pilot
