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

// A string the program builds, of at most Capacity bytes, always followed
// by a NUL so that DOS can take it as a path.  Appending beyond the capacity
// keeps what fits and marks the buffer as overflowed, so a caller can refuse
// a cut string instead of using it.
template <uint16_t Capacity>
struct TextBuffer {
  char data[Capacity + 1] = {};
  uint16_t length = 0;
  bool overflow = false;

  constexpr void Clear() {
    length = 0;
    overflow = false;
    data[0] = 0;
  }
  constexpr void Append(char c) {
    if (length == Capacity) {
      overflow = true;
      return;
    }
    data[length++] = c;
    data[length] = 0;
  }
  constexpr void Append(Text text) {
    for (uint16_t i = 0; i < text.length; ++i) Append(text[i]);
  }
  constexpr Text text() const { return Text(data, length); }
  constexpr const char* c_str() const { return data; }
};

}  // namespace console
