// The entry form as the real SPLICARD.COM draws it on the emulated PC: every
// cell at the root and with deep current directories, the positions the
// name entry starts from, and the cursor.
#include <gtest/gtest.h>

#include <string>

#include "tests/maker_form/form_layout.h"
#include "tests/maker_form/maker_fixture.h"

namespace {

using maker_test::Attribute;

// Compares the whole screen with the form, the directory line written over
// row 6 from `line_column` in 11 on 0.
void ExpectForm(const emu::PC& pc, const std::string& line, int line_column) {
  form_layout::Screen expected = form_layout::ExpectedForm();
  for (size_t i = 0; i < line.size(); ++i)
    expected[5][line_column - 1 + i] = {line[i], Attribute(11, 0)};
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      const emu::Cell cell = pc.cell(row, column);
      const form_layout::ExpectedCell& want = expected[row - 1][column - 1];
      ASSERT_EQ(cell, (emu::Cell{uint8_t(want.character), want.attribute}))
          << "row " << row << " column " << column << "\n" << pc.screen_text();
    }
}

TEST(EntryForm, AtTheRootEveryCellAndTheNameFieldWaiting) {
  maker_test::Maker maker;
  maker.Start();
  // "Directory ■ C:\" has 15 characters: columns 32-46.
  ExpectForm(maker.pc(), "Directory \xFE C:\\", 32);
  EXPECT_EQ(maker.pc().cursor_row(), 9);
  EXPECT_EQ(maker.pc().cursor_column(), 33);
  EXPECT_FALSE(maker.pc().cursor_hidden());
}

struct DeepCase {
  int directory_length;  // characters after the leading "\"
  int first_column;      // where the centred directory line starts
  const char* covers;
};

class DeepDirectory : public testing::TestWithParam<DeepCase> {};

TEST_P(DeepDirectory, LineIsCentredAndWrittenInFull) {
  const DeepCase& c = GetParam();
  const std::string dir = maker_test::DirectoryOfLength(c.directory_length);
  ASSERT_EQ(int(dir.size()), c.directory_length);
  maker_test::Maker maker({.current_directory = dir});
  maker.Start();
  const std::string line = "Directory \xFE C:\\" + dir;
  EXPECT_EQ(int(line.size()), 15 + c.directory_length);
  SCOPED_TRACE(c.covers);
  ExpectForm(maker.pc(), line, c.first_column);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeepDirectory,
                         testing::Values(DeepCase{47, 9, "62 characters: inside the frame, columns 9-70"},
                                         DeepCase{48, 8, "63: over the left border, columns 8-70"},
                                         DeepCase{50, 7, "65: from the blue margin, columns 7-71"},
                                         DeepCase{51, 7, "66: over the right border too, columns 7-72"},
                                         DeepCase{63, 1, "78: the longest, columns 1-78"}));

}  // namespace
