// The video BIOS: the teletype's rules and the other INT 10h functions.
#include <gtest/gtest.h>

#include "guest.h"

namespace emu_test {
namespace {

using emu::Cell;

// The tests script INT 10h calls as a guest program, run it to its exit and then inspect the
// screen from the host side. Cursor and cells are prepared between start and run, so that the
// guest finds them in place. Host-side rows and columns count from 1, while the registers count
// from 0 with the row in the high byte, so DX = 0A14h is row 11, column 21. Registers as a call
// left them are read with result(n), n being the call's index in the list.
std::vector<Call> teletype_calls(std::string_view bytes) {
  std::vector<Call> calls;
  // The cast to uint8_t keeps a byte of 80h or more from being sign-extended, which would
  // overwrite the 0Eh in AH. 'A' becomes 0E41h.
  for (char c : bytes) calls.push_back({0x10, uint16_t(0x0E00 | uint8_t(c))});
  return calls;
}

struct Position {
  int row, column;
};

// One rule of the teletype: where the cursor starts, which bytes are sent, and where everything
// must end up. Cells not listed in after are not checked.
struct TeletypeCase {
  const char* name;
  Position start;
  std::string bytes;
  Position end;
  std::vector<std::pair<Position, Cell>> before, after;  // cells painted first, cells expected
  int bells = 0;
};

class Teletype : public ::testing::TestWithParam<TeletypeCase> {};

TEST_P(Teletype, FollowsTheBiosRules) {
  const TeletypeCase& c = GetParam();
  GuestRun g;
  g.start_calls(teletype_calls(c.bytes));
  g.pc().set_cursor(c.start.row, c.start.column);
  for (const auto& [at, cell] : c.before) g.pc().set_cell(at.row, at.column, cell);
  ASSERT_EQ(g.pc().run(kBudget), emu::Stop::Exited) << g.pc().fault();
  EXPECT_EQ(g.pc().cursor_row(), c.end.row);
  EXPECT_EQ(g.pc().cursor_column(), c.end.column);
  for (const auto& [at, cell] : c.after) {
    EXPECT_EQ(g.pc().cell(at.row, at.column).character, cell.character) << at.row << "," << at.column;
    EXPECT_EQ(g.pc().cell(at.row, at.column).attribute, cell.attribute) << at.row << "," << at.column;
  }
  EXPECT_EQ(g.pc().bells(), c.bells);
  // The log must hold each byte sent, control characters included, even where nothing was drawn.
  EXPECT_EQ(g.pc().teletype_log(), c.bytes);
}

const Cell kGrey{' ', 0x07};

// In the wrap case Z is written at (25,80), the cursor wraps to column 1, and the scroll then
// lifts Z to row 24. The new bottom row takes 4Fh from the q in column 1 and not 07h from Z. The
// backspace case sends four from column 3 and must stop at column 1. The lambda names each test
// after its case, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Rules, Teletype,
    ::testing::Values(
        TeletypeCase{"GlyphsKeepTheCellsAttribute", {3, 5}, "A\x01\x1B", {3, 8},
                     {{{3, 6}, {' ', 0x1E}}},
                     {{{3, 5}, {'A', 0x07}}, {{3, 6}, {0x01, 0x1E}}, {{3, 7}, {0x1B, 0x07}}}},
        TeletypeCase{"BellRingsAndWritesNothing", {2, 2}, "\a", {2, 2}, {}, {{{2, 2}, kGrey}}, 1},
        TeletypeCase{"BackspaceStepsLeftWithoutErasing", {4, 3}, "\b\b\b\b", {4, 1},
                     {{{4, 2}, {'x', 0x07}}}, {{{4, 2}, {'x', 0x07}}}},
        TeletypeCase{"CarriageReturnAndLineFeed", {6, 40}, "\r\nB", {7, 2}, {}, {{{7, 1}, {'B', 0x07}}}},
        TeletypeCase{"LastColumnWrapsToTheNextRow", {9, 80}, "XY", {10, 2}, {},
                     {{{9, 80}, {'X', 0x07}}, {{10, 1}, {'Y', 0x07}}}},
        TeletypeCase{"WrapOnTheBottomRowScrollsInTheAttributeUnderTheCursor", {25, 80}, "Z", {25, 1},
                     {{{1, 1}, {'T', 0x07}}, {{2, 1}, {'S', 0x07}}, {{25, 1}, {'q', 0x4F}}},
                     {{{1, 1}, {'S', 0x07}}, {{24, 1}, {'q', 0x4F}}, {{24, 80}, {'Z', 0x07}},
                      {{25, 1}, {' ', 0x4F}}, {{25, 80}, {' ', 0x4F}}}},
        TeletypeCase{"LineFeedOnTheBottomRowScrolls", {25, 10}, "\n", {25, 10},
                     {{{25, 10}, {' ', 0x2A}}, {{25, 1}, {'w', 0x07}}},
                     {{{24, 1}, {'w', 0x07}}, {{25, 1}, {' ', 0x2A}}, {{25, 10}, {' ', 0x2A}}}}),
    [](const auto& info) { return info.param.name; });

TEST(Video, WriteCellsRepeatsAtTheCursorWithoutMovingIt) {
  GuestRun g;
  // DX = 044Eh is row 5, column 79, so three stars fill columns 79 and 80 and then column 1 of row
  // 6.
  g.start_calls({{0x10, 0x0200, 0, 0, 0x044E}, {0x10, 0x0900 | '*', 0x001C, 3}});
  ASSERT_EQ(g.pc().run(kBudget), emu::Stop::Exited) << g.pc().fault();
  // substr counts from 0, so this is column 78, still blank, followed by the two stars.
  EXPECT_EQ(g.pc().row_text(5).substr(77), " **");
  EXPECT_EQ(g.pc().cell(6, 1).character, '*');  // the count runs on into the next row
  EXPECT_EQ(g.pc().cell(6, 1).attribute, 0x1C);
  EXPECT_EQ(g.pc().cell(6, 2).character, ' ');
  EXPECT_EQ(g.pc().cursor_row(), 5);
  EXPECT_EQ(g.pc().cursor_column(), 79);
}

TEST(Video, ScrollClearsOrMovesTheWindowInAttributeBh) {
  GuestRun g;
  g.start_calls({{0x10, 0x0600, 0x1700, 0x0000, 0x184F},   // clear all in 17h
                 {0x10, 0x0601, 0x2E00, 0x0101, 0x0303}}); // window rows 2-4, columns 2-4, one row
  // The first call wipes this cell before the second moves it up, so (2,2) must end with 17h and
  // not 07h.
  g.pc().set_cell(3, 2, {'m', 0x07});
  ASSERT_EQ(g.pc().run(kBudget), emu::Stop::Exited) << g.pc().fault();
  EXPECT_EQ(g.pc().cell(1, 1).attribute, 0x17);
  EXPECT_EQ(g.pc().cell(25, 80).attribute, 0x17);
  EXPECT_EQ(g.pc().cell(4, 4).attribute, 0x2E);  // the new bottom row of the window
  EXPECT_EQ(g.pc().cell(2, 2).attribute, 0x17);  // moved up from row 3 (cleared before)
  EXPECT_EQ(g.pc().cell(5, 2).attribute, 0x17);  // outside the window
}

TEST(Video, CursorPositionShapeAndMode) {
  GuestRun g;
  g.start_calls({{0x10, 0x0200, 0, 0, 0x0A14},  // row 11, column 21
                 {0x10, 0x0300},
                 {0x10, 0x0100, 0, 0x2607},     // hidden, lines kept
                 {0x10, 0x0F00}});
  ASSERT_EQ(g.pc().run(kBudget), emu::Stop::Exited) << g.pc().fault();
  EXPECT_EQ(g.result(1).dx, 0x0A14);
  EXPECT_EQ(g.result(1).cx, 0x0607);
  EXPECT_EQ(g.pc().cursor_row(), 11);
  EXPECT_EQ(g.pc().cursor_column(), 21);
  EXPECT_TRUE(g.pc().cursor_hidden());
  EXPECT_EQ(g.pc().cursor_shape(), 0x2607);
  EXPECT_EQ(g.result(3).ax, 0x5003);  // 80 columns, mode 3
  EXPECT_EQ(g.result(3).bx >> 8, 0);  // page 0
}

TEST(Video, EgaQueryAndBorderDependOnTheAdapter) {
  for (const bool ega : {true, false}) {
    GuestRun g;
    g.settings.ega = ega;
    g.start_calls({{0x10, 0x1200, 0x0010}, {0x10, 0x1001, 0x0400}});
    ASSERT_EQ(g.pc().run(kBudget), emu::Stop::Exited) << g.pc().fault();
    // Without the adapter BL must come back as the 10h that was passed in, which is how a program
    // notices that the query is not supported.
    EXPECT_EQ(g.result(0).bx & 0xFF, ega ? 0x03 : 0x10);
    EXPECT_EQ(g.pc().border(), ega ? 4 : 0);
  }
}

}  // namespace
}  // namespace emu_test
