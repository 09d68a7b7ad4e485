// The limits docs/limits.md states that the fuzz suites do not reach: both
// programs turn an 8086 or a 286 away with their message and exit code 0,
// before they touch the screen or the disk.
#include <gtest/gtest.h>

#include <string>

#include "emu/pc.h"
#include "tests/fuzz/sandbox_snapshot.h"
#include "tests/support/sandbox.h"

namespace fuzz {
namespace {

struct OldMachine {
  const char* program;
  emu::CpuKind cpu;
};

void PrintTo(const OldMachine& machine, std::ostream* out) {
  *out << machine.program << (machine.cpu == emu::CpuKind::I8086 ? " on an 8086" : " on a 286");
}

class FuzzOlderProcessors : public testing::TestWithParam<OldMachine> {};

TEST_P(FuzzOlderProcessors, AreTurnedAway) {
  const OldMachine& c = GetParam();
  testing_support::TempFolder folder;
  emu::Settings settings;
  settings.sandbox = folder.path();
  settings.cpu = c.cpu;
  emu::PC pc(settings);
  pc.write_file(c.program, testing_support::ProgramBytes(c.program));
  pc.write_file("PAGINOR.COM", testing_support::ProgramBytes("PAGINOR.COM"));
  const Snapshot before = TakeSnapshot(pc);
  pc.start(std::string("C:\\") + c.program);
  ASSERT_EQ(pc.run(10'000'000), emu::Stop::Exited) << pc.fault();
  EXPECT_EQ(pc.exit_code(), 0);
  EXPECT_EQ(pc.row_text(1).substr(0, 32), "Sorry, 386 or later CPU required");
  EXPECT_EQ(pc.dos_calls(), pc.dos_calls(0x4C)) << "nothing but the end asked of DOS";
  EXPECT_EQ(Differences(before, TakeSnapshot(pc)), "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, FuzzOlderProcessors,
                         testing::Values(OldMachine{"PAGINOR.COM", emu::CpuKind::I8086},
                                         OldMachine{"PAGINOR.COM", emu::CpuKind::I286},
                                         OldMachine{"SPLICARD.COM", emu::CpuKind::I8086},
                                         OldMachine{"SPLICARD.COM", emu::CpuKind::I286}));

}  // namespace
}  // namespace fuzz
