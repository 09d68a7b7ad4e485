// The error box on the emulated PC, through MAKPARTS.COM: every cell of the
// box and the band for short, long and undefined messages, the alarm, the
// prompts, Esc and the restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "emu/pc.h"
#include "tests/support/sandbox.h"

namespace {

using testing_support::ProgramBytes;
using testing_support::TempFolder;

// Passed to every run below. A run that stops for another reason than the one expected fails its
// test and prints fault().
constexpr uint64_t kBudget = 20'000'000;

// Attributes: foreground + 16 × background (+ 128 blinking).
constexpr uint8_t kFrame = 0x4C, kLabel = 0x4B, kNumber = 0x8B, kMessage = 0x4E, kBand = 0x0F,
                  kPrompt = 0x0B, kDots = 0x17;
constexpr uint8_t kFullBlock = 219, kLeftHalf = 221, kRightHalf = 222;

class ErrorBox : public ::testing::Test {
 protected:
  // Raises the error and runs until the box waits for a key.
  emu::PC& Raise(int number) {
    // Each call builds a fresh machine, so screen, speaker log and cursor start anew; only the
    // sandbox folder is kept for the whole test.
    pc_ = std::make_unique<emu::PC>(emu::Settings{.sandbox = folder_.path()});
    pc_->write_file("MAKPARTS.COM", ProgramBytes("MAKPARTS.COM"));
    // For 52 the tail is " E 52". The driver skips the leading blank, takes E as the command and
    // reads the digits after it.
    pc_->start("C:\\MAKPARTS.COM", " E " + std::to_string(number));
    WaitForKey();
    return *pc_;
  }
  // ASSERT_EQ returns from the enclosing function, which therefore has to be void. Raise returns a
  // reference, so the check lives here; after a failure only this function is left and the caller
  // carries on.
  void WaitForKey() { ASSERT_EQ(pc_->run_until_key_wait(kBudget), emu::Stop::WaitingForKey) << pc_->fault(); }
  // Rows and columns count from 1 as on the screen, while the string counts from 0.
  std::string Text(int row, int column, int length) const { return pc_->row_text(row).substr(column - 1, length); }
  emu::Cell Cell(int row, int column) const { return pc_->cell(row, column); }

  // The box from `first` to `last` column around `message`, the label and
  // `number`, on the black band; the dots outside the band untouched.
  void ExpectBox(int first, int last, const std::string& message, const std::string& number) {
    // The scan takes one row above and one below the band and the full width, so a box or band
    // that spills over its edges is noticed.
    for (int row = 7; row <= 16; ++row) {
      for (int column = 1; column <= 80; ++column) {
        SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
        const emu::Cell cell = Cell(row, column);
        const bool in_band = row >= 8 && row <= 15 && column >= 6 && column <= 75;
        const bool in_box = row >= 9 && row <= 14 && column >= first && column <= last;
        if (!in_band) {
          EXPECT_EQ(cell, (emu::Cell{'.', kDots}));
        } else if (!in_box) {
          EXPECT_EQ(cell, (emu::Cell{' ', kBand}));
        } else if (row == 9 || row == 14) {
          // Rows 9 and 14 are tested before the side columns, so the four corners are full blocks
          // and not halves.
          EXPECT_EQ(cell, (emu::Cell{kFullBlock, kFrame}));
        } else if (column == first) {
          EXPECT_EQ(cell, (emu::Cell{kLeftHalf, kFrame}));
        } else if (column == last) {
          EXPECT_EQ(cell, (emu::Cell{kRightHalf, kFrame}));
        } else if (row == 11 && column >= 30 && column < 49 + int(number.size())) {
          // Only the colours are checked here; the characters follow after the loop. The label
          // takes 19 columns, 30 to 48, so the number starts at 49. Its attribute 0x8B is 128 +
          // 11: blinking, on black.
          EXPECT_EQ(cell.attribute, column < 49 ? kLabel : kNumber);
        } else if (row == 13 && column >= first + 2 && column <= last - 2) {
          // One side column and one blank come before the text, so column first + 2 holds
          // message[0]. The message must have last - first - 3 characters: 54 - 26 - 3 = 25 for
          // the frame 26 to 54.
          EXPECT_EQ(cell, (emu::Cell{uint8_t(message[column - first - 2]), kMessage}));
        } else {
          EXPECT_EQ(cell, (emu::Cell{' ', kFrame}));
        }
      }
    }
    EXPECT_EQ(Text(11, 30, 19 + int(number.size())), "Zentraplex ERROR # " + number);
  }

