// MAKPARTS.COM: puts the maker's sounds and its error box through their
// paces, chosen by the command tail, so that tests can read the speaker log
// and the screen.
//
//   A        the alarm
//   F        the fanfare
//   T tune   PlayTune of the rest of the tail
//   M tune   the same after the calibration, then shows how many clock
//            ticks the tune took (to check the tempo on a real PC)
//   S        SoundTone at 36 Hz, then at 37 Hz, for 2 ticks each
//   E n      fills the screen with dots and raises error n; every restart
//            shows "restarts: k" on row 1 and raises it again
#include "console/console.h"
#include "dos/bios_data.h"
#include "dos/far_memory.h"
#include "dos/process.h"
#include "dos/psp.h"
#include "maker/error_box.h"
#include "maker/errors.h"
#include "maker/sound.h"
#include "maker/text_ops.h"
#include "maker/tune.h"

namespace {

using namespace console;

constexpr int16_t kAnchorRow = 17;

TextBuffer<126> tail;
uint16_t restarts = 0;

void ReadTail() {
  const uint16_t psp = dos::PspSegment();
  const uint8_t length = dos::ReadByte({psp, dos::psp::kTailLength});
  bool leading = true;
  for (uint16_t i = 0; i < length; ++i) {
    const char c = char(dos::ReadByte({psp, uint16_t(dos::psp::kTailText + i)}));
    if (leading && c == ' ') continue;
    leading = false;
    tail.Append(c);
  }
}

// The tail after its first letter and the blanks behind it.
Text Argument() {
  uint16_t start = 1;
  while (start < tail.length && tail.data[start] == ' ') ++start;
  return start < tail.length ? Text(tail.data + start, uint16_t(tail.length - start)) : Text();
}

uint8_t ArgumentNumber() {
  const Text text = Argument();
  uint16_t value = 0;
  for (uint16_t i = 0; i < text.length && text[i] >= '0' && text[i] <= '9'; ++i)
    value = uint16_t(value * 10 + (text[i] - '0'));
  return uint8_t(value);
}

void FillWithDots() {
  SetColour(7, 1);
  ClearScreen();
  TextBuffer<80> dots;
  for (int i = 0; i < 80; ++i) dots.Append('.');
  for (int16_t row = 1; row <= 24; ++row) {
    MoveCursor(row, 1);
    PutText(dots.text());
  }
}

uint32_t Ticks() { return dos::BiosData(&dos::BiosDataArea::tick_count); }

void MeasureTune() {
  maker::PlayTune("MB");  // the calibration happens here
  const uint32_t start = Ticks();
  maker::PlayTune(Argument());
  TextBuffer<30> line;
  line.Append("ticks: ");
  maker::AppendDecimal(line, Ticks() - start);
  PutLine(line.text());
}

[[noreturn]] void RaiseAgainAndAgain() {
  if (__builtin_setjmp(maker::restart_point)) {
    maker::ShowErrorBox(kAnchorRow);
    maker::error_number = 0;
    ++restarts;
  }
  FillWithDots();
  MoveCursor(1, 1);
  TextBuffer<20> line;
  line.Append("restarts: ");
  maker::AppendDecimal(line, restarts);
  PutText(line.text());
  maker::RaiseError(ArgumentNumber());
}

}  // namespace

extern "C" void ProgramMain() {
  ReadTail();
  switch (tail.length ? tail.data[0] : 0) {
    case 'A': maker::SoundAlarm(); break;
    case 'F': maker::PlayFanfare(); break;
    case 'T': maker::PlayTune(Argument()); break;
    case 'M': MeasureTune(); break;
    case 'S':
      maker::SoundTone(36, 2);
      maker::SoundTone(37, 2);
      break;
    case 'E': RaiseAgainAndAgain();
    default: PutLine("A, F, T tune, M tune, S or E number"); break;
  }
}
