// Where the error box goes and what it shows: the message made ready for
// the box and the box's column and width.  Plain C++.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker::error_box {

constexpr uint16_t kShortestMessage = 24, kLongestMessage = 70;

// The black band painted behind the box.
constexpr int16_t kBandTop = 8, kBandBottom = 15, kBandColumn = 6, kBandWidth = 70;
// The box's frame rows, and the rows of the label and of the message.
constexpr int16_t kFrameTop = 9, kFrameBottom = 14, kLabelRow = 11, kMessageRow = 13;

constexpr console::Text kLabel = "Zentraplex ERROR # ";
constexpr console::Text kTryAgainPrompt = "PRESS SPACE-BAR to Try Again";
constexpr console::Text kExitPrompt = "OR the <Esc> Key to EXIT the Program...";
// Below the anchor row.
constexpr int16_t kTryAgainOffset = 4, kExitOffset = 6;

struct Layout {
  // Without blanks (or NULs) at either end, padded with blanks on both sides
  // to 24 characters or more, cut to 70.
  console::TextBuffer<kLongestMessage> message;
  // The frame's first column; the frame covers columns column to
  // column + message length + 3.
  int16_t column = 0;
  // The cells between the two sides of the frame: message length + 2.
  int16_t inner_width = 0;
};

Layout LayOut(console::Text message);

}  // namespace maker::error_box
