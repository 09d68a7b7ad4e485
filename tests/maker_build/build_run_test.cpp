// A build on the real SPLICARD.COM seen from outside: the screen after a
// finished build, what the command interpreter receives, the restart after
// an error and Esc, the quiet critical-error handling, and one text-bearing
// executable run after it was made.
#include <gtest/gtest.h>

#include <string>

#include "emu/layout.h"
#include "tests/maker_form/form_layout.h"
#include "tests/maker_form/maker_fixture.h"

namespace {

using maker_test::Attribute;
using maker_test::Maker;

const std::string kText = "Hello from a text file.\r\nIts second line.\r\n";
constexpr int kFanfareTones = 10;

uint32_t CriticalErrorVector(emu::PC& pc) { return uint32_t(pc.memory().word(0x24 * 4 + 2)) << 16 | pc.memory().word(0x24 * 4); }

TEST(FinishedBuild, ReportsTheLengthPlaysTheFanfareAndEndsOnAKey) {
  Maker maker;
  maker.Write("README.TXT", kText);
  maker.pc().start("C:\\SPLICARD.COM");
  const uint32_t vector_before = CriticalErrorVector(maker.pc());
  maker.WaitForKey();
  maker.Build("README", "TXT");
  emu::PC& pc = maker.pc();

  const std::string length = std::to_string(Maker::Stub().size() + kText.size());
  const std::string line = "The Valid file: C:\\README.EXE is " + length + " bytes long";
  const int line_column = (80 - int(line.size())) / 2;
  EXPECT_EQ(maker.Text(19, line_column, int(line.size())), line);
  EXPECT_EQ(maker.Text(21, 23, 34), "Press A Key to EXIT the Program...");
  EXPECT_EQ(pc.cell(19, line_column).attribute, Attribute(11, 0));
  EXPECT_EQ(pc.cell(21, 23).attribute, Attribute(11, 0));
  // Rows 17-19 were wiped blue on blue after the copy: its message is gone.
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(pc.cell(17, column), (emu::Cell{' ', Attribute(1, 1)})) << column;
    EXPECT_EQ(pc.cell(18, column), (emu::Cell{' ', Attribute(1, 1)})) << column;
  }
  EXPECT_EQ(pc.cell(19, 1), (emu::Cell{' ', Attribute(1, 1)}));
  EXPECT_FALSE(pc.cursor_hidden());
  EXPECT_EQ(pc.tones().size(), size_t(kFanfareTones));
  EXPECT_EQ(CriticalErrorVector(pc), vector_before) << "the maker's INT 24h handler was left in place";
  EXPECT_GE(pc.dos_calls(0x4A), 1u) << "memory was not handed back";

  maker.Leave(emu::keys::Space);
  EXPECT_TRUE(maker.Exists("README.EXE"));
}

TEST(FinishedBuild, CommandInterpreterGetsTheTailTheFileControlBlocksAndTheEnvironment) {
  Maker maker({.current_directory = "DOCS"});
  maker.Write("README.TXT", kText);
  maker.Start();
  maker.Build("README", "TXT");
  emu::PC& pc = maker.pc();
  ASSERT_EQ(pc.execs().size(), 1u);
  const emu::ExecRecord& exec = pc.execs()[0];
  EXPECT_EQ(exec.program, "C:\\COMMAND.COM");
  const std::string tail = " /C COPY /B PAGINOR.COM+C:\\DOCS\\README.TXT C:\\DOCS\\README.EXE";
  EXPECT_EQ(exec.tail, tail);
  EXPECT_EQ(exec.tail_count, tail.size());
  // The first two names of the command, as the DOS parser reads them: COPY,
  // then nothing, since "/B" is a switch.
  EXPECT_EQ(exec.fcb1[0], 0);
  EXPECT_EQ(std::string(exec.fcb1.begin() + 1, exec.fcb1.begin() + 12), "COPY       ");
  EXPECT_EQ(exec.fcb2[0], 0);
  EXPECT_EQ(std::string(exec.fcb2.begin() + 1, exec.fcb2.begin() + 12), "           ");
  const uint16_t environment = pc.memory().word(emu::linear(pc.psp(), 0x2C));
  EXPECT_EQ(exec.environment_segment, environment);
  EXPECT_NE(std::find(exec.environment.begin(), exec.environment.end(), "COMSPEC=C:\\COMMAND.COM"),
            exec.environment.end());
}

TEST(FinishedBuild, ComspecIsTheFirstEntryOfThatExactName) {
  // The PC puts its own COMSPEC first unless told not to; here the first
  // entry named exactly COMSPEC comes after look-alikes.
  Maker maker({.comspec = false,
               .environment = {"COMSPECX=C:\\NO.COM", "comspec=C:\\NO.COM", "COMSPEC=C:\\COMMAND.COM",
                               "COMSPEC=C:\\SECOND.COM"}});
  maker.Write("README.TXT", kText);
  maker.Start();
  maker.Build("README", "TXT");
  ASSERT_EQ(maker.pc().execs().size(), 1u);
  EXPECT_EQ(maker.pc().execs()[0].program, "C:\\COMMAND.COM");
  EXPECT_EQ(maker.ErrorShown(), "");
}

