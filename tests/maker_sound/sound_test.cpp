// The maker's sounds on the emulated PC, read back from the speaker log:
// the alarm through MAKPARTS.COM, tunes and the fanfare with their lengths
// in delay units (1/54 of a tick).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "emu/pc.h"
#include "tests/support/sandbox.h"

namespace {

using testing_support::ProgramBytes;
using testing_support::TempFolder;

constexpr uint64_t kBudget = 200'000'000;
// Fine enough for the calibration to count a few hundred passes a tick.
constexpr uint64_t kInstructionsPerTick = 100'000;

class Sound : public ::testing::Test {
 protected:
  emu::PC& Run(const std::string& tail, uint64_t instructions_per_tick = kInstructionsPerTick) {
    pc_ = std::make_unique<emu::PC>(
        emu::Settings{.sandbox = folder_.path(), .instructions_per_tick = instructions_per_tick});
    pc_->write_file("MAKPARTS.COM", ProgramBytes("MAKPARTS.COM"));
    pc_->start("C:\\MAKPARTS.COM", " " + tail);
    EXPECT_EQ(pc_->run(kBudget), emu::Stop::Exited) << pc_->fault();
    tones_ = pc_->tones();
    return *pc_;
  }
  double Units(uint64_t instructions) const { return pc_->to_ticks(instructions) * 54; }
  // The tone's sounding and silent time, within 2 percent (and half a unit).
  void ExpectUnits(const emu::Tone& tone, double on, double gap) const {
    EXPECT_NEAR(Units(tone.on_instructions), on, on * 0.02 + 0.5);
    EXPECT_NEAR(Units(tone.gap_instructions), gap, gap * 0.02 + 0.5);
  }
  std::vector<uint16_t> Divisors() const {
    std::vector<uint16_t> divisors;
    for (const emu::Tone& tone : tones_) divisors.push_back(tone.divisor);
    return divisors;
  }
  bool SpeakerOffAtTheEnd() const {
    for (auto w = pc_->port_log().rbegin(); w != pc_->port_log().rend(); ++w)
      if (w->port == emu::port::kSystemControl) return (w->value & 3) == 0;
    return true;
  }

  TempFolder folder_;
  std::unique_ptr<emu::PC> pc_;
  std::vector<emu::Tone> tones_;
};

TEST_F(Sound, AlarmIsThreeTonesTwiceOneTickEachWithoutGaps) {
  Run("A", 2000);
  EXPECT_EQ(Divisors(), (std::vector<uint16_t>{1190, 793, 2380, 1190, 793, 2380}));
  for (const emu::Tone& tone : tones_) {
    EXPECT_EQ(tone.on_ticks, 1u);
    EXPECT_EQ(tone.gap_ticks, 0u);
    EXPECT_LT(tone.gap_instructions, 100u);
  }
  EXPECT_LE(tones_[0].on_instructions, 2000u) << "the first tone ends at the next tick";
  for (size_t i = 1; i < tones_.size(); ++i) EXPECT_NEAR(double(tones_[i].on_instructions), 2000, 100);
  EXPECT_TRUE(SpeakerOffAtTheEnd());
}

TEST_F(Sound, ToneBelow37HzNeitherSoundsNorWaits) {
  Run("S", 2000);
  ASSERT_EQ(Divisors(), (std::vector<uint16_t>{32162}));  // 1190000 div 37
  EXPECT_EQ(tones_[0].on_ticks, 2u);
  // Both tones program the timer mode; the 36 Hz one returns at once.
  std::vector<uint64_t> mode_writes;
  for (const emu::PortWrite& w : pc_->port_log())
    if (w.port == emu::port::kTimerControl && w.value == 0xB6) mode_writes.push_back(w.instruction);
  ASSERT_EQ(mode_writes.size(), 2u);
  EXPECT_LT(mode_writes[1] - mode_writes[0], 200u);
}

TEST_F(Sound, SpeakerSwitchingKeepsTheOtherBitsOfPort61) {
  Run("A", 2000);
  for (const emu::PortWrite& w : pc_->port_log())
    if (w.port == emu::port::kSystemControl) EXPECT_EQ(w.value & ~3, 0x30);
}

TEST_F(Sound, FanfareIsTenSixteenthNotesOf52And8Units) {
  Run("F");
  EXPECT_EQ(Divisors(), (std::vector<uint16_t>{1140, 1015, 904, 760, 284, 284, 760, 904, 1015, 1140}));
  ASSERT_EQ(tones_.size(), 10u);
  for (size_t i = 0; i + 1 < tones_.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectUnits(tones_[i], 52, 8);
  }
  EXPECT_NEAR(Units(tones_.back().on_instructions), 52, 1.5);
  EXPECT_TRUE(SpeakerOffAtTheEnd());
}

TEST_F(Sound, CalibrationTakesOneToTwoTicksBeforeTheFirstNote) {
  Run("F");
  uint64_t first_divisor_write = 0;
  for (const emu::PortWrite& w : pc_->port_log())
    if (w.port == emu::port::kTimer2) {
      first_divisor_write = w.instruction;
      break;
    }
  const double ticks = pc_->to_ticks(first_divisor_write);
  EXPECT_GE(ticks, 1.0);
  EXPECT_LE(ticks, 2.1);
}

TEST_F(Sound, QuarterNoteAtTempo120Sounds448Units) {
  Run("T T120L4MNO2A");
  ASSERT_EQ(Divisors(), (std::vector<uint16_t>{2710}));
  EXPECT_NEAR(Units(tones_[0].on_instructions), 448, 448 * 0.02);
  EXPECT_TRUE(SpeakerOffAtTheEnd());
}

TEST_F(Sound, LegatoNotesFollowEachOtherWithoutAGap) {
  Run("T MLT255L16CDP16E");
  ASSERT_EQ(Divisors(), (std::vector<uint16_t>{1140, 1015, 904}));
  EXPECT_EQ(tones_[0].gap_instructions, 0u);
  ExpectUnits(tones_[0], 60, 0);
  ExpectUnits(tones_[1], 60, 60);  // the pause switches the speaker off
  EXPECT_TRUE(SpeakerOffAtTheEnd());
}

TEST_F(Sound, FastProcessorKeepsTheTempo) {
  // Beyond 54 × 65536 calibration passes a tick: a 16-bit count would
  // overflow and play the notes far too short.
  Run("T T255L32C", 40'000'000);
  ASSERT_EQ(Divisors(), (std::vector<uint16_t>{1140}));
  EXPECT_NEAR(Units(tones_[0].on_instructions), 26, 26 * 0.02);
}

}  // namespace
