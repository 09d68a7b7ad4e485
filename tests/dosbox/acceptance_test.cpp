// The acceptance suite: the real PAGINOR.COM, SPLICARD.COM and the NAME.EXE
// files they make, run in DOSBox (a DOS written by others) with keys typed
// by our pilot, and the same keys on our emulated PC.  Every scenario checks
// what the user must see in DOSBox, and that the emulated PC shows the very
// same screens at every mark.
#include <gtest/gtest.h>

#include "tests/dosbox/comparison.h"
#include "tests/dosbox/scenario_files.h"

namespace acceptance {
namespace {

constexpr uint8_t kPagerColours = 0x17;    // light grey on blue
constexpr uint8_t kHelpColours = 0x4F;     // bright white on red
constexpr uint8_t kMonoPagerColours = 0x0F;  // bright white on black
constexpr uint8_t kMonoHelpColours = 0x70;   // black on light grey
constexpr uint8_t kResultColours = 0x0B;   // light cyan on black
constexpr uint8_t kNameFieldColours = 0x07;

int CentreStart(const std::string& text) { return (80 - int(text.size())) / 2; }

std::string ResultLine(const std::string& path, size_t length) {
  return "The Valid file: " + path + " is " + std::to_string(length) + " bytes long";
}

// A rectangle of the screen, rows and columns from 1, both ends included.
struct Area {
  int top, left, bottom, right;
  bool contains(int r, int c) const { return r >= top && r <= bottom && c >= left && c <= right; }
};
constexpr Area kWholeScreen{1, 1, 25, 80};
constexpr Area kHelpBox{6, 13, 13, 69};

enum class Cells { All, Text };  // Text: only those that hold a character other than a blank

void ExpectColours(const Snapshot& s, Area area, uint8_t attribute, Cells which = Cells::All) {
  for (int r = area.top; r <= area.bottom; ++r)
    for (int c = area.left; c <= area.right; ++c)
      if (which == Cells::All || s.cell(r, c).character != ' ')
        ASSERT_EQ(s.cell(r, c).attribute, attribute) << s.label << ", row " << r << " col " << c;
}

// Outside the area, `over` is cell for cell what `under` was.
void ExpectUnchangedOutside(const Snapshot& over, const Snapshot& under, Area area) {
  for (int r = 1; r <= over.rows; ++r)
    for (int c = 1; c <= over.columns; ++c)
      if (!area.contains(r, c))
        ASSERT_EQ(over.cell(r, c), under.cell(r, c)) << over.label << " changed row " << r << " col " << c;
}

// Script pieces.  After the name's Enter: the extension TXT, then the
// result screen once the fanfare has played and the maker waits for a key.
constexpr const char* kTxtUntilResult =
    "idle\n"
    "type txt\n"
    "key enter\n"
    "wait Press A Key\n"
    "idle\n"
    "snap result\n";
// After the keys that raise an error: the box with its prompts.
constexpr const char* kUntilErrorBox =
    "wait EXIT the Program\n"
    "idle\n";

// ---------------------------------------------------------------------------
// Scenarios 1 to 3 in one DOS session: the maker builds STORY.EXE, the
// text-bearing program pages its text, then the help box twice.
class MakerThenViewer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = RunBoth(ProgramsAnd({{"STORY.TXT", StoryText()}}),
                   std::string("run C:\\SPLICARD.COM\n"
                               "idle\n"
                               "snap form\n"
                               "type story\n"
                               "key enter\n") +
                       kTxtUntilResult +
                       "key space\n"
                       "run C:\\STORY.EXE\n"
                       "idle\n"
                       "snap first page\n"
                       "key space\n"
                       "idle\n"
                       "snap second page\n"
                       "key space\n"
                       "key esc\n"
                       "run C:\\STORY.EXE /?\n"
                       "idle\n"
                       "snap help with switch\n"
                       "key space\n"
                       "run C:\\PAGINOR.COM\n"
                       "idle\n"
                       "snap help under own name\n"
                       "type x\n");
  }
  static void TearDownTestSuite() { run_.reset(); }

