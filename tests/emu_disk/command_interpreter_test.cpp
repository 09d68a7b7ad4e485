// The command interpreter's COPY: which files it leaves and what it prints.
#include "emu/command_interpreter.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "sandbox.h"

namespace emu::testing {
namespace {

using namespace std::string_literals;

// Each table case fills a fresh sandbox folder with known files, opens it as a DosDisk, runs one
// command tail and compares both the printed text and the files left behind. The fixture repeats
// one joining copy while the disk is told to fail in different ways, and the last test looks at
// the list of tails an interpreter keeps. Both sample files carry a Ctrl-Z (1Ah) in the middle, so
// a binary copy and an ASCII copy of them give different bytes.
const std::string kStub = "MZ stub\x1Atail"s;
// As ASCII this file ends after Hello, 5 bytes; as binary it is all 11. The hex escape stops at W
// because W is not a hex digit.
const std::string kText = "Hello\x1AWorld"s;
const std::string kCopied = "        1 file(s) copied\r\n";
const std::string kNoneCopied = "        0 file(s) copied\r\n";

using Files = std::map<std::string, std::optional<std::string>>;  // nullopt: must be absent

// One command with the files it needs and leaves. Only the files named in after are compared, and
// before comes last with a default so that a case without extra files can omit it.
struct CopyCase {
  std::string_view what;
  std::string_view tail;
  Files after;
  std::string output;
  Files before = {};
};

void populate(const Sandbox& box, const Files& extra) {
  box.write("PAGINOR.COM", kStub);
  box.write("TEXT.TXT", kText);
  box.make_folder("SUB");
  // The value is dereferenced unchecked, so before must not contain nullopt; absence can only be
  // asked for in after. Extra files are written last and would replace a standard file of the same
  // name.
  for (const auto& [name, bytes] : extra) box.write(name, *bytes);
}

TEST(CommandInterpreterCopy, CommandsLeaveTheFilesCommandComLeaves) {
  // A joining copy prints each source name as it is read, yet counts as a single file copied.
  const std::string joined = "PAGINOR.COM\r\nTEXT.TXT\r\n";
  // Without a switch, joining cuts each source at its Ctrl-Z and adds one at the end: MZ stub +
  // Hello + 1Ah. With /B behind the second name only the first source is cut, the second is taken
  // whole and no Ctrl-Z is added.
  const CopyCase cases[] = {
      {"switch behind the first name covers all files", " /C COPY PAGINOR.COM/b+TEXT.TXT OUT.EXE",
       {{"OUT.EXE", kStub + kText}}, joined + kCopied},
      {"switch in front", " /C COPY /B PAGINOR.COM+TEXT.TXT OUT.EXE", {{"OUT.EXE", kStub + kText}},
       joined + kCopied},
      {"blanks around + and lower case", "  /c copy /b paginor.com + text.txt out.exe",
       {{"OUT.EXE", kStub + kText}}, "PAGINOR.COM\r\nTEXT.TXT\r\n" + kCopied},
      {"the maker's command with full paths", " /C COPY PAGINOR.COM/b+C:\\SUB\\NOTE.TXT C:\\SUB\\NOTE.EXE",
       {{"SUB/NOTE.EXE", kStub + "note"}}, "PAGINOR.COM\r\nC:\\SUB\\NOTE.TXT\r\n" + kCopied,
       {{"SUB/NOTE.TXT", "note"}}},
      {"joining without a switch is ASCII", " /C COPY PAGINOR.COM+TEXT.TXT OUT.EXE",
       {{"OUT.EXE", "MZ stubHello\x1A"s}}, joined + kCopied},
      {"a switch behind the second name starts there", " /C COPY PAGINOR.COM+TEXT.TXT/B OUT.EXE",
       {{"OUT.EXE", "MZ stub"s + kText}}, joined + kCopied},
      {"one file alone is binary", " /C COPY PAGINOR.COM OUT.EXE", {{"OUT.EXE", kStub}}, kCopied},
      {"one file as ASCII", " /C COPY /A TEXT.TXT OUT.TXT", {{"OUT.TXT", "Hello\x1A"s}}, kCopied},
      {"an existing destination is replaced", " /C COPY /B PAGINOR.COM+TEXT.TXT OUT.EXE",
       {{"OUT.EXE", kStub + kText}}, joined + kCopied, {{"OUT.EXE", std::string(100, 'o')}}},
      {"into a folder", " /C COPY TEXT.TXT SUB", {{"SUB/TEXT.TXT", kText}}, kCopied},
      {"append to the first source", " /C COPY /B TEXT.TXT+PAGINOR.COM", {{"TEXT.TXT", kText + kStub}},
       "TEXT.TXT\r\nPAGINOR.COM\r\n" + kCopied},
      {"append as ASCII: behind the first Ctrl-Z", " /C COPY TEXT.TXT+PAGINOR.COM",
       {{"TEXT.TXT", "HelloMZ stub\x1A"s}}, "TEXT.TXT\r\nPAGINOR.COM\r\n" + kCopied},
      {"a later source that is the destination", " /C COPY /B PAGINOR.COM+TEXT.TXT TEXT.TXT",
       {{"TEXT.TXT", kStub}}, "PAGINOR.COM\r\nContent of destination lost before copy\r\n" + kCopied},
      {"a missing source among others is passed over", " /C COPY /B PAGINOR.COM+NONE.TXT OUT.EXE",
       {{"OUT.EXE", kStub}}, "PAGINOR.COM\r\n" + kCopied},
      {"a missing source", " /C COPY NONE.TXT OUT.EXE", {{"OUT.EXE", std::nullopt}},
       "File not found - NONE.TXT\r\n" + kNoneCopied},
      {"no source exists", " /C COPY /B NONE.COM+NONE.TXT OUT.EXE", {{"OUT.EXE", std::nullopt}},
       "File not found - NONE.COM\r\n" + kNoneCopied},
      {"a missing destination folder", " /C COPY /B PAGINOR.COM+TEXT.TXT NOSUCH\\OUT.EXE",
       {{"NOSUCH/OUT.EXE", std::nullopt}}, "PAGINOR.COM\r\nPath not found\r\n" + kNoneCopied},
      {"onto itself", " /C COPY TEXT.TXT", {{"TEXT.TXT", kText}},
       "File cannot be copied onto itself\r\n" + kNoneCopied},
      {"an unknown switch", " /C COPY /X PAGINOR.COM OUT.EXE", {{"OUT.EXE", std::nullopt}},
       "Invalid switch - /X\r\n"},
      {"three names", " /C COPY PAGINOR.COM OUT.EXE MORE", {{"OUT.EXE", std::nullopt}},
       "Too many parameters - MORE\r\n"},
      {"no names", " /C COPY", {}, "Required parameter missing\r\n"},
      {"another command", " /C DIR", {}, "Bad command or file name\r\n"},
      {"a command word that only starts like COPY", " /C COPYX A B", {{"B", std::nullopt}},
       "Bad command or file name\r\n"},
      {"no /C", " COPY PAGINOR.COM OUT.EXE", {{"OUT.EXE", std::nullopt}}, "Bad command or file name\r\n"},
      {"an empty tail", "", {}, "Bad command or file name\r\n"},
  };
  for (const auto& c : cases) {
    Sandbox box;
    populate(box, c.before);
    DosDisk disk(box.root());
    const CommandResult result = run_command_tail(c.tail, disk);
    EXPECT_EQ(result.output, c.output) << c.what;
    // The exit code is expected to be 0 even for refused commands, so a failure shows only in the
    // output and the files.
    EXPECT_EQ(result.exit_code, 0) << c.what;
    for (const auto& [name, bytes] : c.after) {
      // Reading an absent file gives nullopt, so a nullopt entry demands that the file was not
      // created.
      EXPECT_EQ(box.read(name), bytes) << c.what << ": " << name;
    }
  }
}

class CommandInterpreterFaults : public ::testing::Test {
 protected:
  // The comma expression writes the files first and then hands the root to disk. It relies on box
  // being declared before disk, since members are built in that order.
  CommandInterpreterFaults() : disk((populate(box, {}), box.root())) {}
  std::string copy() { return run_command_tail(" /C COPY PAGINOR.COM/b+TEXT.TXT OUT.EXE", disk).output; }

