/*
 * Trims the message, pads it evenly to the shortest width and derives the frame from the resulting
 * length.
 */
#include "maker/error_box_layout.h"

#include "maker/text_ops.h"

namespace maker::error_box {

namespace {

// NULs count as blanks here.
constexpr console::Text TrimLeadingBlanks(console::Text text) {
  uint16_t start = 0;
  while (start < text.length && (text[start] == ' ' || text[start] == 0)) ++start;
  return console::Text(text.data + start, uint16_t(text.length - start));
}

}  // namespace

Layout LayOut(console::Text message) {
  const console::Text trimmed = TrimLeadingBlanks(TrimTrailingBlanks(message));
  uint16_t padding = 0;
  while (trimmed.length + 2 * padding < kShortestMessage) ++padding;

  Layout layout;
  for (uint16_t i = 0; i < padding; ++i) layout.message.Append(' ');
  layout.message.Append(trimmed);  // cut to the capacity, 70 characters
  for (uint16_t i = 0; i < padding; ++i) layout.message.Append(' ');

  const int16_t length = int16_t(layout.message.length);
  // A message of 23 characters gets one blank on each side, making 25: column 38 - 12 = 26, inner
  // width 27, and the frame ends at column 54.
  layout.column = int16_t(38 - length / 2);
  layout.inner_width = int16_t(length + 2);
  return layout;
}

}  // namespace maker::error_box
