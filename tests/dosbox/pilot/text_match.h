// Comparing byte strings, for the pilot's script words and environment.
#pragma once

#include "console/text.h"

namespace pilot {

constexpr bool StartsWith(console::Text text, console::Text start) {
  if (text.length < start.length) return false;
  for (uint16_t i = 0; i < start.length; ++i)
    if (text[i] != start[i]) return false;
  return true;
}

constexpr bool SameText(console::Text a, console::Text b) { return a.length == b.length && StartsWith(a, b); }

}  // namespace pilot
