// The 16-bit register file as a BIOS or DOS service sees it: read when the
// guest executes INT n, changed by the service, written back on return.
#pragma once

#include <cstdint>

namespace emu {

namespace flag {
constexpr uint16_t kCarry = 0x0001, kZero = 0x0040, kTrap = 0x0100, kInterrupt = 0x0200;
}

struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, sp = 0;
  uint16_t ds = 0, es = 0, ss = 0, cs = 0, ip = 0, flags = 0;

  static constexpr uint8_t high(uint16_t word) { return uint8_t(word >> 8); }
  static constexpr uint8_t low(uint16_t word) { return uint8_t(word); }
  static constexpr void set_high(uint16_t& word, uint8_t v) { word = uint16_t((word & 0xFF) | (v << 8)); }
  static constexpr void set_low(uint16_t& word, uint8_t v) { word = uint16_t((word & 0xFF00) | v); }

  uint8_t ah() const { return high(ax); }
  uint8_t al() const { return low(ax); }
  uint8_t bh() const { return high(bx); }
  uint8_t bl() const { return low(bx); }
  uint8_t ch() const { return high(cx); }
  uint8_t cl() const { return low(cx); }
  uint8_t dh() const { return high(dx); }
  uint8_t dl() const { return low(dx); }
  void set_ah(uint8_t v) { set_high(ax, v); }
  void set_al(uint8_t v) { set_low(ax, v); }
  void set_bh(uint8_t v) { set_high(bx, v); }
  void set_bl(uint8_t v) { set_low(bx, v); }
  void set_ch(uint8_t v) { set_high(cx, v); }
  void set_cl(uint8_t v) { set_low(cx, v); }
  void set_dh(uint8_t v) { set_high(dx, v); }
  void set_dl(uint8_t v) { set_low(dx, v); }

  void set_flag(uint16_t mask, bool on) { flags = on ? uint16_t(flags | mask) : uint16_t(flags & ~mask); }
  void set_carry(bool on) { set_flag(flag::kCarry, on); }
  void set_zero(bool on) { set_flag(flag::kZero, on); }
  bool carry() const { return flags & flag::kCarry; }
  bool zero() const { return flags & flag::kZero; }

  // The INT instruction (CD nn) that brought the guest here.
  uint16_t int_ip() const { return uint16_t(ip - 2); }
};

}  // namespace emu
