// PlayTune on the PC speaker: the tune language's interpreter driving the
// timer's channel 2 and the calibrated busy-wait.
#include "maker/tune.h"

#include "maker/speaker.h"
#include "maker/tune_calibration.h"
#include "maker/tune_language.h"

namespace maker {

namespace {

constexpr tune::SpeakerOps kSpeaker = {speaker::SetDivisor, speaker::On, speaker::Off, tune::WaitUnits};

tune::State state;
bool calibrated = false;

}  // namespace

void PlayTune(console::Text text) {
  if (!calibrated) {
    tune::Calibrate();
    speaker::SetSquareWaveMode();
    calibrated = true;
  }
  tune::Play(text, state, kSpeaker);
}

}  // namespace maker
