// The processor, the clock, the speaker and the stops of a run.
#include <gtest/gtest.h>

#include "emu/layout.h"
#include "guest.h"

namespace emu_test {
namespace {

using emu::Stop;

// Apart from the decoder test, which feeds hand-made port writes straight to a Speaker, the tests
// drive a whole guest machine through GuestRun. Settings are changed before start, start loads a
// guest by name or a list of interrupt calls, and run executes it until something stops it or the
// instruction budget is spent. The Stop value is compared before the counters, tones or exit code
// are read, because those only tell something after the expected kind of stop.
TEST(Clock, TicksAdvanceEveryNInstructionsAndRunsRepeatExactly) {
  for (const uint64_t per_tick : {1000u, 2000u}) {
    std::vector<uint64_t> counts;
    for (int run = 0; run < 2; ++run) {
      GuestRun g;
      g.settings.instructions_per_tick = per_tick;
      g.start("sound");  // waits for four tick changes in all
      ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
      EXPECT_EQ(g.pc().ticks(), 4u);
      // The fourth tick cannot come before 4 * per_tick instructions, and the guest must finish
      // within 100 more: at 1000 per tick the count lies between 4001 and 4099.
      EXPECT_GT(g.pc().instructions(), 4 * per_tick);
      EXPECT_LT(g.pc().instructions(), 4 * per_tick + 100);
      counts.push_back(g.pc().instructions());
    }
    // Two fresh machines must execute exactly the same number of instructions, which a clock tied
    // to host time could not promise.
    EXPECT_EQ(counts[0], counts[1]);
  }
}

TEST(Clock, TickCounterLivesInTheBiosDataArea) {
  GuestRun g;
  g.settings.start_ticks = 1000;
  g.start("poll");
  // The rate is left at its default, which these numbers take to be 2000: 20500 instructions make
  // ten full ticks, and the odd 500 keep the stop clear of a tick edge.
  EXPECT_EQ(g.pc().run(10 * 2000 + 500), Stop::BudgetSpent);
  EXPECT_EQ(g.pc().ticks(), 1010u);
  EXPECT_EQ(g.pc().memory().dword(emu::linear(0x40, 0x6C)), 1010u);
}

TEST(Speaker, ToneDecoderGivesDivisorsAndDurations) {
  GuestRun g;
  g.start("sound");
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
  const std::vector<emu::Tone> tones = g.pc().tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].divisor, 1190);
  EXPECT_EQ(tones[0].on_ticks, 2u);
  EXPECT_EQ(tones[0].gap_ticks, 1u);
  // The length in instructions may fall slightly short of the two whole ticks counted above, but
  // may not exceed them.
  EXPECT_GT(g.pc().to_ticks(tones[0].on_instructions), 1.9);
  EXPECT_LE(g.pc().to_ticks(tones[0].on_instructions), 2.0);
  EXPECT_NEAR(g.pc().to_ticks(tones[0].gap_instructions), 1.0, 0.02);
  EXPECT_EQ(tones[1].divisor, 2380);
  EXPECT_EQ(tones[1].on_ticks, 1u);
  // No tone follows this one, so it has no gap. The lengths 2 + 1 + 1 account for the four ticks
  // the guest waits.
  EXPECT_EQ(tones[1].gap_instructions, 0u);
  // The PC timer runs at about 1193182 Hz, and 1193182 / 2380 is about 501.34.
  EXPECT_NEAR(tones[1].frequency(), 501.3, 0.1);
}

TEST(Speaker, PortSixtyOneReadsBackWhatWasWritten) {
  GuestRun g;
  g.start("sound");
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited);
  std::vector<uint8_t> gate;
  for (const emu::PortWrite& w : g.pc().port_log())
    if (w.port == emu::port::kSystemControl) gate.push_back(w.value);
  // Starts with bits 0-1 clear; each "in, or 3 / and FCh, out" works on the last value.
  EXPECT_EQ(gate, (std::vector<uint8_t>{0x33, 0x30, 0x33, 0x30}));
  const auto& first = g.pc().port_log().front();
  EXPECT_EQ(first.port, emu::port::kTimerControl);
  EXPECT_EQ(first.value, 0xB6);
}

TEST(Speaker, DecoderSplitsToneWhenDivisorChangesWhileOn) {
  emu::Speaker speaker;
  const std::vector<emu::PortWrite> writes = {
      {0x43, 0xB6, 0, 0},    {0x42, 0x10, 1, 0},  {0x42, 0x00, 2, 0}, {0x61, 0x03, 10, 0},
      {0x42, 0x20, 50, 1},   {0x42, 0x00, 51, 1}, {0x61, 0x00, 90, 2}, {0x61, 0x03, 100, 3},
  };
  for (const auto& w : writes) speaker.write(w.port, w.value, w.instruction, w.tick);
  // The end of the log is given as instruction 130 in tick 4, which closes the tone that is still
  // on.
  const auto tones = speaker.tones(130, 4);
  ASSERT_EQ(tones.size(), 3u);
  EXPECT_EQ(tones[0].divisor, 0x10);
  // The gate opens at 10 and the high divisor byte arrives at 51, so 51 - 10 = 41; the low byte at
  // 50 does not split the tone yet.
  EXPECT_EQ(tones[0].on_instructions, 41u);  // until the new divisor is complete
  EXPECT_EQ(tones[0].gap_instructions, 0u);
  EXPECT_EQ(tones[1].divisor, 0x20);
  EXPECT_EQ(tones[1].on_instructions, 39u);
  EXPECT_EQ(tones[1].gap_instructions, 10u);
  EXPECT_EQ(tones[2].on_instructions, 30u);  // still sounding at the end
}

