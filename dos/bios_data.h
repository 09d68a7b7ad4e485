// The BIOS data area at 0040:0000, the fields our programs read.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "dos/far_memory.h"

namespace dos {

struct [[gnu::packed]] BiosDataArea {
  uint8_t unused_00[0x1A];
  uint16_t keyboard_head;       // 001A: offsets into segment 40h of the
  uint16_t keyboard_tail;       // 001C: next key to read and next free slot
  uint8_t unused_1e[0x49 - 0x1E];
  uint8_t video_mode;           // 0049
  uint16_t screen_columns;      // 004A
  uint16_t page_size;           // 004C
  uint16_t page_start;          // 004E
  uint16_t cursor_position[8];  // 0050: column in the low byte, row in the high byte
  uint16_t cursor_shape;        // 0060
  uint8_t active_page;          // 0062
  uint16_t crt_port;            // 0063: 3D4h colour, 3B4h monochrome
  uint8_t unused_65[0x07];
  uint32_t tick_count;          // 006C: 18.2 ticks a second
  uint8_t unused_70[0x10];
  uint16_t keyboard_start;      // 0080: the keyboard ring, as offsets
  uint16_t keyboard_end;        // 0082: into segment 40h
  uint8_t rows_minus_one;       // 0084: EGA and later only
};

static_assert(offsetof(BiosDataArea, keyboard_tail) == 0x1C);
static_assert(offsetof(BiosDataArea, screen_columns) == 0x4A);
static_assert(offsetof(BiosDataArea, crt_port) == 0x63);
static_assert(offsetof(BiosDataArea, tick_count) == 0x6C);
static_assert(offsetof(BiosDataArea, keyboard_end) == 0x82);
static_assert(offsetof(BiosDataArea, rows_minus_one) == 0x84);

constexpr uint16_t kBiosDataSegment = 0x40;

// Where one field lies: BiosDataField(&BiosDataArea::tick_count).
template <typename T>
inline FarPointer BiosDataField(T BiosDataArea::*field) {
  // The field's offset, from the member pointer of a standard-layout struct.
  const auto offset = uint16_t(reinterpret_cast<uintptr_t>(&(static_cast<BiosDataArea*>(nullptr)->*field)));
  return {kBiosDataSegment, offset};
}

// Reads one field: BiosData(&BiosDataArea::tick_count).
template <typename T>
inline T BiosData(T BiosDataArea::*field) {
  return Read<T>(BiosDataField(field));
}

}  // namespace dos
