/*
 * Adds keys to the ring by working on its head and tail offsets in memory.
 */
#include "tests/dosbox/pilot/keyboard_buffer.h"

#include "dos/bios_data.h"

namespace pilot {
namespace {

using dos::BiosDataArea;

uint16_t Field(uint16_t BiosDataArea::*field) { return dos::BiosData(field); }

}  // namespace

bool KeyBufferEmpty() { return Field(&BiosDataArea::keyboard_head) == Field(&BiosDataArea::keyboard_tail); }

bool PushKey(uint16_t key) {
  const uint16_t tail = Field(&BiosDataArea::keyboard_tail);
  uint16_t next = uint16_t(tail + 2);
  if (next >= Field(&BiosDataArea::keyboard_end)) next = Field(&BiosDataArea::keyboard_start);
  // Equal offsets mean empty, so one slot stays unused: 16 slots hold 15 keys.
  if (next == Field(&BiosDataArea::keyboard_head)) return false;
  // The key is stored before the tail moves, so no reader finds an unwritten slot.
  dos::WriteWord({dos::kBiosDataSegment, tail}, key);
  dos::WriteWord(dos::BiosDataField(&BiosDataArea::keyboard_tail), next);
  return true;
}

}  // namespace pilot
