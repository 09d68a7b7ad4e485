// Fault injection for the real SPLICARD.COM on the emulated PC: the disk
// fills up during the copy, the copy fails, NAME.EXE is read-only or
// hidden, the text file is a folder, the drive is not ready during an
// existence test or an open, DOS refuses an open or a seek, there is no
// COMSPEC.  For each: the error
// number the box shows, and the drive afterwards: the maker deletes nothing
// of the user's and never overwrites, the text file is only read, and a
// failed copy gives error 150 with NAME.EXE left as the copy made it.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "emu/dos_disk.h"
#include "tests/fuzz/figures.h"
#include "tests/fuzz/sandbox_snapshot.h"
#include "tests/maker_form/maker_fixture.h"

namespace fuzz {
namespace {

using maker_test::Maker;

const std::string kText = "The text of the build.\r\nIts second line.\r\n";
constexpr const char* kTextFile = "NOTES.TXT";
constexpr const char* kExecutable = "NOTES.EXE";

// The drive is not ready while the count of calls of one DOS function,
// counted from the Enter that ends the extension, is at least `from` and
// below `until`.  The maker sets the critical-error vector (25h) twice
// around each existence test: once before (1, then 3) and once after (2,
// then 4); the first 4Bh call is the copy.
struct NotReady {
  uint8_t function;
  int from, until = INT_MAX;
};
constexpr NotReady kWholeBuild{0x25, 0};
constexpr NotReady kExecutableTest{0x25, 1, 2};
constexpr NotReady kStubTest{0x25, 3, 4};
constexpr NotReady kAfterTheCopy{0x4B, 1};

// What NAME.EXE is afterwards.
enum class Executable {
  Untouched,     // as the case left it, there or not
  Built,         // exactly the stub and the text
  CutOrMissing,  // missing, or a start of the stub and the text, shorter
};

struct File {
  std::string name;
  std::string bytes;
  uint8_t attributes = 0;
  bool folder = false;
};

struct Fault {
  const char* what;
  std::string error;  // the number in the box, "" for a finished build
  Executable executable;
  std::vector<File> files = {{kTextFile, kText}};
  maker_test::Setup setup = {};
  std::optional<NotReady> not_ready = {};
  std::optional<uint32_t> unreadable_text_byte = {};
  std::string name = "notes";  // typed into the name field; the extension is TXT
};

// Runs one instruction at a time until `done` is true, so that a drive
// can change its state between two DOS calls.
void StepUntil(emu::PC& pc, const std::function<bool()>& done) {
  constexpr uint64_t kLongestWait = 5'000'000;
  for (uint64_t step = 0; !done(); ++step) {
    ASSERT_LT(step, kLongestWait) << "the build never got there";
    ASSERT_EQ(pc.run(1), emu::Stop::BudgetSpent) << pc.fault();
  }
}

// Types the extension and runs the build, with the drive not ready while
// `schedule` says so.
void BuildWithDrive(Maker& maker, const std::optional<NotReady>& schedule) {
  emu::PC& pc = maker.pc();
  pc.type("TXT");
  pc.press(emu::keys::Enter);
  if (schedule) {
    const uint64_t first = pc.dos_calls(schedule->function);
    const auto calls = [&] { return int(pc.dos_calls(schedule->function) - first); };
    StepUntil(pc, [&] { return calls() >= schedule->from; });
    pc.disk().set_not_ready(true);
    if (schedule->until != INT_MAX) {
      StepUntil(pc, [&] { return calls() >= schedule->until; });
      pc.disk().set_not_ready(false);
    }
  }
  maker.WaitForKey();
}

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class FuzzMakerFaults : public testing::TestWithParam<Fault> {};

TEST_P(FuzzMakerFaults, ShowTheirNumberAndLoseNothing) {
  const Fault& c = GetParam();
  Maker maker(c.setup);
  for (const File& file : c.files) {
    if (file.folder) std::filesystem::create_directories(maker.sandbox() / file.name);
    else maker.Write(file.name, file.bytes);
    if (file.attributes) maker.pc().disk().set_attributes(file.name, file.attributes);
  }
  if (c.unreadable_text_byte) maker.pc().disk().fail_reads_at(kTextFile, *c.unreadable_text_byte);
  const Snapshot before = TakeSnapshot(maker.pc());
  CountCase();
  CountFault();

  maker.Start();
  maker.Enter(c.name);
  BuildWithDrive(maker, c.not_ready);
  EXPECT_EQ(maker.ErrorShown(), c.error) << maker.pc().screen_text();
  maker.Leave(emu::keys::Esc);

  Snapshot after = TakeSnapshot(maker.pc());
  const std::string built = Maker::Stub() + kText;
  switch (c.executable) {
    case Executable::Untouched:
      break;
    case Executable::Built:
      ASSERT_TRUE(after.count(kExecutable));
      EXPECT_TRUE(after[kExecutable].bytes == built) << "NAME.EXE is not the stub followed by the text";
      after.erase(kExecutable);
      break;
    case Executable::CutOrMissing:
      if (after.count(kExecutable)) {
        const std::string& made = after[kExecutable].bytes;
        EXPECT_LT(made.size(), built.size());
        EXPECT_TRUE(built.compare(0, made.size(), made) == 0) << "NAME.EXE is not a start of the build";
        after.erase(kExecutable);
      }
      break;
  }
  EXPECT_EQ(Differences(before, after), "");
  CountBytes(kText.size());
}

maker_test::Setup DiskFullAfter(uint64_t bytes) {
  maker_test::Setup setup;
  setup.disk_full_after = bytes;
  return setup;
}

maker_test::Setup Comspec(bool present, std::vector<std::string> environment = {}) {
  maker_test::Setup setup;
  setup.comspec = present;
  setup.environment = std::move(environment);
  return setup;
}

maker_test::Setup NoStub() {
  maker_test::Setup setup;
  setup.stub = false;
  return setup;
}

// The `occurrence`-th call of DOS function `function` fails with `error`.
// The build opens the text file, PAGINOR.COM and NAME.EXE in that order
// (3Dh calls 1 to 3) and measures each with two seeks (42h calls 1 to 6).
maker_test::Setup FailingCall(uint8_t function, uint32_t occurrence, uint16_t error) {
  maker_test::Setup setup;
  setup.failing_calls = {{function, occurrence, error}};
  return setup;
}

maker_test::Setup InterpreterNeeds(uint32_t bytes) {
  maker_test::Setup setup;
  setup.interpreter_bytes = bytes;
  return setup;
}

const size_t kStub = Maker::Stub().size();

using emu::attr::Hidden;
using emu::attr::ReadOnly;

INSTANTIATE_TEST_SUITE_P(
    Faults, FuzzMakerFaults,
    testing::Values(
        // The disk fills up at every stage of the copy.
        Fault{"disk full before the copy", "150", Executable::CutOrMissing, {{kTextFile, kText}}, DiskFullAfter(0)},
        Fault{"disk full after one byte", "150", Executable::CutOrMissing, {{kTextFile, kText}}, DiskFullAfter(1)},
        Fault{"disk full inside the stub", "150", Executable::CutOrMissing, {{kTextFile, kText}},
              DiskFullAfter(kStub - 1)},
        Fault{"disk full at the seam", "150", Executable::CutOrMissing, {{kTextFile, kText}}, DiskFullAfter(kStub)},
        Fault{"disk full one byte short", "150", Executable::CutOrMissing, {{kTextFile, kText}},
              DiskFullAfter(kStub + kText.size() - 1)},
        Fault{"room for exactly the build", "", Executable::Built, {{kTextFile, kText}},
              DiskFullAfter(kStub + kText.size())},
        Fault{"a read-only text file is only read", "", Executable::Built, {{kTextFile, kText, ReadOnly}}},
        // The copy fails otherwise.
        Fault{"the command interpreter is missing", "150", Executable::Untouched, {{kTextFile, kText}},
              Comspec(false, {"COMSPEC=C:\\GONE.COM"})},
        Fault{"no memory for the command interpreter", "150", Executable::Untouched, {{kTextFile, kText}},
              InterpreterNeeds(640 * 1024)},
        Fault{"the text cannot be read during the copy", "150", Executable::CutOrMissing, {{kTextFile, kText}},
              {}, {}, 5},
        Fault{"the drive is not ready after the copy", "83", Executable::Built, {{kTextFile, kText}}, {},
              kAfterTheCopy},
        // NAME.EXE is there, whatever its attributes: never overwritten.
        Fault{"read-only NAME.EXE", "101", Executable::Untouched,
              {{kTextFile, kText}, {kExecutable, "old", ReadOnly}}},
        Fault{"hidden NAME.EXE", "101", Executable::Untouched, {{kTextFile, kText}, {kExecutable, "old", Hidden}}},
        Fault{"hidden, read-only NAME.EXE", "101", Executable::Untouched,
              {{kTextFile, kText}, {kExecutable, "old", Hidden | ReadOnly}}},
        // DOS refuses to open the text file.
        Fault{"the text file is a folder", "75", Executable::Untouched, {{kTextFile, "", 0, true}}},
        Fault{"the text file is a hidden folder", "75", Executable::Untouched, {{kTextFile, "", Hidden, true}}},
        Fault{"the text file lies in a missing folder", "76", Executable::Untouched, {}, {}, {}, {}, "GONE\\X"},
        Fault{"the drive is not ready for the whole build", "83", Executable::Untouched, {{kTextFile, kText}}, {},
              kWholeBuild},
        // A search for NAME.EXE that the drive leaves unanswered stops the
        // build (DOS turns the quiet Ignore into error 83): going on could
        // overwrite a NAME.EXE the failing drive hid.
        Fault{"the drive is not ready while NAME.EXE is looked for", "83", Executable::Untouched,
              {{kTextFile, kText}}, {}, kExecutableTest},
        Fault{"the drive is not ready while an existing NAME.EXE is looked for", "83", Executable::Untouched,
              {{kTextFile, kText}, {kExecutable, "old"}}, {}, kExecutableTest},
        // The stub's test answers "not there" as before: nothing is at stake.
        Fault{"the drive is not ready while PAGINOR.COM is looked for", "99", Executable::Untouched,
              {{kTextFile, kText}}, {}, kStubTest},
        Fault{"PAGINOR.COM is a folder", "99", Executable::Untouched,
              {{kTextFile, kText}, {"PAGINOR.COM", "", 0, true}}, NoStub()},
        // DOS refuses an open or a seek: its error, as the maker numbers it.
        Fault{"opening the text file fails", "67", Executable::Untouched, {{kTextFile, kText}},
              FailingCall(0x3D, 1, 4)},
        Fault{"measuring the text file fails", "52", Executable::Untouched, {{kTextFile, kText}},
              FailingCall(0x42, 1, 6)},
        Fault{"opening PAGINOR.COM fails", "75", Executable::Untouched, {{kTextFile, kText}},
              FailingCall(0x3D, 2, 5)},
        Fault{"measuring NAME.EXE fails", "54", Executable::Built, {{kTextFile, kText}}, FailingCall(0x42, 6, 1)},
        // No command interpreter named.
        Fault{"no COMSPEC", "102", Executable::Untouched, {{kTextFile, kText}}, Comspec(false)}),
    [](const testing::TestParamInfo<Fault>& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(uint8_t(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace fuzz