  Sandbox box;
  DosDisk disk;
};

TEST_F(CommandInterpreterFaults, AFullDiskLeavesAShortFile) {
  // The first source has 12 bytes, so 15 bytes of room take all of it and Hel from the second. The
  // short file stays on the disk although the count printed is 0.
  disk.disk_full_after(kStub.size() + 3);
  EXPECT_EQ(copy(), "PAGINOR.COM\r\nTEXT.TXT\r\nInsufficient disk space\r\n" + kNoneCopied);
  EXPECT_EQ(box.read("OUT.EXE"), kStub + "Hel");
}

TEST_F(CommandInterpreterFaults, AReadFaultEndsTheCopyWhereItStruck) {
  // The read of the second source breaks off at offset 4, so Hell still reaches the destination.
  // The critical error prompt is answered with F.
  disk.fail_reads_at("TEXT.TXT", 4);
  EXPECT_EQ(copy(), "PAGINOR.COM\r\nTEXT.TXT\r\n\r\nRead fault error reading drive C\r\nAbort, Retry, Fail?F\r\n" +
                        kNoneCopied);
  EXPECT_EQ(box.read("OUT.EXE"), kStub + "Hell");
  EXPECT_EQ(disk.last_error(), DosError::FailOnInt24);
}

TEST_F(CommandInterpreterFaults, ADriveNotReadyMakesNoFile) {
  disk.set_not_ready(true);
  // The fault strikes before the first source name is printed, so unlike in the two tests above no
  // name appears.
  EXPECT_EQ(copy(), "\r\nNot ready reading drive C\r\nAbort, Retry, Fail?F\r\n" + kNoneCopied);
  EXPECT_EQ(box.read("OUT.EXE"), std::nullopt);
}

TEST(CommandInterpreterLog, EveryTailIsKept) {
  Sandbox box;
  DosDisk disk(box.root());
  CommandInterpreter shell;
  shell.run(" /C DIR", disk);
  shell.run(" /C COPY A B", disk);
  // Tails are kept verbatim with their leading blank and in order, including commands that fail,
  // as both of these do.
  EXPECT_EQ(shell.tails(), (std::vector<std::string>{" /C DIR", " /C COPY A B"}));
}

}  // namespace
}  // namespace emu::testing
