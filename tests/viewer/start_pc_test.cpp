// The viewer's start on the emulated PC: the DOS version test, the help
// box, colours and border, and its own file found and read safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "emu/layout.h"
#include "viewer_pc.h"

namespace viewer::testing {
namespace {

// The two line ends make Row(2) and Row(3) the rows to check, and the byte positions matter to the
// read failure test below.
const std::string kText = "First line\r\nSecond line\r\n";

// Runs the started program to its end and checks both lines. They stand in rows 2 and 3 because
// the pager leaves the top row empty. A fatal failure here leaves only this helper, not the
// calling test.
void ExpectTextShown(ViewerPc& pc) {
  ASSERT_EQ(pc.Run(), emu::Stop::Exited) << pc->fault();
  EXPECT_EQ(pc.Row(2), "First line");
  EXPECT_EQ(pc.Row(3), "Second line");
  EXPECT_EQ(pc->exit_code(), 0);
}

// ---- DOS version ----

TEST(DosVersion, BeforeThreeIsRefusedWithAMessageAndTheBell) {
  ViewerPc pc([](emu::Settings& s) { s.dos_major = 2, s.dos_minor = 11; });
  pc.StartText(kText);
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  // The 32 characters start at column 41 - 32 / 2 = 25, so 24 blanks come first and the last
  // character is in column 56.
  EXPECT_EQ(pc.Row(12), std::string(24, ' ') + "Sorry, DOS 3.0 or later required");
  for (int column : {25, 56}) EXPECT_EQ(pc->cell(12, column).attribute, 0x0E);
  EXPECT_EQ(pc->cell(1, 1), (emu::Cell{' ', 0x0E}));  // cleared in yellow on black
  EXPECT_EQ(pc->bells(), 1);
  EXPECT_EQ(pc->dos_calls(0x3D), 0u);  // its file is never opened
  EXPECT_EQ(pc->exit_code(), 0);
}

// The lowest version that is accepted, so this pins the boundary from the other side.
TEST(DosVersion, ThreeRunsNormally) {
  ViewerPc pc([](emu::Settings& s) { s.dos_major = 3, s.dos_minor = 0; });
  pc.StartText(kText);
  ExpectTextShown(pc);
  EXPECT_EQ(pc->bells(), 0);
}

// ---- Help box ----

// A help box line: its edges, and `middle` after `left` fill characters.
std::string Edge(char fill, const std::string& middle, size_t left) {
  // The inside is 55 wide, so left 21 with the 15-character title leaves 19 fill characters. left
  // plus the middle must not exceed 55, since the unsigned subtraction would wrap to a huge count.
  return "\xDB" + std::string(left, fill) + middle + std::string(55 - left - middle.size(), fill) + "\xDB";
}

// Columns 13 to 69 of a row.
std::string BoxPart(ViewerPc& pc, int row) { return pc->row_text(row).substr(12, 57); }

// Expects a program already started but not yet run. It checks the box while the program waits for
// a key, then presses one and checks that the program ends without opening a file.
void ExpectHelpBox(ViewerPc& pc, uint8_t attribute) {
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey) << pc->fault();
  EXPECT_EQ(BoxPart(pc, 6), Edge('\xDF', "  PAGINOR.COM  ", 21));
  EXPECT_EQ(BoxPart(pc, 7), Edge(' ', "Use the '/?' switch to display this Screen", 7));
  EXPECT_EQ(BoxPart(pc, 8), Edge(' ', "", 0));
  EXPECT_EQ(BoxPart(pc, 9), Edge(' ', "Use SPLICARD.COM or the command:", 12));
  EXPECT_EQ(BoxPart(pc, 10), Edge(' ', "copy /b paginor.com+YourFile.TXT YourFile.EXE", 5));
  EXPECT_EQ(BoxPart(pc, 11), BoxPart(pc, 8));
  EXPECT_EQ(BoxPart(pc, 12), Edge(' ', "Paginor text viewer", 18));
  EXPECT_EQ(BoxPart(pc, 13), Edge('\xDC', "", 0));
  for (int row = 6; row <= 13; ++row) {
    EXPECT_EQ(pc->cell(row, 13).attribute, attribute);
    EXPECT_EQ(pc->cell(row, 69).attribute, attribute);
  }
  // The cursor stays right behind the last edge printed: column 13 + 57 = 70.
  EXPECT_EQ(pc->cursor_row(), 13);
  EXPECT_EQ(pc->cursor_column(), 70);
  pc->press(emu::keys::Enter);
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  EXPECT_EQ(pc->exit_code(), 0);
  EXPECT_EQ(pc->dos_calls(0x3D), 0u);  // nothing is paged
}

// The screen before the program starts, so that what it leaves alone shows.
void FillScreen(ViewerPc& pc, uint16_t segment) {
  // The low byte 0x2E is the '.' and the high byte 0x1E its attribute, the same cell that
  // ExpectScreenAroundUntouched compares with.
  for (uint16_t cell = 0; cell < 80 * 25; ++cell) pc->memory().set_word(emu::linear(segment, uint16_t(cell * 2)), 0x1E2E);
}

void ExpectScreenAroundUntouched(ViewerPc& pc) {
  const emu::Cell before{'.', 0x1E};
  // Rows 5 and 14 touch the box from above and below, as columns 12 and 70 do at its sides, so a
  // box one cell too large fails here.
  for (int row : {1, 5, 14, 25}) EXPECT_EQ(pc->cell(row, 40), before) << row;
  for (int row : {6, 13}) {
    EXPECT_EQ(pc->cell(row, 12), before);
    EXPECT_EQ(pc->cell(row, 70), before);
  }
}

struct HelpCase {
  const char* name;
  std::string file;  // host path in the sandbox
  std::string tail;
  std::string started_as = "";  // the DOS path, when not C:\ and the file
};

// The first five cases ask for help through the program path, the last three through the command
// tail.
const HelpCase kHelpCases[] = {
    {"OwnName", "PAGINOR.COM", ""},
    {"OwnNameInAFolder", "TOOLS/PAGINOR.COM", ""},
    {"OwnNameInMixedCase", "TOOLS/PAGINOR.COM", "", "c:\\tools\\Paginor.Com"},
    {"OwnNameInsideALongerName", "XPAGINOR.COM", ""},
    {"OwnNameAsAFolder", "PAGINOR.COM/TEXT.EXE", ""},
    {"SwitchAlone", "TEXT.EXE", "/?"},
    {"SwitchAfterBlanksAndTabs", "TEXT.EXE", " \t /?"},
    {"SwitchInsideOtherText", "TEXT.EXE", " abc/?def "},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class HelpBox : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpBox, ShowsOverTheScreenOnColour) {
  ViewerPc pc;
  FillScreen(pc, emu::memory_map::kColourVideoSegment);
  const HelpCase& c = GetParam();
  pc.WriteText(kText, c.file);
  // A given started_as goes to the emulator unchanged, so its lower-case letters reach the
  // program; the file itself is still written under its host path.
  if (c.started_as.empty())
    pc.Start(c.file, c.tail);
  else
    pc->start(c.started_as, c.tail);
  // White 15 on red 4 makes the attribute 4 x 16 + 15 = 0x4F.
  ExpectHelpBox(pc, 0x4F);
  ExpectScreenAroundUntouched(pc);
  EXPECT_EQ(pc->border(), 0);
}

// GoogleTest accepts only letters, digits and underscores in these names, so HelpCase::name must
// keep to them and be unique.
INSTANTIATE_TEST_SUITE_P(Requests, HelpBox, ::testing::ValuesIn(kHelpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpBoxOnMonochrome, BlackOnGreyWithTheScreenAroundKept) {
  ViewerPc pc([](emu::Settings& s) { s.colour = false; });
  FillScreen(pc, emu::memory_map::kMonoVideoSegment);
  pc.StartText(kText, " /?");
  ExpectHelpBox(pc, 0x70);
  ExpectScreenAroundUntouched(pc);
}

TEST(HelpBox, OtherTailsAreIgnored) {
  // None of these holds '/' directly followed by '?', which is what the search looks for.
  for (const char* tail : {"", " /h", " ?/", " / ?", " -?"}) {
    SCOPED_TRACE(tail);
    ViewerPc pc;
    pc.StartText(kText, tail);
    ExpectTextShown(pc);
  }
}

// ---- Colours and border ----

TEST(Display, ColourScreenPagesGreyOnBlueInARedBorderThenResetsTheBorder) {
  ViewerPc pc;
  // The 90 characters take two rows and the other 39 lines one each, 41 in all: more than the 24
  // that bring up a prompt on 25 rows, too few for a second one.
  pc.StartText(std::string(90, 'x') + std::string(40, '\r'));  // enough lines for a prompt
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey);
  // Checked at the prompt, because the border is back to 0 once the program has ended.
  EXPECT_EQ(pc->border(), 4);
  EXPECT_EQ(pc->cell(1, 1).attribute, 0x17);
  EXPECT_EQ(pc->cell(2, 1), (emu::Cell{'x', 0x17}));
  EXPECT_EQ(pc->cell(25, 80).attribute, 0x17);
  pc->press(emu::keys::Space);
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  EXPECT_EQ(pc->border(), 0);
  EXPECT_EQ(pc->cell(1, 1).attribute, 0x17);  // the last page keeps its colours
  EXPECT_FALSE(pc->cursor_hidden());
  EXPECT_EQ(pc->exit_code(), 0);
}

TEST(Display, MonochromeScreenPagesBrightWhiteOnBlack) {
  ViewerPc pc([](emu::Settings& s) { s.colour = false; });
  pc.StartText(kText);
  ExpectTextShown(pc);
  EXPECT_EQ(pc->cell(2, 1), (emu::Cell{'F', 0x0F}));
  EXPECT_EQ(pc->cell(25, 80).attribute, 0x0F);
  EXPECT_EQ(pc->border(), 0);
}

TEST(Display, WithoutAnEgaTheScreenHas25Rows) {
  ViewerPc pc([](emu::Settings& s) { s.ega = false; });
  pc.StartText(std::string(40, '\r'));
  ASSERT_EQ(pc.Run(), emu::Stop::WaitingForKey);
  // Row() strips the trailing blank of the prompt. Finding it in row 25 shows that the pager
  // counted 25 rows.
  EXPECT_EQ(pc.Row(25), "more...");
}

// ---- Finding and reading its own file ----

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.push_back(entry.path());
  // The iteration order of a directory is unspecified, so two listings can be compared only when
  // sorted.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(OwnFile, ReadOnlyFileIsShownAndNothingIsWritten) {
  ViewerPc pc;
  pc.StartText(kText);
  pc->disk().set_attributes("TEXT.EXE", 0x01);
  // Taken after StartText has written the program, so only what the run itself adds or removes can
  // make a difference.
  const auto files_before = FilesIn(pc.sandbox());
  ExpectTextShown(pc);
  EXPECT_EQ(FilesIn(pc.sandbox()), files_before);
  EXPECT_EQ(pc->read_file("TEXT.EXE"), Stub() + kText);
  EXPECT_EQ(pc->dos_calls(0x3C), 0u);  // nothing created
  EXPECT_EQ(pc->dos_calls(0x40), 0u);  // nothing written
}

