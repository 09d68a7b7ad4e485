// Cuts the text payload into lines.  Plain C++: the viewer uses it on DOS,
// the host tests on any byte source.
//
// A line is every byte up to the first CR, the first Ctrl-Z or the end of the
// data.  CR LF and a lone CR each end one line; the byte after a CR tells
// whether the text goes on: at the end of the data or at a Ctrl-Z the line
// is the last one.  A Ctrl-Z is never consumed, so asking again keeps giving
// an empty last line.  A line longer than the line store comes out in
// pieces of the store's size, each one a line of its own: no byte is lost
// or given twice, and the memory used never grows with the payload.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace viewer {

// Fills `to` with at most `count` bytes of the payload; 0 at its end or
// when reading fails.
using ReadFunction = uint16_t (*)(char* to, uint16_t count);

struct Line {
  console::Text text;
  bool last;  // the end of the text was met while reading this line
};

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z

// Reads `ReadAhead` bytes at a time and keeps lines of up to `LineCapacity`
// bytes whole.
template <uint16_t LineCapacity, uint16_t ReadAhead, ReadFunction Read>
class LineReader {
 public:
  // Moves `count` bytes on (for example past the stub), or to the end of
  // the payload when it has fewer.
  void Skip(uint32_t count) {
    for (; count && Peek() != kNoByte; --count) ++position_;
  }

  Line Next() {
    uint16_t length = 0;
    for (;;) {
      const int16_t byte = Peek();
      if (byte == kNoByte || byte == kEndOfText) return {Taken(length), true};
      ++position_;
      if (byte == kCarriageReturn) {
        const int16_t after = Peek();
        if (after == kLineFeed) ++position_;
        return {Taken(length), after == kNoByte || after == kEndOfText};
      }
      line_[length++] = char(byte);
      // A full store ends a piece, unless the line itself ends right here:
      // then the loop takes its CR (or meets the end) as for any line.
      if (length == LineCapacity) {
        const int16_t next = Peek();
        if (next != kCarriageReturn && next != kNoByte && next != kEndOfText) return {Taken(length), false};
      }
    }
  }

 private:
  static constexpr int16_t kNoByte = -1;

  // The next byte, left in place; kNoByte at the end of the payload.
  int16_t Peek() {
    if (position_ == filled_) {
      position_ = 0;
      filled_ = Read(ahead_, ReadAhead);
      if (!filled_) return kNoByte;
    }
    return uint8_t(ahead_[position_]);
  }

  console::Text Taken(uint16_t length) const { return console::Text(line_, length); }

  char line_[LineCapacity] = {};
  char ahead_[ReadAhead] = {};
  uint16_t position_ = 0, filled_ = 0;
};

}  // namespace viewer
