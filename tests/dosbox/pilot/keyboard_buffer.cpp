#include "tests/dosbox/pilot/keyboard_buffer.h"

#include "tests/dosbox/pilot/far_word.h"

namespace pilot {
namespace {

constexpr uint16_t kBiosData = 0x40;
constexpr uint16_t kHead = 0x1A, kTail = 0x1C, kRingStart = 0x80, kRingEnd = 0x82;

uint16_t Field(uint16_t offset) { return dos::ReadWord({kBiosData, offset}); }

void SetField(uint16_t offset, uint16_t value) { WriteWord({kBiosData, offset}, value); }

}  // namespace

bool KeyBufferEmpty() { return Field(kHead) == Field(kTail); }

bool PushKey(uint16_t key) {
  const uint16_t tail = Field(kTail);
  uint16_t next = uint16_t(tail + 2);
  if (next >= Field(kRingEnd)) next = Field(kRingStart);
  if (next == Field(kHead)) return false;
  SetField(tail, key);
  SetField(kTail, next);
  return true;
}

}  // namespace pilot
