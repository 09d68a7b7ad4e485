// The pilot's script reader and key table, on the host: what a script line
// becomes, and which lines the pilot refuses (it would otherwise type the
// wrong keys into the program under test without a word).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dosbox/pilot/keys.h"
#include "tests/dosbox/pilot/script.h"

namespace pilot {
namespace {

struct Parsed {
  ParseResult result;
  std::vector<Step> steps;
};

Parsed Parse(const std::string& text) {
  Parsed p;
  // Room for 64 steps, the capacity that RefusesMoreStepsThanItHasRoomFor counts on.
  p.steps.resize(64);
  p.result = ParseScript(console::Text(text.data(), uint16_t(text.size())), p.steps.data(), uint16_t(p.steps.size()));
  // Cut to the stored count, so steps.size() is the number of steps parsed, after an error as
  // well.
  p.steps.resize(p.result.count);
  return p;
}

std::string TextOf(const Step& step) { return std::string(step.text.data, step.text.length); }

// The script mixes CR LF and bare LF, and its last line has no line end, so each way a line can
// finish is read once or more.
TEST(PilotScript, ReadsEveryCommand) {
  const Parsed p = Parse(
      "; a comment\r\n"
      "run C:\\TEXT.EXE /?\r\n"
      "\r\n"
      "wait more... \r\n"
      "idle\n"
      "pause 18\n"
      "pace 3\n"
      "key esc\n"
      "snap first page\n"
      "snap\n"
      "shell copy a b");
  ASSERT_EQ(p.result.error, ScriptError::None);
  // Eleven lines less the comment and the empty one.
  ASSERT_EQ(p.steps.size(), 9u);
  EXPECT_EQ(p.steps[0].action, Action::Run);
  EXPECT_EQ(TextOf(p.steps[0]), "C:\\TEXT.EXE /?");
  EXPECT_EQ(p.steps[1].action, Action::Wait);
  EXPECT_EQ(TextOf(p.steps[1]), "more... ") << "trailing blanks belong to the text";
  EXPECT_EQ(p.steps[2].action, Action::Idle);
  EXPECT_EQ(p.steps[3].action, Action::Pause);
  EXPECT_EQ(p.steps[3].value, 18);
  EXPECT_EQ(p.steps[4].action, Action::Pace);
  EXPECT_EQ(p.steps[4].value, 3);
  EXPECT_EQ(p.steps[5].action, Action::Key);
  // A BIOS key word: scan code 01h in the high byte, ASCII 1Bh in the low byte.
  EXPECT_EQ(p.steps[5].value, 0x011B);
  EXPECT_EQ(TextOf(p.steps[6]), "first page");
  // A bare snap is accepted with an empty text, where a bare wait is an error.
  EXPECT_EQ(TextOf(p.steps[7]), "");
  EXPECT_EQ(p.steps[8].action, Action::Shell);
  EXPECT_EQ(TextOf(p.steps[8]), "copy a b");
}

TEST(PilotScript, TypeGivesOneKeyPerCharacterWithItsScanCode) {
  const Parsed p = Parse("run X.COM\ntype aZ .\n");
  ASSERT_EQ(p.result.error, ScriptError::None);
  // The blank between Z and the full stop is a key like the others (3920h); only the blank right
  // after "type" is a separator.
  const std::vector<uint16_t> expected = {0x1E61, 0x2C5A, 0x3920, 0x342E};
  ASSERT_EQ(p.steps.size(), 1 + expected.size());
  // Step 0 is the run, so the keys start at index 1.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p.steps[1 + i].value, expected[i]) << i;
}

TEST(PilotScript, KeyTableCoversThePrintableCharacters) {
  // From 20h to 7Eh, the low byte must be the character itself and the scan code above it must not
  // be zero.
  for (int c = 0x20; c < 0x7F; ++c) {
    const uint16_t key = KeyForCharacter(char(c));
    EXPECT_EQ(key & 0xFF, c) << char(c);
    EXPECT_NE(key >> 8, 0) << char(c);
  }
  // Zero means no key, which the parser turns into UnknownKey.
  EXPECT_EQ(KeyForCharacter('\t'), 0);
  EXPECT_EQ(KeyForCharacter(char(0xDB)), 0);
  // '1' and '!' sit on one physical key: the same scan code 02h, with different ASCII below it.
  EXPECT_EQ(KeyForCharacter('1'), 0x0231);
  EXPECT_EQ(KeyForCharacter('!'), 0x0221);
  EXPECT_EQ(KeyForCharacter('\\'), 0x2B5C);
  EXPECT_EQ(KeyForName("enter"), 0x1C0D);
  // A function key has no ASCII, so its low byte is 0; only a whole word of zero means an unknown
  // name.
  EXPECT_EQ(KeyForName("f1"), 0x3B00);
  EXPECT_EQ(KeyForName("Enter"), 0) << "names are lower case";
}

TEST(PilotScript, RefusesWhatItCannotDo) {
  struct Case {
    const char* script;
    ScriptError error;
    uint16_t line;
  };
  const Case cases[] = {
      {"run A.COM\njump\n", ScriptError::UnknownCommand, 2},
      {"run A.COM\nkey enterr\n", ScriptError::UnknownKey, 2},
      {"run A.COM\ntype caf\x82\n", ScriptError::UnknownKey, 2},
      {"run A.COM\npause x\n", ScriptError::BadNumber, 2},
      {"run A.COM\npause 12345\n", ScriptError::BadNumber, 2},
      {"run A.COM\npause\n", ScriptError::BadNumber, 2},
      {"run\n", ScriptError::MissingText, 1},
      {"run A.COM\nwait\n", ScriptError::MissingText, 2},
      {"run A.COM\nidle now\n", ScriptError::UnexpectedText, 2},
      {"; keys before any program\nkey esc\nrun A.COM\n", ScriptError::NoProgram, 2},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.script);
    EXPECT_EQ(p.result.error, c.error) << c.script;
    EXPECT_EQ(p.result.line, c.line) << c.script;
  }
}

TEST(PilotScript, RefusesMoreStepsThanItHasRoomFor) {
  const Parsed p = Parse("run A.COM\ntype " + std::string(70, 'a') + "\n");
  EXPECT_EQ(p.result.error, ScriptError::TooManySteps);
  // The run takes one slot and 63 of the 70 keys fill the rest; what was stored before the error
  // is still counted.
  EXPECT_EQ(p.result.count, 64);
}

TEST(PilotScript, SplitsARunIntoPathAndTail) {
  struct Case {
    const char* text;
    const char* path;
    const char* tail;
  };
  // The split is at the first blank only, so two blanks after A.COM both stay in the tail.
  for (const Case& c : {Case{"C:\\A.EXE /?", "C:\\A.EXE", " /?"}, Case{"A.COM", "A.COM", ""},
                        Case{"A.COM  x y", "A.COM", "  x y"}}) {
    console::Text path, tail;
    SplitRun(console::Text(c.text, uint16_t(std::string(c.text).size())), path, tail);
    EXPECT_EQ(std::string(path.data, path.length), c.path);
    EXPECT_EQ(std::string(tail.data, tail.length), c.tail);
  }
}

}  // namespace
}  // namespace pilot