TEST(OwnFile, BareStubUnderAnotherNameShowsOneEmptyLine) {
  ViewerPc pc;
  pc.StartText("", "", "VIEW.EXE");
  ASSERT_EQ(pc.Run(), emu::Stop::Exited);
  // The empty top row and the one empty line are each ended, which brings the cursor to row 3.
  EXPECT_EQ(pc->cursor_row(), 3);
  EXPECT_EQ(pc.Row(2), "");
}

TEST(OwnFile, PayloadIsReadFromItsFirstByte) {
  struct Case {
    std::string payload, shown;  // shown: after the empty top row's line end
  };
  // A leading line end gives an empty line, and a leading Ctrl-Z hides the A behind it. That
  // literal is split because "\x1AA" would be read as a single escape.
  const Case kCases[] = {{"\r\nA", "\r\nA\r\n"}, {"\x1A" "A", "\r\n"}, {"ZA", "ZA\r\n"}};
  for (const Case& c : kCases) {
    ViewerPc pc;
    pc.StartText(c.payload);
    ASSERT_EQ(pc.Run(), emu::Stop::Exited);
    EXPECT_EQ(pc.Shown(), "\r\n" + c.shown);
  }
}

// The stub padded to whole pages, its header saying so with L = 0: the
// text starts at P x 512.
TEST(OwnFile, StubWhoseLastPageIsFull) {
  std::string stub = Stub();
  // Rounds up to a multiple of 512: 6240 bytes would become 6656, which is 13 pages.
  stub.resize((stub.size() + 511) / 512 * 512, '\0');
  const uint16_t pages = uint16_t(stub.size() / 512);
  // Bytes 2 and 3 hold L, bytes 4 and 5 hold P, low byte first.
  stub[2] = stub[3] = 0;
  stub[4] = char(pages & 0xFF);
  stub[5] = char(pages >> 8);
  ViewerPc pc;
  pc->write_file("TEXT.EXE", stub + kText);
  pc.Start("TEXT.EXE");
  ExpectTextShown(pc);
}

