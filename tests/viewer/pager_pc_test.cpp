// The pager on the emulated PC: what the screen shows at each more prompt
// and at the end, for a table of payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer_pc.h"

namespace viewer::testing {
namespace {

std::string Crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// "L<first>" .. "L<last>".
std::vector<std::string> Numbered(int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The rows of a wrapped line as the screen shows them.
std::vector<std::string> Wrapped(const std::string& line) {
  std::vector<std::string> rows;
  for (size_t at = 0; at < line.size(); at += 80) rows.push_back(line.substr(at, 80));
  if (line.size() % 80 == 0) rows.push_back("");  // the line end moves down once more
  return rows;
}

const std::string k80(80, 'a'), k100(100, 'b'), k160(160, 'c'), k200(200, 'd');
const std::vector<std::string> kMore = {"more..."};
const std::vector<std::string> kTop = {""};

// The screen at one stop: rows from row 1 (trailing blanks dropped; rows
// not listed are blank) and the cursor row.
struct Stop {
  std::vector<std::string> rows;
  int cursor_row;
};

struct PagerCase {
  const char* name;
  int screen_rows;
  std::string payload;
  std::vector<Stop> stops;  // at each prompt, then at the end
};

const PagerCase kCases[] = {
    {"OneRowLinesOn25Rows", 25, Crlf(Numbered(1, 50)),
     {{Join({kTop, Numbered(1, 23), kMore}), 25},
      {Join({Numbered(24, 47), kMore}), 25},
      {Numbered(28, 50), 25}}},
    {"OneRowLinesOn43Rows", 43, Crlf(Numbered(1, 45)),
     {{Join({kTop, Numbered(1, 41), kMore}), 43}, {Numbered(5, 45), 43}}},
    {"OneRowLinesOn50Rows", 50, Crlf(Numbered(1, 60)),
     {{Join({kTop, Numbered(1, 48), kMore}), 50}, {Numbered(13, 60), 50}}},
    {"LineOfScreenWidthTakesTwoRows", 25, Crlf(Join({{k80}, Numbered(1, 30)})),
     {{Join({kTop, Wrapped(k80), Numbered(1, 21), kMore}), 25}}},
    {"LineOf100TakesTwoRows", 25, Crlf(Join({{k100}, Numbered(1, 30)})),
     {{Join({kTop, Wrapped(k100), Numbered(1, 21), kMore}), 25}}},
    {"LineOf160TakesThreeRows", 25, Crlf(Join({{k160}, Numbered(1, 30)})),
     {{Join({kTop, Wrapped(k160), Numbered(1, 20), kMore}), 25}}},
    // The 200-byte line triggers the first prompt, which stands above two
    // empty rows; on the next page only its last row is left at the top.
    {"LongLineTriggeringThePrompt", 25, Crlf(Join({Numbered(1, 21), {k200}, Numbered(22, 60)})),
     {{Join({kTop, Numbered(1, 21), kMore}), 23},
      {Join({{k200.substr(160)}, Numbered(22, 44), kMore}), 25}}},
    // The final empty line triggers the prompt: it is wiped and the empty
    // line written in its place.
    {"EmptyLastLineTriggersThePrompt", 25, Crlf(Numbered(1, 23)),
     {{Join({kTop, Numbered(1, 23), kMore}), 25}, {Numbered(1, 23), 25}}},
    {"CrLfEnded", 25, "A\r\nB\r\n", {{{"", "A", "B", ""}, 5}}},
    {"NoFinalLineEnd", 25, "A\r\nB", {{{"", "A", "B"}, 4}}},
    {"FinalLoneCr", 25, "A\r\nB\r", {{{"", "A", "B"}, 4}}},
    {"CrCr", 25, "A\r\rB", {{{"", "A", "", "B"}, 5}}},
    {"LineFeedInsideALine", 25, "A\nB\r\n", {{{"", "A", " B", ""}, 5}}},
    {"CtrlZEndsTheText", 25, "A\r\nB\x1A" "C\r\n", {{{"", "A", "B"}, 4}}},
    {"CtrlZAfterCrLf", 25, "A\r\n\x1A", {{{"", "A", ""}, 4}}},
    {"EmptyPayload", 25, "", {{{""}, 3}}},
    {"SingleQuote", 25, "\"", {{{"", "\""}, 3}}},
    {"SingleComma", 25, ",", {{{"", ","}, 3}}},
    {"TabShowsAsItsGlyph", 25, "a\tb", {{{"", "a\tb"}, 3}}},
};

void PrintTo(const PagerCase& c, std::ostream* out) { *out << c.name; }

class PagerScreens : public ::testing::TestWithParam<PagerCase> {};

TEST_P(PagerScreens, ShowEveryPage) {
  const PagerCase& c = GetParam();
  ViewerPc pc([&](emu::Settings& s) { s.rows = c.screen_rows; });
  pc.StartText(c.payload);
  for (size_t i = 0; i < c.stops.size(); ++i) {
    SCOPED_TRACE("stop " + std::to_string(i + 1));
    std::vector<std::string> expected = c.stops[i].rows;
    const bool prompt = expected.back() == kMore.back();
    ASSERT_EQ(pc.Run(), prompt ? emu::Stop::WaitingForKey : emu::Stop::Exited);
    expected.resize(size_t(c.screen_rows));
    EXPECT_EQ(pc.Rows(), expected);
    EXPECT_EQ(pc->cursor_row(), c.stops[i].cursor_row);
    EXPECT_EQ(pc->cursor_column(), prompt ? 9 : 1);  // behind "more... "
    if (!prompt) EXPECT_EQ(pc->exit_code(), 0);
    pc->press(emu::keys::Space);
  }
}

INSTANTIATE_TEST_SUITE_P(Payloads, PagerScreens, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pager, EscWhileScrollingEndsAfterTheLineShown) {
  ViewerPc pc;
  pc->press(emu::keys::Esc);
  pc.StartText(Crlf(Numbered(1, 100)));
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  EXPECT_EQ(pc.Row(2), "L1");
  EXPECT_EQ(pc.Row(3), "");
  EXPECT_EQ(pc->cursor_row(), 3);
  EXPECT_EQ(pc->exit_code(), 0);
}

TEST(Pager, EscAtThePromptOnlyContinues) {
  ViewerPc pc;
  pc.StartText(Crlf(Numbered(1, 100)));
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey);
  pc->press(emu::keys::Esc);
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey);
  EXPECT_EQ(pc.Row(1), "L24");
  EXPECT_EQ(pc.Row(24), "L47");
  EXPECT_EQ(pc.Row(25), "more...");
}

TEST(Pager, EscWaitingWhileThePromptIsWipedEndsAfterTheTriggeringLine) {
  ViewerPc pc;
  pc.StartText(Crlf(Numbered(1, 100)));
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey);
  pc->press(emu::keys::Space);
  pc->press(emu::keys::Esc);
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  EXPECT_EQ(pc.Row(23), "L23");
  EXPECT_EQ(pc.Row(24), "L24");
  EXPECT_EQ(pc.Row(25), "");
  EXPECT_EQ(pc->cursor_row(), 25);
}

