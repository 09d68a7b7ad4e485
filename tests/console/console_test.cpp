// The console operations on the emulated PC, read back cell by cell.
#include <gtest/gtest.h>

#include "emu/pc.h"
#include "tests/support/sandbox.h"

namespace {

using testing_support::ProgramBytes;
using testing_support::TempFolder;

// Drives a small DOS program on the emulated PC, one scenario letter per run, and checks the
// screen cells, cursor, bell count and ticks it leaves behind. A test calls Start, which builds a
// new machine, then RunToEnd; scenarios that read keys first stop at run_until_key_wait or queue
// keys in between. The machine outlives the program in pc_, so the expectations read its final
// state. The budget limits each run call, and a run that does not reach its expected stop fails
// the test.
constexpr uint64_t kBudget = 20'000'000;

class Console : public ::testing::Test {
 protected:
  // Starts the console driver with one scenario letter.
  emu::PC& Start(char scenario, emu::Settings settings = {}) {
    // The sandbox is set here whatever the caller passed. A second Start in one test reuses the
    // folder but replaces the machine, so a reference from the earlier call is then dangling.
    settings.sandbox = folder_.path();
    pc_ = std::make_unique<emu::PC>(settings);
    pc_->write_file("CONSOLE.COM", ProgramBytes("CONSOLE.COM"));
    pc_->start("C:\\CONSOLE.COM", std::string(" ") + scenario);
    return *pc_;
  }
  void RunToEnd() {
    // A failed ASSERT_EQ leaves only this helper: the exit code goes unchecked, but the calling
    // test continues.
    ASSERT_EQ(pc_->run(kBudget), emu::Stop::Exited) << pc_->fault();
    EXPECT_EQ(pc_->exit_code(), 0);
  }
  // Columns count from 1 and substr from 0: Text(3, 75, 6) reads offsets 74 to 79, which are
  // columns 75 to 80.
  std::string Text(int row, int column, int length) const {
    return pc_->row_text(row).substr(column - 1, length);
  }

