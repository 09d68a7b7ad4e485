/*
 * Makes single tones by programming the speaker and waiting on clock ticks, and leaves tunes to
 * the tune player. The calls return only when the sound is over.
 */
#include "maker/sound.h"

#include "console/console.h"
#include "maker/speaker.h"
#include "maker/tune.h"

namespace maker {

namespace {

// The divisor of a single tone; tunes use a slightly different constant.
constexpr uint16_t ToneDivisor(uint16_t frequency) { return uint16_t(1190000UL / frequency); }

struct AlarmTone {
  uint16_t frequency;
  int16_t ticks;
};
constexpr AlarmTone kAlarm[] = {{1000, 1}, {1500, 1}, {500, 1}};
constexpr int kAlarmRepeats = 2;

}  // namespace

void SoundTone(uint16_t frequency, int16_t ticks) {
  speaker::SetSquareWaveMode();
  // This also keeps a frequency of 0 away from the division in ToneDivisor.
  if (frequency < speaker::kLowestFrequency) return;
  speaker::SetDivisor(ToneDivisor(frequency));
  speaker::On();
  if (ticks >= 1) console::PauseTicks(ticks);
  speaker::Off();
}

void SoundAlarm() {
  for (int repeat = 0; repeat < kAlarmRepeats; ++repeat)
    for (const AlarmTone& tone : kAlarm) SoundTone(tone.frequency, tone.ticks);
}

void PlayFanfare() {
  // Each string sets its own tempo, length and octave, so what an earlier tune left behind does
  // not change them.
  PlayTune("MBT255L16O4CDEGO6C");
  PlayTune("MBT255L16O6CO4GEDC");
}

}  // namespace maker
