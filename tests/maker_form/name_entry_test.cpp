// Name and extension entry on the real SPLICARD.COM: each rejected entry
// sounds the alarm and is blanked out, the field asks again, accepted ones
// move on.
#include <gtest/gtest.h>

#include <string>

#include "tests/maker_form/form_layout.h"
#include "tests/maker_form/maker_fixture.h"

namespace {

using maker_test::Attribute;

constexpr int kAlarmTones = 6;

struct Rejection {
  std::string name;  // typed in the name field ("" when the case is about the extension)
  std::string entry;  // the rejected entry
  const char* why;
};

class Entry : public testing::TestWithParam<Rejection> {};

// A rejected entry: the alarm, its cells blanked in 7 on 0 from the field
// start (past the field too), the rest of the form untouched, and the
// cursor visible at the field start, waiting again.
TEST_P(Entry, RejectedEntryIsErasedAfterTheAlarm) {
  const Rejection& c = GetParam();
  maker_test::Maker maker;
  maker.Start();
  int row = 9, column = 33;
  if (!c.name.empty()) {
    maker.Enter(c.name);
    row = 12, column = 34;
  }
  const size_t tones_before = maker.pc().tones().size();
  maker.Enter(c.entry);
  EXPECT_EQ(maker.pc().tones().size(), tones_before + kAlarmTones) << c.why;

  const form_layout::Screen form = form_layout::ExpectedForm();
  const int first = (row - 1) * 80 + column - 1, last = first + int(c.entry.size()) - 1;
  for (int r = 7; r <= 16; ++r)
    for (int col = 1; col <= 80; ++col) {
      const int at = (r - 1) * 80 + col - 1;
      if (r == 9 && col >= 33 && col < 33 + int(c.name.size())) continue;  // the accepted name's echo
      const form_layout::ExpectedCell& cell = form[r - 1][col - 1];
      const emu::Cell want = at >= first && at <= last ? emu::Cell{' ', Attribute(7, 0)}
                                                       : emu::Cell{uint8_t(cell.character), cell.attribute};
      ASSERT_EQ(maker.pc().cell(r, col), want) << c.why << ": row " << r << " column " << col;
    }
  EXPECT_EQ(maker.pc().cursor_row(), row);
  EXPECT_EQ(maker.pc().cursor_column(), column);
  EXPECT_FALSE(maker.pc().cursor_hidden());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Entry,
    testing::Values(Rejection{"", "", "Enter at once in the name field"},
                    Rejection{"", "ABCDEFGHI", "nine characters: the ninth blank covers column 41"},
                    Rejection{"", "A.B", "a dot in the name"},
                    Rejection{"", std::string(254, 'W'), "254 characters: rows 9-12 blanked"},
                    Rejection{"README", ".TXT", "a dot and three letters: four characters"},
                    Rejection{"README", "TEXT", "four letters"}));

// Accepted entries: lower case is echoed as typed and the extension field
// takes over; the extension's own rejection keeps the name.
TEST(Entry, AcceptedNameMovesToTheExtensionField) {
  maker_test::Maker maker;
  maker.Start();
  const size_t tones_before = maker.pc().tones().size();
  maker.Enter("readme");
  EXPECT_EQ(maker.pc().tones().size(), tones_before);
  EXPECT_EQ(maker.Text(9, 33, 8), "readme  ");
  EXPECT_EQ(maker.pc().cell(9, 33).attribute, Attribute(7, 0));
  EXPECT_EQ(maker.pc().cursor_row(), 12);
  EXPECT_EQ(maker.pc().cursor_column(), 34);
  EXPECT_FALSE(maker.pc().cursor_hidden());

  maker.Enter("LONG");  // rejected
  maker.Enter("txt");   // accepted: the build starts and meets no text file
  EXPECT_EQ(maker.ErrorShown(), "100");
}

TEST(Entry, TriesAreUnlimited) {
  maker_test::Maker maker;
  maker.Start();
  for (int i = 0; i < 5; ++i) maker.Enter("");
  EXPECT_EQ(maker.pc().tones().size(), size_t(5 * kAlarmTones));
  EXPECT_EQ(maker.pc().cursor_row(), 9);
  EXPECT_EQ(maker.pc().cursor_column(), 33);
}

}  // namespace