  // Declared before pc_ so that it is destroyed after it: the machine goes before its folder does.
  TempFolder folder_;
  std::unique_ptr<emu::PC> pc_;
};

TEST_F(Console, TextWrapsAfterColumn80InTheCurrentColours) {
  Start('w');
  RunToEnd();
  EXPECT_EQ(Text(3, 75, 6), "ABCDEF");
  EXPECT_EQ(Text(4, 1, 4), "GHIJ");
  for (int column = 75; column <= 80; ++column) EXPECT_EQ(pc_->cell(3, column).attribute, 0x1E);
  for (int column = 1; column <= 4; ++column) EXPECT_EQ(pc_->cell(4, column).attribute, 0x1E);
  EXPECT_EQ(pc_->cell(4, 5).attribute, 0x07) << "nothing painted beyond the text";
}

TEST_F(Console, WrapOnTheBottomRowScrollsWithTheColoursUnderTheCursor) {
  for (int rows : {25, 50}) {
    SCOPED_TRACE(rows);
    Start('s', {.rows = rows});
    RunToEnd();
    EXPECT_EQ(Text(rows - 1, 1, 6), "bottom") << "the bottom row moved up one";
    EXPECT_EQ(Text(rows - 1, 78, 3), "XYZ");
    EXPECT_EQ(pc_->row_text(rows), std::string(80, ' '));
    // The new row takes the attribute of the cell the cursor wrapped to:
    // column 1 of the old bottom row, which "bottom" painted 2 on 3.
    EXPECT_EQ(pc_->cell(rows, 1).attribute, 0x32);
    EXPECT_EQ(pc_->cell(rows, 80).attribute, 0x32);
    EXPECT_NE(Text(1, 1, 3), "top") << "the top row scrolled off";
  }
}

TEST_F(Console, ControlCodesGoToTheTeletypeUnpainted) {
  Start('c');
  RunToEnd();
  // "A BEL B BS C LF D CR E 01 F" from row 5, column 1, in 14 on 1.
  EXPECT_EQ(pc_->bells(), 1);
  EXPECT_EQ(Text(5, 1, 3), "AC ") << "BS steps back without erasing; C overwrites B";
  EXPECT_EQ(pc_->cell(5, 2).attribute, 0x1E);
  // The literal is split because "\x01F" would be read as one hex escape. D lands in column 3 and
  // F then overwrites it, so no D is expected.
  EXPECT_EQ(Text(6, 1, 3), "E\x01" "F") << "LF keeps the column, CR returns to column 1";
  EXPECT_EQ(pc_->cell(6, 1).attribute, 0x1E);
  EXPECT_EQ(pc_->cell(6, 2).attribute, 0x07) << "a glyph keeps the colours of its cell";
  EXPECT_EQ(pc_->cell(6, 3).attribute, 0x1E);
}

TEST_F(Console, ClearScreenCoversTheRowsTheBiosReports) {
  struct Case {
    bool ega;
    int rows;
    int cleared;
  };
  for (const Case c : {Case{true, 25, 25}, Case{true, 43, 43}, Case{true, 50, 50}, Case{false, 25, 25}}) {
    SCOPED_TRACE(c.rows);
    Start('e', {.ega = c.ega, .rows = c.rows});
    RunToEnd();
    for (int row = 1; row <= c.cleared; ++row) {
      EXPECT_EQ(pc_->cell(row, 1).attribute, 0x17) << row;
      EXPECT_EQ(pc_->cell(row, 80).attribute, 0x17) << row;
    }
    EXPECT_EQ(Text(1, 1, 7), "cleared") << "the cursor went to row 1, column 1";
  }
}

TEST_F(Console, WaitKeyDiscardsKeysTypedBeforeIt) {
  Start('k');
  // Typed before the program runs its first instruction. The stop at a key wait shows that these
  // three keys did not satisfy WaitKey.
  pc_->type("abc");
  ASSERT_EQ(pc_->run_until_key_wait(kBudget), emu::Stop::WaitingForKey);
  // 120 is the ASCII code of x; F1 and Up have no character and come back as negated scan codes,
  // 59 and 72.
  pc_->type("x");
  pc_->press(emu::keys::F1);
  pc_->press(emu::keys::Up);
  RunToEnd();
  // WaitKey, then PollKey, then PollConsoleKey.
  EXPECT_EQ(Text(2, 1, 11), "120 -59 -72");
}

TEST_F(Console, ReadLineEchoesAndEndsAtColumnOne) {
  Start('l');
  ASSERT_EQ(pc_->run_until_key_wait(kBudget), emu::Stop::WaitingForKey);
  pc_->type("hellp");
  pc_->press(emu::keys::Backspace);
  pc_->type("o");
  pc_->press(emu::keys::Enter);
  RunToEnd();
  EXPECT_EQ(Text(10, 5, 5), "hello");
  EXPECT_EQ(Text(12, 1, 12), "10,1 [hello]");
}

TEST_F(Console, PauseTicksCountsTickChanges) {
  // Five ticks take about 25,000 instructions, far below the budget.
  Start('p', {.instructions_per_tick = 5000});
  RunToEnd();
  EXPECT_EQ(Text(1, 1, 6), "paused");
  // Five changes of the counter: the first may come at once.
  EXPECT_GE(pc_->ticks(), 4u);
  EXPECT_LE(pc_->ticks(), 6u);
}

TEST_F(Console, HideAndShowKeepTheCursorLines) {
  Start('h');
  ASSERT_EQ(pc_->run_until_key_wait(kBudget), emu::Stop::WaitingForKey);
  const uint16_t hidden = pc_->cursor_shape();
  EXPECT_TRUE(pc_->cursor_hidden());
  pc_->type(" ");
  RunToEnd();
  EXPECT_FALSE(pc_->cursor_hidden());
  // Bit 2000h is the hide flag in the start-line byte; apart from it, the start and end lines must
  // match the hidden shape.
  EXPECT_EQ(pc_->cursor_shape(), hidden & ~0x2000);
}

// The start-up refuses processors older than the 386 before anything else.
TEST_F(Console, OlderProcessorsAreTurnedAway) {
  for (emu::CpuKind cpu : {emu::CpuKind::I8086, emu::CpuKind::I286}) {
    Start('w', {.cpu = cpu});
    RunToEnd();
    EXPECT_EQ(Text(1, 1, 32), "Sorry, 386 or later CPU required");
    // Scenario w would have written ABCDEF exactly here, as the wrap test shows.
    EXPECT_EQ(Text(3, 75, 6), "      ") << "the program itself did not run";
  }
}

}  // namespace