  void ExpectPrompts() {
    EXPECT_EQ(Text(21, 26, 28), "PRESS SPACE-BAR to Try Again");
    EXPECT_EQ(Text(23, 20, 39), "OR the <Esc> Key to EXIT the Program...");
    EXPECT_EQ(Cell(21, 26).attribute, kPrompt);
    // The second prompt runs from column 20 to 58, so this is its last character, while the line
    // above looks at the first character of the other prompt.
    EXPECT_EQ(Cell(23, 58).attribute, kPrompt);
    EXPECT_EQ(pc_->cursor_row(), 24);
    EXPECT_EQ(pc_->cursor_column(), 1);
  }

  // The alarm: 1000, 1500, 500 Hz twice, in this order.
  void ExpectAlarms(size_t count) {
    const auto tones = pc_->tones();
    // The log keeps growing over restarts, and each alarm adds six tones.
    ASSERT_EQ(tones.size(), 6 * count);
    // The divisors are 1,190,000 divided by the frequency, rounded down: 1190 for 1000 Hz, 793 for
    // 1500 Hz and 2380 for 500 Hz. Taking i % 3 covers both rounds of an alarm.
    constexpr uint16_t kDivisors[] = {1190, 793, 2380};
    for (size_t i = 0; i < tones.size(); ++i) EXPECT_EQ(tones[i].divisor, kDivisors[i % 3]) << i;
  }

  // Declared before pc_ and so destroyed after it: the folder outlives the machine that uses it as
  // its drive.
  TempFolder folder_;
  std::unique_ptr<emu::PC> pc_;
};

TEST_F(ErrorBox, ShortMessageIsPaddedToTwentyFiveInAFrameFrom26To54) {
  Raise(52);
  ExpectBox(26, 54, " Bad File name or Number ", "52");
  ExpectPrompts();
  ExpectAlarms(1);
}

TEST_F(ErrorBox, LongMessageGetsAFrameFrom13To66) {
  Raise(150);
  ExpectBox(13, 66, "Executable File Created has INVALID FILE LENGTH...", "150");
}

// The fallback text has 34 characters, which with 4 columns of frame and blanks gives 21 to 58.
// The number shown is still the one raised.
TEST_F(ErrorBox, NumberWithoutAMessageShowsTheUndefinedOneAndItsNumber) {
  Raise(67);
  ExpectBox(21, 58, "Undefined, Write down ERROR Number", "67");
}

TEST_F(ErrorBox, MessageOfTwentyTwoCharactersIsPaddedToTwentyFour) {
  Raise(75);
  ExpectBox(26, 53, " Path/File access error ", "75");
}

TEST_F(ErrorBox, EscLeavesWithTheBoxOnScreenAndTheCursorShown) {
  Raise(52);
  pc_->press(emu::keys::Esc);
  ASSERT_EQ(pc_->run(kBudget), emu::Stop::Exited) << pc_->fault();
  EXPECT_EQ(pc_->exit_code(), 0);
  EXPECT_FALSE(pc_->cursor_hidden());
  ExpectBox(26, 54, " Bad File name or Number ", "52");
  ExpectPrompts();
}

TEST_F(ErrorBox, AnyOtherKeyRestartsAndTheSameErrorShowsAgain) {
  Raise(101);
  // The driver shows the box again after each key, so every pass must reach a new wait before the
  // next key is pressed.
  for (const emu::Key key : {emu::keys::Space, emu::keys::F1, emu::Key{'x', 0x2D}}) {
    pc_->press(key);
    WaitForKey();
  }
  // The full stop is a dot of the background right behind the digit, so the count is exactly one
  // digit long.
  EXPECT_EQ(Text(1, 1, 12), "restarts: 3.");
  ExpectBox(11, 69, "An *.EXE File with that name -EXISTS- in this Directory", "101");
  ExpectPrompts();
  // One alarm from Raise and one from each of the three restarts.
  ExpectAlarms(4);
}

TEST_F(ErrorBox, KeysTypedBeforeThePromptAreThrownAway) {
  pc_ = std::make_unique<emu::PC>(emu::Settings{.sandbox = folder_.path()});
  pc_->write_file("MAKPARTS.COM", ProgramBytes("MAKPARTS.COM"));
  pc_->start("C:\\MAKPARTS.COM", " E 52");
  // Pressed before the first run, so it is already waiting when the program starts; Raise can't be
  // used because it runs at once. If the box took this key, the program would exit and WaitForKey
  // would fail. The second Esc, pressed at the prompt, does end it.
  pc_->press(emu::keys::Esc);
  WaitForKey();
  EXPECT_FALSE(pc_->ended());
  pc_->press(emu::keys::Esc);
  EXPECT_EQ(pc_->run(kBudget), emu::Stop::Exited);
}

}  // namespace