  static std::unique_ptr<Comparison> run_;
};

std::unique_ptr<Comparison> MakerThenViewer::run_;

TEST_F(MakerThenViewer, RunsToTheEndAndShowsTheSameScreensAsTheEmulatedPc) {
  ExpectCompleteRuns(*run_);
  // The pager scrolls from the second page on.
  ExpectSameScreens(*run_, {Departure::GreyScrollFill, "second page"});
}

TEST_F(MakerThenViewer, MakerBuildsTheStubFollowedByTheText) {
  const std::string expected = testing_support::ProgramBytes("PAGINOR.COM") + StoryText();
  EXPECT_EQ(run_->dosbox_file("STORY.EXE"), expected) << "made by DOSBox's own COPY";
  EXPECT_EQ(run_->pc_file("STORY.EXE"), expected);

  const Snapshot& form = run_->in_dosbox("form");
  EXPECT_TRUE(form.shows_at(3, 36, "PAGINOR.COM"));
  EXPECT_EQ(form.cursor_row, 9);
  EXPECT_EQ(form.cursor_column, 33);
  EXPECT_FALSE(form.cursor_hidden);

  const Snapshot& result = run_->in_dosbox("result");
  const std::string line = ResultLine("C:\\STORY.EXE", expected.size());
  const std::string prompt = "Press A Key to EXIT the Program...";
  EXPECT_TRUE(result.shows_at(19, CentreStart(line), line)) << Picture(result);
  EXPECT_TRUE(result.shows_at(21, CentreStart(prompt), prompt)) << Picture(result);
  ExpectColours(result, {19, CentreStart(line), 19, CentreStart(line) + int(line.size()) - 1}, kResultColours);
  EXPECT_FALSE(result.cursor_hidden);
}

TEST_F(MakerThenViewer, TextBearingProgramPagesAndLeavesTheLastPage) {
  const Snapshot& first = run_->in_dosbox("first page");
  EXPECT_TRUE(first.shows_at(2, 1, "THE MORNING FERRY")) << Picture(first);
  EXPECT_TRUE(first.shows_at(4, 1, StoryLine(1))) << Picture(first);
  EXPECT_TRUE(first.shows_at(25, 1, "more... ")) << Picture(first);
  EXPECT_EQ(first.cursor_row, 25);
  EXPECT_EQ(first.cursor_column, 9);
  ExpectColours(first, kWholeScreen, kPagerColours);

  // The line that triggered the first prompt opens the second page.
  const Snapshot& second = run_->in_dosbox("second page");
  EXPECT_TRUE(second.shows_at(1, 1, StoryLine(22))) << Picture(second);
  EXPECT_TRUE(second.shows_at(25, 1, "more... ")) << Picture(second);

  // A key at the prompt, Esc during the wipe: the line that triggered the
  // prompt is shown (the page moves up one row), then the program ends with
  // the page left on the screen and the cursor shown below it.
  const Snapshot& end = run_->in_dosbox("end of C:\\STORY.EXE");
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(end.text(r), second.text(r + 1)) << "row " << r << "\n" << Picture(end);
  EXPECT_EQ(end.text(25), std::string(80, ' '));
  EXPECT_EQ(end.cursor_row, 25);
  EXPECT_EQ(end.cursor_column, 1);
  EXPECT_FALSE(end.cursor_hidden);
  ExpectColours(end, kWholeScreen, kPagerColours, Cells::Text);  // DOSBox fills scrolled rows with grey
}