// After an error any key but Esc starts over with a fresh form; the user
// can then build. Esc leaves with the box on the screen and the cursor on.
TEST(Restart, AnyKeyButEscRedrawsTheFormAndTheNextTryBuilds) {
  Maker maker;
  maker.Start();
  maker.Build("README", "TXT");  // no text file yet
  ASSERT_EQ(maker.ErrorShown(), "100");
  for (const emu::Key key : {emu::keys::F1, emu::keys::Space}) {
    maker.pc().press(key);
    maker.WaitForKey();
    const form_layout::Screen form = form_layout::ExpectedForm();
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        if (row == 6) continue;  // the directory line
        const form_layout::ExpectedCell& want = form[row - 1][column - 1];
        ASSERT_EQ(maker.pc().cell(row, column), (emu::Cell{uint8_t(want.character), want.attribute}))
            << "row " << row << " column " << column;
      }
    EXPECT_EQ(maker.Text(6, 32, 15), "Directory \xFE C:\\");
    EXPECT_EQ(maker.pc().cursor_row(), 9);
    EXPECT_EQ(maker.pc().cursor_column(), 33);
    maker.Build("README", "TXT");
    ASSERT_EQ(maker.ErrorShown(), "100") << "the same failure again";
  }
  maker.Write("README.TXT", kText);
  maker.pc().press(emu::keys::Enter);
  maker.WaitForKey();
  maker.Build("README", "TXT");
  EXPECT_EQ(maker.ErrorShown(), "");
  EXPECT_TRUE(maker.Exists("README.EXE"));
}

TEST(Restart, EscLeavesWithTheBoxShowing) {
  Maker maker;
  maker.Start();
  maker.Build("NO%NAME", "");
  ASSERT_EQ(maker.ErrorShown(), "52");
  maker.Leave(emu::keys::Esc);
  EXPECT_EQ(maker.ErrorShown(), "52");
  EXPECT_FALSE(maker.pc().cursor_hidden());
}

// A drive that is not ready: the existence test answers quietly (the
// maker's own handler says Ignore, which DOS turns into error 83), so the
// system's handler, set to abort here, never sees it.  Since the search
// could not tell whether README.EXE is there, the build stops with the
// error box before anything is opened or copied.
TEST(CriticalErrors, QuietAroundTheQueriesOnly) {
  testing_support::TempFolder folder;
  emu::Settings settings;
  settings.sandbox = folder.path();
  settings.default_critical_answer = emu::CriticalAnswer::Abort;
  emu::PC pc(settings);
  pc.write_file("SPLICARD.COM", testing_support::ProgramBytes("SPLICARD.COM"));
  pc.write_file("PAGINOR.COM", Maker::Stub());
  pc.write_file("README.TXT", kText);
  pc.start("C:\SPLICARD.COM");
  ASSERT_EQ(pc.run_until_key_wait(maker_test::kBudget), emu::Stop::WaitingForKey) << pc.fault();
  pc.disk().set_not_ready(true);
  pc.type("README\rTXT\r");
  ASSERT_EQ(pc.run_until_key_wait(maker_test::kBudget), emu::Stop::WaitingForKey) << pc.fault();
  EXPECT_FALSE(pc.ended()) << "the system's handler was asked";
  EXPECT_TRUE(pc.screen_shows("Zentraplex ERROR # 83")) << pc.screen_text();
  EXPECT_GE(pc.dos_calls(0x4E), 1u);
  EXPECT_EQ(pc.dos_calls(0x3D), 0u) << "the build went on after an unanswered search";
  EXPECT_FALSE(pc.file_exists("README.EXE"));
}

// The whole road: type a name into the maker, let the COPY run, then run
// the program it made and see the text.
TEST(EndToEnd, TheMadeProgramShowsTheText) {
  Maker maker;
  maker.Write("STORY.TXT", "Once upon a time\r\nthere was a text file.\r\n");
  maker.Start();
  maker.Build("story", "txt");
  maker.Leave(emu::keys::Enter);

  emu::Settings settings;
  settings.sandbox = maker.sandbox();
  emu::PC viewer(settings);
  viewer.start("C:\\STORY.EXE");
  // A text shorter than a screen is shown and the program ends.
  ASSERT_EQ(viewer.run(maker_test::kBudget), emu::Stop::Exited) << viewer.fault();
  EXPECT_TRUE(viewer.screen_shows("Once upon a time")) << viewer.screen_text();
  EXPECT_TRUE(viewer.screen_shows("there was a text file.")) << viewer.screen_text();
}

}  // namespace
