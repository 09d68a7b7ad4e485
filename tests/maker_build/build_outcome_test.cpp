// Every outcome of a build on the real SPLICARD.COM, with the state of the
// text file and of NAME.EXE afterwards.  The maker deletes and overwrites
// nothing of the user's, and the first failing check decides the number.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "emu/dos_disk.h"
#include "tests/maker_form/maker_fixture.h"

namespace {

using maker_test::Maker;
using maker_test::Setup;

struct File {
  std::string name;  // relative to the current directory, DOS form
  std::string bytes;
  uint8_t attributes = 0;
};

enum class Executable {
  Absent,     // no file of that name afterwards
  Untouched,  // the file the case started with, unchanged
  Built,      // exactly the stub followed by the text
  Short,      // shorter than the stub and the text
};

struct Outcome {
  const char* what;
  std::string name, extension;
  std::vector<File> files;
  std::string executable;  // its name, relative to the current directory
  std::string error;       // the number in the box, "" for a finished build
  Executable result;
  Setup setup = {};
  std::vector<std::string> directories = {};  // made before the start
  std::vector<std::string> absent = {};       // files that must not exist afterwards
};

const std::string kText = "A short text.\r\nSecond line.\r\n";

std::string HostPath(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

class Build : public testing::TestWithParam<Outcome> {};

TEST_P(Build, LeavesTheFilesAsTheOutcomeSays) {
  const Outcome& c = GetParam();
  Maker maker(c.setup);
  for (const std::string& dir : c.directories)
    std::filesystem::create_directories(maker.sandbox() / HostPath(maker.Here(dir)));
  for (const File& file : c.files) {
    maker.Write(HostPath(file.name), file.bytes);
    if (file.attributes) maker.pc().disk().set_attributes(maker.Here(HostPath(file.name)), file.attributes);
  }
  maker.Start();
  maker.Build(c.name, c.extension);
  EXPECT_EQ(maker.ErrorShown(), c.error) << maker.pc().screen_text();

  // Every file the case started with is still there as it was, except a
  // NAME.EXE the build made.
  for (const File& file : c.files) {
    if (file.name == c.executable && c.result != Executable::Untouched) continue;
    ASSERT_TRUE(maker.Exists(HostPath(file.name))) << file.name;
    EXPECT_EQ(maker.Read(HostPath(file.name)), file.bytes) << file.name;
  }
  for (const std::string& name : c.absent) EXPECT_FALSE(maker.Exists(HostPath(name))) << name;
  const std::string exe = HostPath(c.executable);
  const std::string text = c.files.empty() ? "" : c.files.front().bytes;
  switch (c.result) {
    case Executable::Absent:
      EXPECT_FALSE(maker.Exists(exe));
      break;
    case Executable::Untouched:
      break;
    case Executable::Built:
      ASSERT_TRUE(maker.Exists(exe));
      EXPECT_TRUE(maker.Read(exe) == Maker::Stub() + text) << "not the stub followed by the text";
      break;
    case Executable::Short:
      ASSERT_TRUE(maker.Exists(exe));
      EXPECT_LT(maker.Read(exe).size(), Maker::Stub().size() + text.size());
      break;
  }
}

using emu::attr::Hidden;
using emu::attr::ReadOnly;
using emu::attr::System;

using maker_test::DirectoryOfLength;

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Build,
    testing::Values(
        // Finished builds.
        Outcome{"plain", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "", Executable::Built},
        Outcome{"typed in lower case", "readme", "txt", {{"README.TXT", kText}}, "README.EXE", "", Executable::Built},
        Outcome{"read-only text file", "README", "TXT", {{"README.TXT", kText, ReadOnly}}, "README.EXE", "",
                Executable::Built},
        Outcome{"no extension", "NOTES", "", {{"NOTES", kText}}, "NOTES.EXE", "", Executable::Built},
        Outcome{"a Ctrl-Z inside the text is copied too", "README", "TXT", {{"README.TXT", "ab\x1A" "cd\r\n"}},
                "README.EXE", "", Executable::Built},
        Outcome{"a one-byte text", "ONE", "TXT", {{"ONE.TXT", "x"}}, "ONE.EXE", "", Executable::Built},
        Outcome{"a name into a subdirectory", "SUB\\X", "TXT", {{"SUB\\X.TXT", kText}}, "SUB\\X.EXE", "",
                Executable::Built, {}, {"SUB"}},
        Outcome{"in a directory", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "", Executable::Built,
                {.current_directory = "DOCS\\2024"}},
        // 52: names a command line must not carry, or DOS would refuse.
        Outcome{"percent sign", "100%", "TXT", {{"100%.TXT", kText}}, "100%.EXE", "52", Executable::Absent},
        Outcome{"ampersand, even with NAME.EXE there", "A&B", "TXT", {{"A&B.TXT", kText}, {"A&B.EXE", "old"}},
                "A&B.EXE", "52", Executable::Untouched},
        Outcome{"blanks only", "   ", "", {}, "", "52", Executable::Untouched},
        Outcome{"blanks and an extension", "  ", "TXT", {}, "", "52", Executable::Untouched},
        // 101: NAME.EXE is there, whatever its attributes; never overwritten.
        Outcome{"NAME.EXE exists", "README", "TXT", {{"README.TXT", kText}, {"README.EXE", "old"}}, "README.EXE",
                "101", Executable::Untouched},
        Outcome{"hidden NAME.EXE", "README", "TXT", {{"README.TXT", kText}, {"README.EXE", "old", Hidden}},
                "README.EXE", "101", Executable::Untouched},
        Outcome{"read-only NAME.EXE", "README", "TXT", {{"README.TXT", kText}, {"README.EXE", "old", ReadOnly}},
                "README.EXE", "101", Executable::Untouched},
        Outcome{"system NAME.EXE", "README", "TXT", {{"README.TXT", kText}, {"README.EXE", "old", System}},
                "README.EXE", "101", Executable::Untouched},
        Outcome{"101 before the empty text", "README", "TXT", {{"README.TXT", ""}, {"README.EXE", "old"}},
                "README.EXE", "101", Executable::Untouched},
        Outcome{"extension EXE: the text is the executable", "TOOL", "EXE", {{"TOOL.EXE", kText}}, "TOOL.EXE",
                "101", Executable::Untouched},
        // 100: nothing to store; a missing file is not made, an empty one stays.
        Outcome{"missing text file", "README", "TXT", {}, "README.EXE", "100", Executable::Absent, {}, {},
                {"README.TXT"}},
        Outcome{"extension EXE, missing", "TOOL", "EXE", {}, "TOOL.EXE", "100", Executable::Absent},
        Outcome{"empty text file", "README", "TXT", {{"README.TXT", ""}}, "README.EXE", "100", Executable::Absent},
        Outcome{"100 before the missing stub", "README", "TXT", {{"README.TXT", ""}}, "README.EXE", "100",
                Executable::Absent, {.stub = false}},
        // DOS refusals of the text file, as the maker numbers them.
        Outcome{"missing subdirectory", "NOSUB\\X", "TXT", {}, "NOSUB\\X.EXE", "76", Executable::Absent},
        Outcome{"the text path is a directory", "FOLDER", "", {}, "FOLDER.EXE", "75", Executable::Absent, {},
                {"FOLDER"}},
        // 99: no stub.
        Outcome{"no PAGINOR.COM", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "99", Executable::Absent,
                {.stub = false}},
        // 150: the copy failed; judged by NAME.EXE alone.
        Outcome{"the command interpreter cannot be loaded", "README", "TXT", {{"README.TXT", kText}}, "README.EXE",
                "150", Executable::Absent, {.comspec = false, .environment = {"COMSPEC=C:\\NOWHERE.COM"}}},
        Outcome{"no memory for the command interpreter", "README", "TXT", {{"README.TXT", kText}}, "README.EXE",
                "150", Executable::Absent, {.interpreter_bytes = 640 * 1024}},
        Outcome{"the disk fills up during the copy", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "150",
                Executable::Short, {.disk_full_after = 100}},
        // 102: no command interpreter named.
        Outcome{"no COMSPEC", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "102", Executable::Absent,
                {.comspec = false}},
        // 103: paths or command too long for DOS; nothing runs.
        Outcome{"command too long for a tail", "ABCDEFGH", "TXT", {{"ABCDEFGH.TXT", kText}}, "ABCDEFGH.EXE", "103",
                Executable::Absent, {.current_directory = DirectoryOfLength(36)}},
        Outcome{"103 with NAME.EXE there: it stays", "ABCDEFGH", "TXT",
                {{"ABCDEFGH.TXT", kText}, {"ABCDEFGH.EXE", "old"}}, "ABCDEFGH.EXE", "103", Executable::Untouched,
                {.current_directory = DirectoryOfLength(36)}},
        Outcome{"path longer than 64", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "103",
                Executable::Absent, {.current_directory = DirectoryOfLength(52)}},
        // 52 for the executable's name too: a base name that trims to
        // nothing with a dotted extension would make "\.EXE".
        Outcome{"blanks only with the extension A.B", "   ", "A.B", {{"A.B", kText}}, ".EXE", "52",
                Executable::Absent},
        // 104: the directory itself holds characters a command interpreter acts on.
        Outcome{"a ^ in the current directory", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "104",
                Executable::Absent, {.current_directory = "A^B"}},
        Outcome{"a % in the current directory", "README", "TXT", {{"README.TXT", kText}}, "README.EXE", "104",
                Executable::Absent, {.current_directory = "100%"}},
        Outcome{"the deepest directory that still builds", "ABCDEFGH", "TXT", {{"ABCDEFGH.TXT", kText}},
                "ABCDEFGH.EXE", "", Executable::Built, {.current_directory = DirectoryOfLength(34)}}),
    [](const testing::TestParamInfo<Outcome>& info) {
      std::string name = std::to_string(info.index) + "_";
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(uint8_t(*p)) ? *p : '_';
      return name;
    });

}  // namespace