TEST_F(MakerThenViewer, HelpBoxStandsOverTheUnchangedScreen) {
  struct Case {
    const char* mark;
    const char* screen_before;
  };
  for (const Case& c : {Case{"help with switch", "end of C:\\STORY.EXE"},
                        Case{"help under own name", "end of C:\\STORY.EXE /?"}}) {
    SCOPED_TRACE(c.mark);
    const Snapshot& help = run_->in_dosbox(c.mark);
    EXPECT_TRUE(help.shows_at(6, 13, "\xDB\xDF\xDF")) << Picture(help);
    EXPECT_TRUE(help.shows_at(6, 37, "PAGINOR.COM")) << Picture(help);
    EXPECT_TRUE(help.shows_at(13, 13, "\xDB\xDC\xDC")) << Picture(help);
    ExpectColours(help, kHelpBox, kHelpColours);
    ExpectUnchangedOutside(help, run_->in_dosbox(c.screen_before), kHelpBox);
    EXPECT_EQ(help.cursor_row, 13);
    EXPECT_EQ(help.cursor_column, 70);
  }
}

// The viewer on a monochrome adapter (a Hercules card in DOSBox): its own
// colours for the pager and the help box, the rest as in colour.
TEST(DosboxMonochrome, PagerAndHelpBox) {
  const auto run = RunBoth({{"STORY.EXE", testing_support::ProgramBytes("PAGINOR.COM") + StoryText()}},
                           "run C:\\STORY.EXE\n"
                           "idle\n"
                           "snap first page\n"
                           "key space\n"
                           "key esc\n"
                           "run C:\\STORY.EXE /?\n"
                           "idle\n"
                           "snap help\n"
                           "key space\n",
                           {Display::Monochrome});
  ExpectCompleteRuns(*run);
  ExpectSameScreens(*run, {Departure::GreyScrollFill, "end of C:\\STORY.EXE"});
  const Snapshot& first = run->in_dosbox("first page");
  EXPECT_TRUE(first.shows_at(25, 1, "more... ")) << Picture(first);
  ExpectColours(first, kWholeScreen, kMonoPagerColours);
  const Snapshot& help = run->in_dosbox("help");
  ExpectColours(help, kHelpBox, kMonoHelpColours);
  ExpectUnchangedOutside(help, run->in_dosbox("end of C:\\STORY.EXE"), kHelpBox);
}

// Under DOS 2.11 the viewer only says what it needs (DOSBox: "ver set 2 11").
TEST(DosboxOldDos, ViewerRefusesDos211) {
  const auto run = RunBoth({{"STORY.EXE", testing_support::ProgramBytes("PAGINOR.COM") + StoryText()}},
                           "run C:\\STORY.EXE\n", {Display::Colour, 2, 11});
  ExpectCompleteRuns(*run);
  ExpectSameScreens(*run);
  const Snapshot& end = run->in_dosbox("end of C:\\STORY.EXE");
  EXPECT_TRUE(end.shows_at(12, 25, "Sorry, DOS 3.0 or later required")) << Picture(end);
  EXPECT_EQ(end.cell(12, 25).attribute, 0x0E);
}

// ---------------------------------------------------------------------------
// Scenario 4: the error boxes.  One maker session meets a name of blanks
// only (52), a missing text file (100) and an existing NAME.EXE (101),
// restarting after each; a second, in a folder without the stub, meets 99.

// The box's label and number (row 11), its message (row 13), the prompts
// below the form (rows 21 and 23).
void ExpectErrorBox(const Snapshot& s, int number, const std::string& message) {
  EXPECT_TRUE(s.shows_at(11, 30, "Zentraplex ERROR # " + std::to_string(number))) << Picture(s);
  EXPECT_NE(s.text(13).find(message), std::string::npos) << Picture(s);
  EXPECT_TRUE(s.shows_at(21, 26, "PRESS SPACE-BAR to Try Again")) << Picture(s);
  EXPECT_TRUE(s.shows_at(23, 20, "OR the <Esc> Key to EXIT the Program...")) << Picture(s);
}