TEST(Cpu, FlagsTestTellsTheProcessorKind) {
  for (const auto& [kind, exit_code] : {std::pair{emu::CpuKind::I8086, 1}, std::pair{emu::CpuKind::I286, 2},
                                       std::pair{emu::CpuKind::I386, 3}}) {
    GuestRun g;
    g.settings.cpu = kind;
    g.start("cpu_kind");
    ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
    EXPECT_EQ(g.pc().exit_code(), exit_code);
  }
}

TEST(KeyWait, PollingLoopCountsAsWaitingOnlyWhenAsked) {
  GuestRun g;
  g.start("poll");
  EXPECT_EQ(g.pc().run(100'000), Stop::BudgetSpent);
  EXPECT_EQ(g.pc().run_until_key_wait(kBudget), Stop::WaitingForKey);
  g.pc().type("x");
  EXPECT_EQ(g.pc().run_until_key_wait(kBudget), Stop::Exited);
  EXPECT_EQ(g.pc().exit_code(), 'x');
}

TEST(KeyWait, BlockingReadWaitsAndGoesOnWithTheKey) {
  GuestRun g;
  g.start("poll", " wait");
  EXPECT_EQ(g.pc().run(kBudget), Stop::WaitingForKey);
  const uint64_t waited_at = g.pc().instructions();
  // A second run without a key must not execute anything: waiting is a state the machine stays in.
  EXPECT_EQ(g.pc().run(kBudget), Stop::WaitingForKey);
  EXPECT_EQ(g.pc().instructions(), waited_at);
  g.pc().press(emu::key_for('q'));
  EXPECT_EQ(g.pc().run(kBudget), Stop::Exited);
  EXPECT_EQ(g.pc().exit_code(), 'q');
}

TEST(KeyWait, ScreenTextStopsTheRun) {
  GuestRun g;
  g.start_calls({{0x10, 0x0E00 | 'O'}, {0x10, 0x0E00 | 'K'}, {0x16, 0x0000}});
  EXPECT_EQ(g.pc().run_until_screen_shows("OK", kBudget), Stop::ScreenShows);
  EXPECT_EQ(g.pc().run_until_screen_shows("NEVER", kBudget), Stop::WaitingForKey);
  // Even a budget of ten instructions reports the wait and not a spent budget, because the guest
  // is already blocked in its key read.
  EXPECT_EQ(g.pc().run_until_screen_shows("NEVER", 10), Stop::WaitingForKey);
}

// Finds the guest's first INT 21h instruction (bytes CD 21). A COM image is loaded at offset 100h
// of its segment, so that is added to the position in the file.
uint16_t caller_int_offset() {
  const std::string image = guest_image("caller");
  return uint16_t(0x100 + image.find("\xCD\x21"));
}

TEST(NotImplemented, StopsTheRunNamingWhatIsMissing) {
  struct Case {
    Call call;
    std::string expected;
  };
  const Case cases[] = {
      {{0x21, 0x5700}, "INT 21h AH=57h not implemented at "},
      {{0x21, 0x4301}, "INT 21h AX=4301h not implemented at "},
      {{0x10, 0x0003}, "INT 10h AH=00h not implemented at "},
      {{0x10, 0x1200, 0x0020}, "INT 10h AH=12h BL=20h not implemented at "},
      {{0x16, 0x1000}, "INT 16h AH=10h not implemented at "},
      {{0x1A, 0x0000}, "INT 1Ah not implemented at "},
  };
  for (const Case& c : cases) {
    GuestRun g;
    g.start_calls({c.call});
    EXPECT_EQ(g.pc().run(kBudget), Stop::Fault);
    char where[16];
    // The address is that of the INT instruction itself, in the PSP segment. The same offset is
    // expected for INT 10h, 16h and 1Ah, so the caller guest has to issue its calls from one
    // place.
    std::snprintf(where, sizeof where, "%04X:%04X", g.pc().psp(), caller_int_offset());
    EXPECT_EQ(g.pc().fault(), c.expected + where);
    EXPECT_FALSE(g.pc().ended());
    EXPECT_EQ(g.pc().run(kBudget), Stop::Fault);  // and it stays stopped
  }
}

TEST(NotImplemented, UnknownPortStopsTheRun) {
  GuestRun g;
  g.start("port");
  EXPECT_EQ(g.pc().run(kBudget), Stop::Fault);
  // Finding the text at position 0 makes this a prefix test, which leaves the rest of the message
  // open.
  EXPECT_EQ(g.pc().fault().rfind("IN from port 3DAh", 0), 0u) << g.pc().fault();
}

}  // namespace
}  // namespace emu_test
