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
  LongLines,   // a line at an edge of the line store's size, perhaps one far longer
  Megabytes,   // a megabyte and up to an eighth more of mixed text
};

std::string_view NameOf(PayloadKind kind);

// `variant` (the case's number) picks among the edge cases of a kind in turn.
std::string MakePayload(PayloadKind kind, Random& random, uint64_t variant);

}  // namespace fuzz
