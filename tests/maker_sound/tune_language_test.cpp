// The tune language, played into a recorder that writes each speaker
// operation as a word: "D1140" (divisor), "ON", "OFF", "W52" (wait units).
#include "maker/tune_language.h"

#include <gtest/gtest.h>

#include <string>

namespace maker::tune {
namespace {

// Global because the recorder's lambdas capture nothing and so can reach only static data.
// PlayFrom clears it before each tune.
std::string recording;

void Note(const std::string& word) {
  if (!recording.empty()) recording += ' ';
  recording += word;
}

constexpr SpeakerOps kRecorder = {
    [](uint16_t divisor) { Note("D" + std::to_string(divisor)); },
    [] { Note("ON"); },
    [] { Note("OFF"); },
    [](uint16_t units) { Note("W" + std::to_string(units)); },
};

// Clears the recording but not the state, so a test can play several tunes in a row and see what
// one leaves for the next.
std::string PlayFrom(State& state, const char* tune) {
  recording.clear();
  Play(console::Text(tune, uint16_t(std::char_traits<char>::length(tune))), state, kRecorder);
  return recording;
}

// A new state for each call keeps one case's octave, length or tempo from leaking into another.
std::string PlayFresh(const char* tune) {
  State state;
  return PlayFrom(state, tune);
}

// A quarter note at tempo 120 is 512 units: 448 sounding, 64 silent.
constexpr const char* kQuarterC4 = "D1140 ON W448 OFF W64";

// `played` is what the tune does before the speaker is switched off at its
// end, which every tune that is not empty does.
struct Case {
  const char* tune;
  const char* played;
};

class TuneTest : public testing::TestWithParam<Case> {};

TEST_P(TuneTest, PlaysAsWrittenAndEndsWithTheSpeakerOff) {
  const std::string played = GetParam().played;
  // The closing OFF is added here, so an expected "" still demands one OFF.
  EXPECT_EQ(PlayFresh(GetParam().tune), played.empty() ? "OFF" : played + " OFF");
}

// Kept apart from the table, whose cases all expect a closing OFF.
TEST(Tune, EmptyTextTouchesNothing) { EXPECT_EQ(PlayFresh(""), ""); }

// A rejected value leaves the old setting in force: O7 keeps octave 4, and C65 falls back to the
// quarter length. N97 has no note to fall back on and plays nothing.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeValuesChangeNothing, TuneTest,
    testing::Values(Case{"O7C", kQuarterC4}, Case{"L65C", kQuarterC4}, Case{"L0C", kQuarterC4},
                    Case{"T31C", kQuarterC4}, Case{"T256C", kQuarterC4}, Case{"C65", kQuarterC4},
                    Case{"C0", kQuarterC4}, Case{"OC", kQuarterC4}, Case{"N97", ""}, Case{"N", ""}));

// A sign may step outside the numbered notes: B# in octave 6 gives 142, beyond N84's 150, and C-
// in octave 0 gives 19552, below N1's 18349.
INSTANTIATE_TEST_SUITE_P(
    SharpsAndFlats, TuneTest,
    testing::Values(Case{"C#", "D1076 ON W448 OFF W64"}, Case{"C+", "D1076 ON W448 OFF W64"},
                    Case{"D-", "D1076 ON W448 OFF W64"},
                    Case{"O6B#", "D142 ON W448 OFF W64"},   // 8372 Hz
                    Case{"O0C-", "D19552 ON W448 OFF W64"}, // 61 Hz
                    Case{"E#", "D853 ON W448 OFF W64"},    // F
                    Case{"C #", "D1140 ON W448 OFF W64"}));  // the sign must follow directly

// A whole note is 245760 / tempo, so 2048 units at 120. Seven eighths sound, rounded down, and the
// rest is silent: 60 units split into 52 and 8.
INSTANTIATE_TEST_SUITE_P(
    LengthsAndTempo, TuneTest,
    testing::Values(Case{"C8D", "D1140 ON W224 OFF W32 D1015 ON W448 OFF W64"},
                    Case{"L8CD", "D1140 ON W224 OFF W32 D1015 ON W224 OFF W32"},
                    Case{"L1C", "D1140 ON W1792 OFF W256"},
                    Case{"T32L64C", "D1140 ON W105 OFF W15"},     // whole note 7680
                    Case{"T255L16C", "D1140 ON W52 OFF W8"}));    // whole note 960

// Staccato sounds three quarters, 384 of 512. Legato writes no OFF between notes, so a pause after
// one must silence the speaker itself.
INSTANTIATE_TEST_SUITE_P(
    Articulation, TuneTest,
    testing::Values(Case{"MLCD", "D1140 ON W512 D1015 ON W512"},
                    Case{"MLCP4D", "D1140 ON W512 OFF W512 D1015 ON W512"},
                    Case{"MSC", "D1140 ON W384 OFF W128"},
                    Case{"MLMNC", kQuarterC4},
                    Case{"MBC", kQuarterC4}, Case{"MFC", kQuarterC4},
                    Case{"MB", ""}, Case{"M", ""}));

// A rest is one undivided wait, whatever the articulation. P without a valid length still switches
// the speaker off but does not wait.
INSTANTIATE_TEST_SUITE_P(
    PausesAndRests, TuneTest,
    testing::Values(Case{"P4", "OFF W512"}, Case{"P0", "OFF"}, Case{"P", "OFF"},
                    Case{"P1", "OFF W2048"}, Case{"N0", "OFF W512"},
                    Case{"N85", "OFF W512"}, Case{"MLN0", "OFF W512"}));

// N counts semitones from 1 at C of octave 0, twelve to an octave, so N73 = 6 * 12 + 1 is the C of
// octave 6.
INSTANTIATE_TEST_SUITE_P(
    Octaves, TuneTest,
    testing::Values(Case{"O2A", "D2710 ON W448 OFF W64"},   // 440 Hz
                    Case{">C", "D569 ON W448 OFF W64"},     // octave 5
                    Case{"<C", "D2280 ON W448 OFF W64"},    // octave 3
                    Case{"O6>C", "D284 ON W448 OFF W64"},   // stays at 6
                    Case{"O0<C", "D18349 ON W448 OFF W64"}, // stays at 0: 65 Hz
                    Case{"N1", "D18349 ON W448 OFF W64"}, Case{"N13", "D9174 ON W448 OFF W64"},
                    Case{"N73", "D284 ON W448 OFF W64"}, Case{"N84", "D150 ON W448 OFF W64"}));

// Unknown characters are skipped, which is why the 6 left over from L0016 does no harm. T 6 0
// reads as 60: a quarter is 4096 / 4 = 1024, split into 896 and 128.
INSTANTIATE_TEST_SUITE_P(
    Reading, TuneTest,
    testing::Values(Case{"c", kQuarterC4}, Case{"o4mlc", "D1140 ON W512"},
                    Case{"\t C \r\n", kQuarterC4}, Case{"X.5!C", kQuarterC4},
                    Case{"T 6 0C", "D1140 ON W896 OFF W128"},  // blanks between digits
                    Case{"L1 6C", "D1140 ON W112 OFF W16"},
                    Case{"C 8", "D1140 ON W224 OFF W32"},
                    Case{"L0016C", "D1140 ON W1792 OFF W256"}));  // three digits: L001, then 6C

TEST(TuneState, CarriesOverFromOneTuneToTheNext) {
  State state;
  // Played only for its settings; its own OFF is cleared by the next call.
  PlayFrom(state, "O2L8MST60");
  EXPECT_EQ(PlayFrom(state, "A"), "D2710 ON W384 OFF W128 OFF");  // 4096 / 8, staccato
}

TEST(TuneState, NoteLengthAppliesToThatNoteOnly) {
  State state;
  PlayFrom(state, "C8");
  // The state holds the length as the divisor of a whole note, so 4 is still the quarter.
  EXPECT_EQ(state.length, 4);
}

// Each note of the fanfare: divisor, 52 units sounding, 8 silent.
std::string FanfareNotes(std::initializer_list<int> divisors) {
  std::string played;
  for (int divisor : divisors) played += "D" + std::to_string(divisor) + " ON W52 OFF W8 ";
  return played + "OFF";
}

// The two halves share one state, and the first ends in octave 6. Each sets its own octaves, so
// nothing carried over shifts the second.
TEST(Fanfare, PlaysTenSixteenthNotes) {
  State state;
  EXPECT_EQ(PlayFrom(state, "MBT255L16O4CDEGO6C"), FanfareNotes({1140, 1015, 904, 760, 284}));
  EXPECT_EQ(PlayFrom(state, "MBT255L16O6CO4GEDC"), FanfareNotes({284, 760, 904, 1015, 1140}));
}

}  // namespace
}  // namespace maker::tune