TEST(DosboxErrorBoxes, EachErrorThenRestartWithAFreshForm) {
  const std::string old_exe = "MZ an older build, left alone";
  const auto run = RunBoth(ProgramsAnd({{"STORY.TXT", StoryText()}, {"OLD.EXE", old_exe}}),
                           std::string("run C:\\SPLICARD.COM\n"
                                       "idle\n"
                                       "snap form\n"
                                       "type    \n"  // three blanks
                                       "key enter\n"
                                       "idle\n"
                                       "key enter\n") +
                               kUntilErrorBox +
                               "snap error 52\n"
                               "key space\n"
                               "idle\n"
                               "snap fresh form\n"
                               "type nofile\n"
                               "key enter\n"
                               "idle\n"
                               "key enter\n" +
                               kUntilErrorBox +
                               "snap error 100\n"
                               "key f1\n"  // any key, not only the space bar
                               "idle\n"
                               "type old\n"
                               "key enter\n"
                               "idle\n"
                               "type txt\n"
                               "key enter\n" +
                               kUntilErrorBox +
                               "snap error 101\n"
                               "key esc\n");
  ExpectCompleteRuns(*run);
  ExpectSameScreens(*run);

  ExpectErrorBox(run->in_dosbox("error 52"), 52, "Bad File name or Number");
  ExpectErrorBox(run->in_dosbox("error 100"), 100, "** ZERO ** Length File, Can NOT Store it");
  ExpectErrorBox(run->in_dosbox("error 101"), 101, "An *.EXE File with that name -EXISTS- in this Directory");
  EXPECT_EQ(run->in_dosbox("fresh form").cells, run->in_dosbox("form").cells) << "the restart draws the form afresh";

  // Esc leaves the box on the screen and shows the cursor.
  const Snapshot& end = run->in_dosbox("end of C:\\SPLICARD.COM");
  const Snapshot& box = run->in_dosbox("error 101");
  EXPECT_EQ(end.cells, box.cells);
  EXPECT_TRUE(box.cursor_hidden);
  EXPECT_FALSE(end.cursor_hidden);
  for (const auto& file : {run->dosbox_file("NOFILE"), run->pc_file("NOFILE")})
    EXPECT_FALSE(file.has_value()) << "a missing text file is not left behind";
  EXPECT_EQ(run->dosbox_file("OLD.EXE"), old_exe);
  EXPECT_FALSE(run->dosbox_file("OLD.TXT").has_value());
}

TEST(DosboxErrorBoxes, MissingStub) {
  Files files = ProgramsAnd({{"STORY.TXT", StoryText()}});
  files.erase("PAGINOR.COM");
  const auto run = RunBoth(files, std::string("run C:\\SPLICARD.COM\n"
                                              "idle\n"
                                              "type story\n"
                                              "key enter\n"
                                              "idle\n"
                                              "type txt\n"
                                              "key enter\n") +
                                      kUntilErrorBox +
                                      "snap error 99\n"
                                      "key esc\n");
  ExpectCompleteRuns(*run);
  ExpectSameScreens(*run);
  ExpectErrorBox(run->in_dosbox("error 99"), 99, "Wow!!! Can't Find PAGINOR.COM, =BIG= ERROR!");
  EXPECT_FALSE(run->dosbox_file("STORY.EXE").has_value());
}

