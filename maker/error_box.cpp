/*
 * Paints the pending error over the form, from back to front: band, frame, number, message, then
 * the prompts. LayOut fixes the text and the width first, and the drawing helpers take their
 * columns from it. One key then decides between returning to the caller's restart and leaving the
 * program.
 */
#include "maker/error_box.h"

#include "console/console.h"
#include "dos/process.h"
#include "maker/blanks.h"
#include "maker/centring.h"
#include "maker/error_box_layout.h"
#include "maker/errors.h"
#include "maker/sound.h"
#include "maker/text_ops.h"

namespace maker {

namespace {

using namespace error_box;
using console::MoveCursor;
using console::PutText;
using console::SetColour;

constexpr char kFullBlock = char(219), kLeftHalf = char(221), kRightHalf = char(222);

void PaintBand() {
  SetColour(15, 0);
  for (int16_t row = kBandTop; row <= kBandBottom; ++row) {
    MoveCursor(row, kBandColumn);
    PutBlanks(kBandWidth);
  }
}

// One row of the frame: the two ends and the inner cells between them.
void PutFrameRow(int16_t row, int16_t column, char left, char inner, char right, int16_t inner_width) {
  // Room for the longest case: 70 message cells, a blank on each side of them and the two frame
  // ends make 74.
  console::TextBuffer<kLongestMessage + 4> cells;
  cells.Append(left);
  for (int16_t i = 0; i < inner_width; ++i) cells.Append(inner);
  cells.Append(right);
  MoveCursor(row, column);
  PutText(cells.text());
}

void DrawBox(const Layout& layout) {
  SetColour(12, 4);
  PutFrameRow(kFrameTop, layout.column, kFullBlock, kFullBlock, kFullBlock, layout.inner_width);
  // Rows 10 to 13, between the full top and bottom rows.
  for (int16_t row = kFrameTop + 1; row < kFrameBottom; ++row)
    PutFrameRow(row, layout.column, kLeftHalf, ' ', kRightHalf, layout.inner_width);
  PutFrameRow(kFrameBottom, layout.column, kFullBlock, kFullBlock, kFullBlock, layout.inner_width);
}

void PutNumberLabel(uint8_t number) {
  SetColour(11, 4);
  // Leaves the cursor right behind the label, where the number is written next.
  PutCentred(kLabelRow, kLabel);
  // Three digits hold the largest byte, 255.
  console::TextBuffer<3> digits;
  AppendDecimal(digits, number);
  SetColour(27, 0);
  PutText(digits.text());
}

void PutPrompt(int16_t row, console::Text prompt) {
  MoveCursor(row, CentreStart(prompt));
  console::PutLine(prompt);
}

}  // namespace

void ShowErrorBox(int16_t anchor_row) {
  SetColour(15, 1);
  const Layout layout = LayOut(ErrorMessage(error_number));
  PaintBand();
  DrawBox(layout);
  PutNumberLabel(error_number);

  SetColour(14, 4);
  // Skips the frame's side and the one blank inside it.
  MoveCursor(kMessageRow, int16_t(layout.column + 2));
  PutText(layout.message.text());

  SetColour(15, 1);
  SoundAlarm();

  SetColour(11, 0);
  // With the form's anchor on row 17 the prompts land on rows 21 and 23, clear of the band.
  PutPrompt(int16_t(anchor_row + kTryAgainOffset), kTryAgainPrompt);
  PutPrompt(int16_t(anchor_row + kExitOffset), kExitPrompt);

  SetColour(15, 1);
  // Every key but Esc means another try.
  if (console::WaitKey() == console::kEsc) {
    console::ShowCursor();
    dos::Exit(0);
  }
}

}  // namespace maker
