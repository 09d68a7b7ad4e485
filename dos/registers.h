// The register block that goes in and out of every BIOS and DOS call.
#pragma once

#include <stdint.h>

namespace dos {

namespace flag {
constexpr uint16_t Carry = 0x0001;
constexpr uint16_t Zero = 0x0040;
}  // namespace flag

// Field order is fixed: intcall.S addresses the fields by offset.
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, ds = 0, es = 0, flags = 0;

  constexpr uint8_t al() const { return ax & 0xFF; }
  constexpr uint8_t ah() const { return ax >> 8; }
  constexpr uint8_t bl() const { return bx & 0xFF; }
  constexpr uint8_t bh() const { return bx >> 8; }
  constexpr uint8_t cl() const { return cx & 0xFF; }
  constexpr uint8_t ch() const { return cx >> 8; }
  constexpr uint8_t dl() const { return dx & 0xFF; }
  constexpr uint8_t dh() const { return dx >> 8; }
  constexpr bool carry() const { return flags & flag::Carry; }
  constexpr bool zero() const { return flags & flag::Zero; }
};

static_assert(sizeof(Registers) == 20, "intcall.S relies on this layout");

constexpr uint16_t Pair(uint8_t high, uint8_t low) { return uint16_t(high << 8 | low); }

}  // namespace dos
