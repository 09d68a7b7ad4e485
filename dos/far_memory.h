// Typed access to memory outside our segment (the BIOS data area, the PSP,
// the environment), through the FS register so DS and ES stay ours.
#pragma once

#include <stdint.h>

namespace dos {

struct FarPointer {
  uint16_t segment;
  uint16_t offset;

  constexpr FarPointer operator+(uint16_t bytes) const { return {segment, uint16_t(offset + bytes)}; }
};

inline uint8_t ReadByte(FarPointer p) {
  uint8_t value;
  asm volatile("mov %w1, %%fs\n\tmovb %%fs:(%2), %0" : "=q"(value) : "r"(p.segment), "r"(uint32_t(p.offset)));
  return value;
}

inline uint16_t ReadWord(FarPointer p) {
  uint16_t value;
  asm volatile("mov %w1, %%fs\n\tmovw %%fs:(%2), %0" : "=r"(value) : "r"(p.segment), "r"(uint32_t(p.offset)));
  return value;
}

inline uint32_t ReadLong(FarPointer p) {
  uint32_t value;
  asm volatile("mov %w1, %%fs\n\tmovl %%fs:(%2), %0" : "=r"(value) : "r"(p.segment), "r"(uint32_t(p.offset)));
  return value;
}

inline void WriteByte(FarPointer p, uint8_t value) {
  asm volatile("mov %w0, %%fs\n\tmovb %2, %%fs:(%1)" : : "r"(p.segment), "r"(uint32_t(p.offset)), "q"(value) : "memory");
}

inline void WriteWord(FarPointer p, uint16_t value) {
  asm volatile("mov %w0, %%fs\n\tmovw %2, %%fs:(%1)" : : "r"(p.segment), "r"(uint32_t(p.offset)), "r"(value) : "memory");
}

// Reads a value of 1, 2 or 4 bytes, chosen by its type.
template <typename T>
inline T Read(FarPointer p) {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
  if constexpr (sizeof(T) == 1) return T(ReadByte(p));
  else if constexpr (sizeof(T) == 2) return T(ReadWord(p));
  else return T(ReadLong(p));
}

}  // namespace dos
