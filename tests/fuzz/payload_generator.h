// Generated text payloads for the viewer: the bytes that trouble a pager
// (NUL, lone CR, lone LF, CR CR, LF CR, tabs and other control bytes, bytes
// from 80h up, a Ctrl-Z anywhere), lines that wrap at exactly the screen's
// width, lines around and far beyond the viewer's line store, and payloads
// of megabytes.
#pragma once

#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_settings.h"

namespace fuzz {

enum class PayloadKind {
  Mixed,       // up to a few hundred bytes of every kind of piece
  RandomBytes, // every byte value alike, up to two kilobytes
  DenseEnds,   // kilobytes of lines of 0 to 3 bytes: line ends meet every read boundary
  LongLines,   // lines of about the line store's size, and far longer
  Megabytes,   // a megabyte and up to an eighth more of mixed text
};

std::string_view NameOf(PayloadKind kind);

std::string MakePayload(PayloadKind kind, Random& random);

}  // namespace fuzz
