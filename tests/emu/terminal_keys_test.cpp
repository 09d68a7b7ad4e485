// dosrun's keyboard: terminal bytes and --script texts turned into BIOS keys.
#include <gtest/gtest.h>

#include "emu/terminal.h"

namespace emu_test {
namespace {

namespace keys = emu::keys;
using Keys = std::vector<emu::Key>;

// KeyDecoder is fed raw terminal bytes and returns the keys that are complete; an unfinished
// escape sequence is held back, shown by pending and released by flush. parse_script reaches the
// same Key values from text with names in braces.
TEST(KeyDecoder, TurnsTerminalBytesIntoBiosKeys) {
  struct Case {
    std::string bytes;
    Keys keys;
  };
  const Case cases[] = {
      {"a\r", {emu::key_for('a'), keys::Enter}},
      {"\x7f\b", {keys::Backspace, keys::Backspace}},
      {"\x1b[A\x1b[D\x1bOP\x1b[21~", {keys::Up, keys::Left, keys::F1, keys::F10}},
      {"\x1bx", {keys::Esc, emu::key_for('x')}},
  };
  for (const Case& c : cases) {
    emu::KeyDecoder decoder;
    EXPECT_EQ(decoder.feed(c.bytes), c.keys) << c.bytes;
    EXPECT_FALSE(decoder.pending());
  }
}

TEST(KeyDecoder, LoneEscArrivesAsEscOnceNothingFollows) {
  emu::KeyDecoder decoder;
  EXPECT_EQ(decoder.feed("\x1b"), Keys{});
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.flush(), Keys{keys::Esc});
  // The decoder is reused after flush, so this also shows that flush left nothing behind to
  // disturb the next sequence.
  EXPECT_EQ(decoder.feed("\x1b["), Keys{});  // a sequence split over two reads
  EXPECT_EQ(decoder.feed("B"), Keys{keys::Down});
}

TEST(Script, NamesAndCharacters) {
  // A doubled brace stands for one literal brace: after {Enter}, the text {{{F3} reads as {{ and
  // then {F3}.
  EXPECT_EQ(emu::parse_script("ab{Enter}{{{F3}"),
            (Keys{emu::key_for('a'), emu::key_for('b'), keys::Enter, emu::key_for('{'), keys::F3}));
  EXPECT_THROW(emu::parse_script("{Nope}"), std::invalid_argument);
  // A name without its closing brace is refused just like an unknown one.
  EXPECT_THROW(emu::parse_script("{Esc"), std::invalid_argument);
}

}  // namespace
}  // namespace emu_test