// ---------------------------------------------------------------------------
// Scenario 5: a name of nine letters is refused (alarm, erase), the next
// one, corrected with Backspace while typing, is taken and the build goes
// through.
TEST(DosboxNameEntry, RejectedNameIsErasedThenAnAcceptedOneBuilds) {
  const auto run = RunBoth(ProgramsAnd({{"STORY.TXT", StoryText()}}),
                           std::string("run C:\\SPLICARD.COM\n"
                                       "idle\n"
                                       "snap form\n"
                                       "type storybook\n"
                                       "key enter\n"
                                       "idle\n"
                                       "snap rejected\n"
                                       "type storx\n"  // DOS line editing: Backspace takes the x back
                                       "key backspace\n"
                                       "type y\n"
                                       "key enter\n") +
                               kTxtUntilResult +
                               "key enter\n");
  ExpectCompleteRuns(*run);
  ExpectSameScreens(*run);

  // Nine grey blanks from the field's start: the ninth covers the first
  // box cell right of the field; the cursor waits at the field again.
  const Snapshot& form = run->in_dosbox("form");
  const Snapshot& rejected = run->in_dosbox("rejected");
  for (int c = 33; c <= 41; ++c) EXPECT_EQ(rejected.cell(9, c), (emu::Cell{' ', kNameFieldColours})) << "col " << c;
  EXPECT_EQ(rejected.cell(9, 42), form.cell(9, 42));
  EXPECT_EQ(rejected.cursor_row, 9);
  EXPECT_EQ(rejected.cursor_column, 33);
  EXPECT_FALSE(rejected.cursor_hidden);

  const std::string expected = testing_support::ProgramBytes("PAGINOR.COM") + StoryText();
  EXPECT_EQ(run->dosbox_file("STORY.EXE"), expected);
  const std::string line = ResultLine("C:\\STORY.EXE", expected.size());
  EXPECT_TRUE(run->in_dosbox("result").shows_at(19, CentreStart(line), line));
}

// ---------------------------------------------------------------------------
// Where DOSBox 0.74 itself departs from DOS and the IBM BIOS.  These checks
// show that each departure is still there, exactly as the README and
// the excuses of the comparison describe it.

TEST(DosboxDepartures, TeletypeExpandsTabsAndFillsScrolledRowsWithGrey) {
  std::string text = "A\tB\r\n";
  for (int n = 1; n <= 30; ++n) text += StoryLine(n) + "\r\n";
  const auto run = RunBoth({{"TAB.EXE", testing_support::ProgramBytes("PAGINOR.COM") + text}},
                           "run C:\\TAB.EXE\n"
                           "idle\n"
                           "snap first page\n"
                           "key space\n");  // the rest scrolls in and the program ends
  ExpectCompleteRuns(*run);

  // The IBM BIOS shows byte 09h as its glyph in one cell; DOSBox moves to
  // the next tab stop.
  EXPECT_EQ(run->on_pc("first page").text(2, 1, 3), "A\tB");
  EXPECT_EQ(run->in_dosbox("first page").text(2, 1, 9), "A       B");

  // The IBM BIOS fills the row that scrolls in with the attribute under the
  // cursor (here the pager's blue); DOSBox with grey on black.
  const Snapshot& dosbox = run->in_dosbox("end of C:\\TAB.EXE");
  const Snapshot& pc = run->on_pc("end of C:\\TAB.EXE");
  EXPECT_EQ(dosbox.cell(25, 80), (emu::Cell{' ', 0x07}));
  EXPECT_EQ(pc.cell(25, 80), (emu::Cell{' ', kPagerColours}));
  EXPECT_EQ(Differences(dosbox, pc, Departure::GreyScrollFill), "");
}

TEST(DosboxDepartures, CopyRefusesASwitchGluedToTheFirstName) {
  testing_support::TempFolder folder;
  const std::string stub = testing_support::ProgramBytes("PAGINOR.COM");
  WriteDosboxFiles(folder.path(), {{"PAGINOR.COM", stub}, {"T.TXT", "text\r\n"}});
  const DosboxRun run = RunInDosbox(folder.path(),
                                    "shell copy PAGINOR.COM/b+T.TXT GLUED.EXE\n"
                                    "shell copy paginor.com /b + T.TXT SPACED.EXE\n"
                                    "shell copy /b PAGINOR.COM+T.TXT GOOD.EXE\n");
  EXPECT_TRUE(run.complaints().empty()) << run.console;
  auto file = [&](const char* name) { return Comparison::ReadFile(folder.path() / name); };
  EXPECT_FALSE(file("GLUED.EXE").has_value()) << "\"Illegal switch\": nothing is written";
  EXPECT_EQ(file("SPACED.EXE"), stub) << "\"Illegal Path\": the first file alone is written";
  EXPECT_EQ(file("GOOD.EXE"), stub + "text\r\n");
}

}  // namespace
}  // namespace acceptance
