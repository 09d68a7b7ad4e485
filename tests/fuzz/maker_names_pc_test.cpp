// Name fuzzing of the real SPLICARD.COM on the emulated PC: generated names
// are typed into the form, and whatever reaches the build never changes the
// command that runs.  For every name the file-name rules allow, the command
// interpreter receives exactly
//   " /C COPY /B PAGINOR.COM+" text path " " executable path
// and builds NAME.EXE; a name they refuse gives error 52 and runs nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fuzz/escaped.h"
#include "tests/fuzz/figures.h"
#include "tests/fuzz/name_generator.h"
#include "tests/fuzz/name_rules.h"
#include "tests/maker_form/maker_fixture.h"

namespace fuzz {
namespace {

const std::string kText = "A text with a generated name.\r\n";

// The current directories the names are typed in, in DOS form.
constexpr const char* kDirectories[] = {"", "WORK", "A\\B"};

// A path component as DOS stores it: at most 8 characters of name and 3 of
// extension, "NAME." being "NAME".
std::string EightDotThree(const std::string& component) {
  const size_t dot = component.find('.');
  const std::string name = component.substr(0, dot).substr(0, 8);
  const std::string extension = dot == std::string::npos ? "" : component.substr(dot + 1).substr(0, 3);
  return extension.empty() ? name : name + "." + extension;
}

// The host path (relative to the current directory) of the file a DOS path
// relative to it names; empty when it names something outside it (a drive,
// the root) that the case does not make.
std::string HostPathOf(const std::string& dos_name) {
  if (dos_name.find(':') != std::string::npos || dos_name.front() == '\\') return "";
  std::string host;
  size_t start = 0;
  for (size_t end; (end = dos_name.find('\\', start)) != std::string::npos; start = end + 1)
    host += EightDotThree(dos_name.substr(start, end - start)) + "/";
  return host + EightDotThree(dos_name.substr(start));
}

TEST(FuzzTypedNames, NeverChangeTheCommandThatRuns) {
  for (int index = 0; index < Cases(400); ++index) {
    Random random = Random::ForCase("typed-names", uint64_t(index));
    const TypedName typed = MakeTypedName(random);
    const std::string directory = kDirectories[random.Below(std::size(kDirectories))];
    const std::string base = *BaseNameOf(typed.name), extension = *ExtensionOf(typed.extension);
    const std::string name = base + extension;
    const bool allowed = IsFileNameAllowed(name);
    const std::string text_file = allowed ? HostPathOf(name) : "";
    const std::string executable = allowed ? HostPathOf(base + ".EXE") : "";
    const bool builds = !text_file.empty() && text_file != executable;
    SCOPED_TRACE("typed " + Quoted(typed.name) + " and " + Quoted(typed.extension) + " in \\" + directory +
                 " (name " + std::to_string(index) + " of FUZZ_SEED=" + std::to_string(Seed()) + ")");
    CountCase();

    maker_test::Setup setup;
    setup.current_directory = directory;
    maker_test::Maker maker(setup);
    if (builds) maker.Write(text_file, kText);
    maker.Start();
    maker.Build(typed.name, typed.extension);
    const std::string drive_and_directory = "C:\\" + (directory.empty() ? "" : directory + "\\");
    const std::string expected_tail = " /C COPY /B PAGINOR.COM+" + drive_and_directory + name + " " +
                                      drive_and_directory + base + ".EXE";
    const auto& execs = maker.pc().execs();
    for (const emu::ExecRecord& exec : execs) {
      EXPECT_EQ(Quoted(exec.tail), Quoted(expected_tail));
      EXPECT_EQ(exec.tail_count, exec.tail.size());
      CountBytes(exec.tail.size());
    }
    if (!allowed) {
      EXPECT_EQ(maker.ErrorShown(), "52");
      EXPECT_TRUE(execs.empty());
    } else if (builds) {
      EXPECT_EQ(maker.ErrorShown(), "") << maker.pc().screen_text();
      EXPECT_EQ(execs.size(), 1u);
      ASSERT_TRUE(maker.Exists(executable));
      EXPECT_TRUE(maker.Read(executable) == maker_test::Maker::Stub() + kText);
    }
    maker.Leave(emu::keys::Esc);
  }
}

}  // namespace
}  // namespace fuzz
