// The sounds of the real SPLICARD.COM: the fanfare after a good build and
// the alarm of its error box.
#include <gtest/gtest.h>

#include <vector>

#include "tests/maker_form/maker_fixture.h"

namespace {

using maker_test::Maker;

std::vector<uint16_t> Divisors(const std::vector<emu::Tone>& tones) {
  std::vector<uint16_t> divisors;
  for (const emu::Tone& tone : tones) divisors.push_back(tone.divisor);
  return divisors;
}

TEST(MakerSounds, GoodBuildPlaysTheFanfareBeforeTheFinalKey) {
  Maker maker;
  maker.Write("TEXT.TXT", "Hello.\r\n");
  maker.Start();
  maker.Build("TEXT", "TXT");
  ASSERT_TRUE(maker.Exists("TEXT.EXE")) << maker.pc().screen_text();
  const std::vector<emu::Tone> tones = maker.pc().tones();
  EXPECT_EQ(Divisors(tones), (std::vector<uint16_t>{1140, 1015, 904, 760, 284, 284, 760, 904, 1015, 1140}));
  // The last tone is left out because no later tone closes its gap.
  for (size_t i = 0; i + 1 < tones.size(); ++i) {
    SCOPED_TRACE(i);
    // 52 units sounding and 8 silent, at the emulated PC's coarse clock.
    const double on = maker.pc().to_ticks(tones[i].on_instructions) * 54;
    const double gap = maker.pc().to_ticks(tones[i].gap_instructions) * 54;
    // Ten percent allows 46.8 to 57.2 units. The gap, nominally 8, needs wider bounds since one
    // coarse clock step is large beside it.
    EXPECT_NEAR(on, 52, 52 * 0.1);
    EXPECT_GT(gap, 7);
    EXPECT_LT(gap, 35);
  }
  maker.Leave(emu::keys::Space);
}

TEST(MakerSounds, ErrorBoxSoundsTheAlarmEveryTime) {
  Maker maker;
  maker.Start();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    maker.Build("NOTHERE", "TXT");
    ASSERT_EQ(maker.ErrorShown(), "100");
    const std::vector<emu::Tone> tones = maker.pc().tones();
    // The log grows over the whole run, so the second attempt must find 12 tones. Stopping here
    // otherwise also keeps the step back of six below within the vector.
    ASSERT_EQ(tones.size(), size_t(6 * attempt));
    // Only this attempt's alarm is compared: 1190000 div 1000, 1500 and 500 gives 1190, 793 and
    // 2380.
    EXPECT_EQ(Divisors({tones.end() - 6, tones.end()}), (std::vector<uint16_t>{1190, 793, 2380, 1190, 793, 2380}));
    maker.pc().press(emu::keys::Space);
    // The program must be waiting for a key again before the next attempt types its entries.
    maker.WaitForKey();
  }
}

}  // namespace
