// The maker's table of form pieces against the form as it must look.
#include <gtest/gtest.h>

#include "maker/form_table.h"
#include "tests/maker_form/form_layout.h"

namespace {

using maker::form::kPieces;
using maker::form::Piece;

// What one painting leaves behind. Positions count from 1, the screen array from 0. Cells nobody
// paints keep the blank of the cleared screen.
struct Drawn {
  form_layout::Screen screen{};
  int field_row = 0, field_column = 0;
  int end_row = 0, end_column = 0;
  int field_markers = 0;
};

// Paints the packed script the way the program does, with PutText's wrap
// after column 80, and notes where the field marker leaves the cursor.
struct GridPainter {
  // A reference, so the painting lands in the caller's Drawn, which has to outlive the painter.
  Drawn& d;
  int row = maker::form::kFirstRow, column = 1;
  uint8_t attribute = 0;

  // Stays in force for the Text calls that follow, until the next change. A foreground of 16 or
  // more sets the blink bit: 31 on 0 gives 0x8F.
  void Colours(int16_t foreground, int16_t background) { attribute = form_layout::Attribute(foreground, background); }
  void Text(console::Text text) {
    for (uint16_t i = 0; i < text.length; ++i) {
      d.screen[row - 1][column - 1] = {text[i], attribute};
      // Wrapping happens as soon as column 80 is filled, so a full last row 16 leaves the cursor
      // at row 17, column 1.
      if (++column > 80) column = 1, ++row;
    }
  }
  // Writes no cell and doesn't move the cursor; counting the calls lets a test demand exactly one
  // marker.
  void Field() {
    d.field_row = row, d.field_column = column;
    ++d.field_markers;
  }
};

Drawn Draw() {
  Drawn d;
  GridPainter painter{d};
  maker::form::PaintForm(painter);
  d.end_row = painter.row, d.end_column = painter.column;
  return d;
}

// Adds up widths without painting, since the painter's wrap would hide a piece that runs over onto
// the next row.
TEST(FormTable, EveryPieceStaysOnItsRowAndEachRowHasEightyCells) {
  int column = 1, row = maker::form::kFirstRow;
  for (const Piece& piece : kPieces) {
    const int width = piece.text.length * piece.repeat;
    ASSERT_GT(width, 0);
    // A piece 8 wide may start at column 73 and end at 80; one 9 wide may not.
    EXPECT_LE(column + width - 1, 80) << "a piece on row " << row << " crosses column 80";
    column += width;
    if (column > 80) column = 1, ++row;
  }
  EXPECT_EQ(row, maker::form::kLastRow + 1);
  EXPECT_EQ(column, 1);
}

// Uses EXPECT, so one run lists every wrong cell, not just the first.
TEST(FormTable, DrawsEveryCellInItsColours) {
  const Drawn drawn = Draw();
  const form_layout::Screen expected = form_layout::ExpectedForm();
  for (int row = maker::form::kFirstRow; row <= maker::form::kLastRow; ++row)
    for (int column = 1; column <= 80; ++column) {
      const auto& want = expected[row - 1][column - 1];
      const auto& got = drawn.screen[row - 1][column - 1];
      EXPECT_EQ(got.character, want.character) << "row " << row << " column " << column;
      EXPECT_EQ(got.attribute, want.attribute) << "row " << row << " column " << column;
    }
}

TEST(FormTable, FieldPositionAndAnchor) {
  const Drawn drawn = Draw();
  EXPECT_EQ(drawn.field_markers, 1);
  EXPECT_EQ(drawn.field_row, 9);
  EXPECT_EQ(drawn.field_column, 33);
  EXPECT_EQ(drawn.end_row, 17);
  EXPECT_EQ(drawn.end_column, 1);
}

TEST(FormTable, CreditIsFortyPrintableCharacters) {
  // The expected form gives the credit columns 24 to 63, and ExpectedForm throws if the length
  // differs.
  ASSERT_EQ(maker::form::kCredit.length, 40);
  // The cast keeps codes above 127 from counting as negative where char is signed.
  for (uint16_t i = 0; i < maker::form::kCredit.length; ++i) EXPECT_GE(uint8_t(maker::form::kCredit[i]), 32);
}

}  // namespace
