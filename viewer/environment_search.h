// Finding the program path that DOS 3.0 and later store behind the
// environment strings.  Plain C++ over any byte source, tested on the host.
//
// The block: NUL-ended NAME=VALUE strings, one more NUL (or just that NUL
// when there are no strings), a 16-bit count, then the path, NUL-ended.
#pragma once

#include <stdint.h>

namespace viewer {

// The largest environment block DOS makes.
constexpr uint16_t kLargestEnvironment = 32768;

// The bytes a search may look at, from the memory control block that DOS
// keeps in the paragraph before every block: its signature ('M', or 'Z' for
// the last block) and its size in paragraphs.  Without a valid control block
// the search is bounded by the largest environment there can be.
constexpr uint16_t EnvironmentBound(uint8_t signature, uint16_t paragraphs) {
  constexpr uint16_t kLargestParagraphs = kLargestEnvironment / 16;
  if (signature != 'M' && signature != 'Z') return kLargestEnvironment;
  return uint16_t((paragraphs < kLargestParagraphs ? paragraphs : kLargestParagraphs) * 16);
}

struct PathPlace {
  uint16_t offset;
  uint16_t length;  // 0 when the block holds no path
};

// `at(i)` gives byte i of the block; no byte at or beyond `size` is read.
// A path that is not NUL-ended inside the block is no path.
template <typename ByteAt>
constexpr PathPlace LocateProgramPath(const ByteAt& at, uint16_t size) {
  // The NUL that ends the strings: the first byte when there are none, else
  // the first NUL that follows another.
  uint16_t end = 0;
  for (uint8_t previous = 0; end < size; ++end) {
    const uint8_t byte = at(end);
    if (byte == 0 && previous == 0) break;
    previous = byte;
  }
  const uint16_t start = uint16_t(end + 3);  // behind the NUL and the count
  for (uint16_t i = start; i < size; ++i)
    if (at(i) == 0) return {start, uint16_t(i - start)};
  return {0, 0};
}

}  // namespace viewer
