#include "maker/tune_language.h"

#include "maker/text_ops.h"

namespace maker::tune {

namespace {

constexpr int16_t kNoNumber = -1;
constexpr uint8_t kSlowestTempo = 32, kFastestTempo = 255;
constexpr uint8_t kLongestNote = 64;
constexpr uint8_t kHighestOctave = 6;
constexpr uint8_t kHighestNoteNumber = 84, kHighestAcceptedNoteNumber = 96;

// Where each note letter A-G stands in the note table.
constexpr uint8_t kLetterIndex[7] = {3, 1, 12, 10, 8, 7, 5};
// Where each semitone of an octave, from C upwards, stands in the note table.
constexpr uint8_t kSemitoneIndex[12] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

constexpr bool IsSkipped(char c) { return uint8_t(c) <= ' '; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a tune from left to right and plays its commands.
class Reader {
 public:
  Reader(console::Text tune, State& state, const SpeakerOps& ops) : tune_(tune), state_(state), ops_(ops) {}

  void Run() {
    if (tune_.length == 0) return;
    while (SkipBlanks()) Command(UpperCase(tune_[at_++]));
    ops_.speaker_off();
  }

 private:
  // Skips blanks and control characters; false at the end of the text.
  bool SkipBlanks() {
    while (at_ < tune_.length && IsSkipped(tune_[at_])) ++at_;
    return at_ < tune_.length;
  }

  // One to three digits, blanks allowed between them; kNoNumber when none
  // follows.
  int16_t Number() {
    int16_t value = kNoNumber;
    for (uint8_t digits = 0; digits < 3 && SkipBlanks() && IsDigit(tune_[at_]); ++digits)
      value = int16_t((value == kNoNumber ? 0 : value * 10) + (tune_[at_++] - '0'));
    return value;
  }

  void Command(char c) {
    switch (c) {
      case 'T': Tempo(Number()); break;
      case 'L': DefaultLength(Number()); break;
      case 'O': Octave(Number()); break;
      case '>': if (state_.shift > 0) --state_.shift; break;
      case '<': if (state_.shift < kHighestOctave) ++state_.shift; break;
      case 'M': Articulation(); break;
      case 'N': NoteNumber(Number()); break;
      case 'P': Pause(Number()); break;
      default:
        if (c >= 'A' && c <= 'G') Note(c);
        break;  // digits out of place, dots and the rest: no effect
    }
  }

  // Tempos above 255 are ignored as well: the state keeps a byte.
  void Tempo(int16_t n) {
    if (n >= kSlowestTempo && n <= kFastestTempo) state_.tempo = uint8_t(n);
  }
  void DefaultLength(int16_t n) {
    if (ValidLength(n)) state_.length = uint8_t(n);
  }
  // O without a number changes nothing.
  void Octave(int16_t n) {
    if (n >= 0 && n <= kHighestOctave) state_.shift = uint8_t(kHighestOctave - n);
  }

  // ML, MN, MS set the articulation; M with any other character is consumed
  // whole and does nothing (tunes always play in the foreground).  Blanks
  // between M and its letter are skipped, as everywhere else.
  void Articulation() {
    if (!SkipBlanks()) return;
    switch (UpperCase(tune_[at_++])) {
      case 'L': state_.articulation = 8; break;
      case 'N': state_.articulation = 7; break;
      case 'S': state_.articulation = 6; break;
      default: break;
    }
  }

  void Note(char letter) {
    uint8_t index = kLetterIndex[letter - 'A'];
    if (at_ < tune_.length) {
      const char sign = tune_[at_];
      if (sign == '#' || sign == '+') {
        --index, ++at_;
      } else if (sign == '-') {
        ++index, ++at_;
      }
    }
    const int16_t n = Number();  // a length out of range leaves the default
    Sound(uint16_t(kNoteTable[index] >> state_.shift), ValidLength(n) ? uint8_t(n) : state_.length);
  }

  // N without a number changes nothing; 85 to 96 are rests.
  void NoteNumber(int16_t n) {
    if (n == kNoNumber || n > kHighestAcceptedNoteNumber) return;
    uint16_t frequency = 0;  // a rest
    if (n >= 1 && n <= kHighestNoteNumber) {
      const uint8_t octave = uint8_t((n - 1) / 12);
      frequency = uint16_t(kNoteTable[kSemitoneIndex[(n - 1) % 12]] >> (kHighestOctave - octave));
    }
    Sound(frequency, state_.length);
  }

  void Pause(int16_t n) {
    ops_.speaker_off();
    if (n >= 1) ops_.wait(uint16_t(WholeNote(state_.tempo) / n));
  }

  // Sounds for `articulation` eighths of the note's time and is silent for
  // the rest; legato leaves the speaker on, so the next note only changes
  // the pitch.  A rest is silent for the whole time.
  void Sound(uint16_t frequency, uint8_t length) {
    const uint16_t time = uint16_t(WholeNote(state_.tempo) / length);
    if (frequency < speaker::kLowestFrequency) {
      ops_.speaker_off();
      ops_.wait(time);
      return;
    }
    const uint16_t sounding = uint16_t(uint32_t(time) * state_.articulation / 8);
    const uint16_t silent = uint16_t(time - sounding);
    ops_.set_divisor(TuneDivisor(frequency));
    ops_.speaker_on();
    ops_.wait(sounding);
    if (silent == 0) return;
    ops_.speaker_off();
    ops_.wait(silent);
  }

  static constexpr bool ValidLength(int16_t n) { return n >= 1 && n <= kLongestNote; }

  console::Text tune_;
  uint16_t at_ = 0;
  State& state_;
  const SpeakerOps& ops_;
};

}  // namespace

void Play(console::Text tune, State& state, const SpeakerOps& ops) { Reader(tune, state, ops).Run(); }

}  // namespace maker::tune
