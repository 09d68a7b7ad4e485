// Keyboard input: DOS buffered line input (0Ah), direct console input (06h)
// and the BIOS keyboard (INT 16h).
#include <gtest/gtest.h>

#include "guest.h"

namespace emu_test {
namespace {

using emu::Stop;
namespace keys = emu::keys;

// One case is one 0Ah call whose keys are all pressed before the guest runs. Since room counts the
// CR too, at most room - 1 characters can be stored.
struct LineCase {
  const char* name;
  uint8_t room;                 // byte 0 of the buffer: characters + the CR
  std::vector<emu::Key> keys;
  std::string stored;           // what the buffer holds behind the count
  std::string row_one;          // the start of screen row 1 afterwards
  int bells;
};

// Backspace, CR and control characters also go through key_for, so a case can write them as
// escapes in its text.
std::vector<emu::Key> typed(std::string_view text) {
  std::vector<emu::Key> out;
  for (char c : text) out.push_back(emu::key_for(c));
  return out;
}

// Splices keys that have no character, such as Left, between typed pieces. The left side is taken
// by value, so a chain of + grows its own copy.
std::vector<emu::Key> operator+(std::vector<emu::Key> a, const std::vector<emu::Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LineInput : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineInput, EchoesEditsAndEndsWithCarriageReturnOnly) {
  const LineCase& c = GetParam();
  GuestRun g;
  // The guest has to be loaded before the buffer is written, because put() addresses the program's
  // segment. Nothing executes until run().
  g.start_calls({{0x21, 0x0A00, 0, 0, caller::kData}});
  g.put(caller::kData, std::string(1, char(c.room)));
  for (const emu::Key& k : c.keys) g.pc().press(k);
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
  // Byte 1 of the buffer is the count without the CR, while the CR itself is stored behind the
  // text; hence one byte more is read next.
  EXPECT_EQ(g.get(caller::kData + 1, 1)[0], char(c.stored.size()));
  EXPECT_EQ(g.get(caller::kData + 2, c.stored.size() + 1), c.stored + "\r");
  // The blank at the end of each row_one shows that nothing was left on the screen behind the
  // line.
  EXPECT_EQ(g.pc().row_text(1).substr(0, c.row_one.size()), c.row_one);
  EXPECT_EQ(g.pc().cursor_column(), 1);  // Enter returns to column 1 and moves no row down
  EXPECT_EQ(g.pc().bells(), c.bells);
}

// With room 4 the buffer takes abc and the CR, so d, e and f ring one bell each. A control
// character is one byte in the buffer but two cells on the screen, ^A for 01h.
INSTANTIATE_TEST_SUITE_P(
    Keys, LineInput,
    ::testing::Values(
        LineCase{"Plain", 20, typed("abc\r"), "abc", "abc ", 0},
        LineCase{"BackspaceTakesBack", 20, typed("abc\bd\r"), "abd", "abd ", 0},
        LineCase{"LeftArrowIsBackspace", 20, typed("ab") + std::vector{keys::Left} + typed("c\r"), "ac", "ac ", 0},
        LineCase{"FullBufferRingsTheBell", 4, typed("abcdef\r"), "abc", "abc ", 3},
        LineCase{"ControlCharactersEchoAsCaret", 20, typed("a\x01\r"), "a\x01", "a^A ", 0},
        LineCase{"OtherExtendedKeysAreIgnored", 20, typed("a") + std::vector{keys::F3, keys::Up} + typed("\r"), "a", "a ", 0}));

TEST(LineInputFlow, WaitsForKeysAndKeepsTheLineMeanwhile) {
  GuestRun g;
  g.start_calls({{0x21, 0x0A00, 0, 0, caller::kData}});
  g.put(caller::kData, "\x10");
  // The call finds no key and waits; the second wait, after hi, shows that a line without Enter
  // does not end it.
  EXPECT_EQ(g.pc().run_until_key_wait(kBudget), Stop::WaitingForKey);
  g.pc().type("hi");
  EXPECT_EQ(g.pc().run_until_key_wait(kBudget), Stop::WaitingForKey);
  EXPECT_EQ(g.pc().row_text(1).substr(0, 3), "hi ");
  g.pc().press(keys::Enter);
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
  EXPECT_EQ(g.get(caller::kData + 1, 4), "\x02hi\r");
  EXPECT_EQ(g.pc().teletype_log(), "hi\r");
  // Although the guest waited twice, this was a single DOS call.
  EXPECT_EQ(g.pc().dos_calls(0x0A), 1u);
}

TEST(LineInputFlow, EscCancelsTheLineOnANewRow) {
  GuestRun g;
  g.start_calls({{0x21, 0x0A00, 0, 0, caller::kData}});
  g.put(caller::kData, "\x10");
  // The literal is split because c and d are hex digits and would otherwise be read as part of
  // \x1b.
  g.pc().type("ab\x1b" "cd\r");
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
  // Only the text typed after Esc counts. The given-up ab stays on row 1, marked with a backslash,
  // and input goes on in row 2.
  EXPECT_EQ(g.get(caller::kData + 1, 4), "\x02" "cd\r");
  EXPECT_EQ(g.pc().row_text(1).substr(0, 4), "ab\\ ");
  EXPECT_EQ(g.pc().row_text(2).substr(0, 3), "cd ");
  EXPECT_EQ(g.pc().cursor_row(), 2);
}

TEST(LineInputFlow, CtrlCEndsTheProgram) {
  GuestRun g;
  g.start_calls({{0x21, 0x0A00, 0, 0, caller::kData}});
  g.put(caller::kData, "\x10");
  g.pc().type("a");
  g.pc().press(keys::CtrlC);
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
  // The break ends the program inside the call, with ^C echoed behind what was typed.
  EXPECT_EQ(g.pc().termination(), emu::Termination::Break);
  EXPECT_EQ(g.pc().row_text(1).substr(0, 4), "a^C ");
}

TEST(DirectConsole, ExtendedKeysComeAsZeroThenScanCodeWithoutEcho) {
  GuestRun g;
  // DL = FFh turns function 06h from output into a poll for a key that does not wait.
  const Call poll{0x21, 0x0600, 0, 0, 0x00FF};
  g.start_calls({poll, poll, poll, poll});
  g.pc().type("a");
  g.pc().press(keys::F1);
  const auto r = g.run_calls(4);
  EXPECT_EQ(r[0].ax & 0xFF, 'a');
  EXPECT_FALSE(r[0].zero());
  // F1 takes two polls, first 0 and then its scan code 3Bh. AL is also 0 in the last poll, where
  // no key is left, so only the zero flag tells the two apart.
  EXPECT_EQ(r[1].ax & 0xFF, 0);
  EXPECT_FALSE(r[1].zero());
  EXPECT_EQ(r[2].ax & 0xFF, 0x3B);
  EXPECT_FALSE(r[2].zero());
  EXPECT_EQ(r[3].ax & 0xFF, 0);
  EXPECT_TRUE(r[3].zero());
  EXPECT_EQ(g.pc().teletype_log(), "");
}

TEST(BiosKeyboard, LookingLeavesTheKeyReadingTakesIt) {
  GuestRun g;
  // AH = 01h looks at the next key and AH = 00h takes it. Up reads as 4800h in the first three
  // calls, scan code 48h with character 0, and the last look finds the keyboard empty.
  g.start_calls({{0x16, 0x0100}, {0x16, 0x0100}, {0x16, 0x0000}, {0x16, 0x0100}});
  g.pc().press(keys::Up);
  const auto r = g.run_calls(4);
  EXPECT_FALSE(r[0].zero());
  EXPECT_EQ(r[0].ax, 0x4800);
  EXPECT_EQ(r[1].ax, 0x4800);
  EXPECT_EQ(r[2].ax, 0x4800);
  EXPECT_TRUE(r[3].zero());
}

}  // namespace
}  // namespace emu_test