TEST(OwnFile, FoundInAnEnvironmentWithoutStrings) {
  // COMSPEC is itself an environment string, so it has to be switched off too.
  ViewerPc pc([](emu::Settings& s) { s.environment_without_strings = true, s.comspec = false; });
  pc.StartText(kText);
  ExpectTextShown(pc);
}

TEST(OwnFile, FoundBehindManyEnvironmentStrings) {
  ViewerPc pc([](emu::Settings& s) {
    // Together these strings take 1270 bytes, NULs included, which the search must pass before it
    // reaches the path.
    for (int i = 0; i < 40; ++i) s.extra_environment.push_back("VARIABLE" + std::to_string(i) + "=" + std::string(20, 'v'));
  });
  pc.StartText(kText);
  ExpectTextShown(pc);
}

TEST(OwnFile, PathLongerThan79CharactersIsHandedWhole) {
  const std::string folders = "FOLDER01/FOLDER02/FOLDER03/FOLDER04/FOLDER05/FOLDER06/FOLDER07/FOLDER08/FOLDER09";
  ViewerPc pc;
  pc.StartText(kText, "", folders + "/TEXT.EXE");
  // Guards the premise of the test: the path is 3 + 80 + 9 = 92 characters long.
  ASSERT_GT(("C:\\" + folders + "\\TEXT.EXE").size(), 79u);
  ExpectTextShown(pc);
}

TEST(OwnFile, ReadFailureEndsTheTextLikeItsEnd) {
  ViewerPc pc([](emu::Settings& s) {
    // The first line takes 12 bytes with its CR LF, so failing at payload byte 14 lets just "Se"
    // of the second line through.
    s.faults.read_failures.push_back({"TEXT.EXE", uint32_t(Stub().size() + 14)});
  });
  pc.StartText(kText);
  ASSERT_EQ(pc.Run(), emu::Stop::Exited) << pc->fault();
  EXPECT_EQ(pc.Row(2), "First line");
  EXPECT_EQ(pc.Row(3), "Se");
  EXPECT_EQ(pc->exit_code(), 0);
}

}  // namespace
}  // namespace viewer::testing
