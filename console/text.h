// A byte string in code page 437 that the program does not own: a pointer
// and a length.  Plain C++, used by the DOS programs and by host tests alike.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace console {

struct Text {
  const char* data = "";
  uint16_t length = 0;

  constexpr Text() = default;
  constexpr Text(const char* bytes, uint16_t count) : data(bytes), length(count) {}
  // A string literal, without its closing NUL.
  template <size_t N>
  constexpr Text(const char (&literal)[N]) : data(literal), length(N - 1) {}

  constexpr char operator[](uint16_t i) const { return data[i]; }
};

}  // namespace console
