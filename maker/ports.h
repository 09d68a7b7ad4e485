// Byte-wide access to the I/O ports the maker drives: the interval timer's
// channel 2 (42h), its control port (43h) and the system control port (61h)
// that gates the speaker.
#pragma once

#include <stdint.h>

namespace maker::port {

constexpr uint16_t Timer2 = 0x42, TimerControl = 0x43, SystemControl = 0x61;

inline uint8_t In(uint16_t port) {
  uint8_t value;
  asm volatile("inb %w1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

inline void Out(uint16_t port, uint8_t value) { asm volatile("outb %0, %w1" : : "a"(value), "Nd"(port)); }

}  // namespace maker::port