TEST(Pager, WipedPromptLeavesItsRowBlankInTheCurrentColoursAndTheLineStartsThere) {
  ViewerPc pc;
  pc.StartText(Crlf(Numbered(1, 23)));
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey);
  pc->press(emu::keys::Space);
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  // The prompt's row, scrolled up by the empty line written on it.
  for (int column = 1; column <= 9; ++column) EXPECT_EQ(pc->cell(24, column), (emu::Cell{' ', 0x17})) << column;
  EXPECT_NE(pc->teletype_log().find("L23\r\n" + PromptWithWipe() + "\r\n"), std::string::npos);
}

// Every byte up to the first Ctrl-Z reaches the screen once, in order.
TEST(Pager, LineOfHundredThousandBytesWithoutCrIsShownWholeInOrder) {
  std::string line;
  for (int i = 0; i < 100000; ++i) line += char('A' + i % 26);
  ViewerPc pc;
  pc.StartText(line);
  EXPECT_GT(pc.RunToEnd(), 0);
  std::string shown = pc.Shown();
  std::erase(shown, '\r');
  std::erase(shown, '\n');
  EXPECT_EQ(shown, line);
}

TEST(Pager, PayloadBeyond64KbPagesToItsLastLine) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 3000; ++i) lines.push_back("line " + std::to_string(i) + std::string(40, '.'));
  const std::string payload = Crlf(lines);
  ASSERT_GT(payload.size(), 140000u);
  ViewerPc pc;
  pc.StartText(payload);
  EXPECT_EQ(pc.RunToEnd(), 125);  // lines 24, 48, ... 3000 trigger a prompt
  EXPECT_EQ(pc.Shown(), "\r\n" + payload + "\r\n");
  EXPECT_EQ(pc.Row(23), lines.back());
}

}  // namespace
}  // namespace viewer::testing
