// CONSOLE.COM: a test driver that puts one console operation through its
// paces, chosen by the first letter of the command tail, so the tests can
// read the result off the emulated screen.
#include "console/console.h"
#include "dos/far_memory.h"
#include "dos/process.h"
#include "dos/psp.h"

using namespace console;

namespace {

// Writes a signed number in decimal at the cursor.
void PutNumber(int32_t value) {
  char digits[12];
  int n = 0;
  const bool negative = value < 0;
  uint32_t magnitude = negative ? uint32_t(-value) : uint32_t(value);
  do {
    digits[n++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (negative) PutText("-");
  while (n) PutText(Text(&digits[--n], 1));
}

char Scenario() {
  const dos::FarPointer tail{dos::PspSegment(), dos::psp::kTailText};
  for (uint16_t i = 0; i < 8; ++i) {
    const char c = char(dos::ReadByte(tail + i));
    if (c != ' ') return c;
  }
  return 0;
}

void Wrap() {
  SetColour(14, 1);
  MoveCursor(3, 75);
  PutText("ABCDEFGHIJ");
}

void Scroll() {
  SetColour(7, 0);
  ClearScreen();
  MoveCursor(1, 1);
  PutText("top");
  SetColour(2, 3);
  MoveCursor(BiosRows(), 1);
  PutText("bottom");
  SetColour(15, 4);
  MoveCursor(BiosRows(), 78);
  PutText("XYZ");  // the Z fills column 80: the screen scrolls
}

void ControlCodes() {
  SetColour(7, 0);
  ClearScreen();
  SetColour(14, 1);
  MoveCursor(5, 1);
  PutText("A\aB\bC\nD\rE\x01" "F");
}

void Clear() {
  SetColour(7, 1);
  ClearScreen();
  PutText("cleared");
}

// Polls until a key comes.
Key NextKey(Key (*poll)()) {
  for (;;)
    if (const Key key = poll()) return key;
}

void KeyCodes() {
  MoveCursor(2, 1);
  PutNumber(WaitKey());
  PutText(" ");
  PutNumber(NextKey(PollKey));
  PutText(" ");
  PutNumber(NextKey(PollConsoleKey));
}

void Line() {
  SetColour(7, 0);
  ClearScreen();
  MoveCursor(10, 5);
  LineInput input;
  const Text text = ReadLine(input);
  const int16_t row = CursorRow(), column = CursorColumn();
  MoveCursor(12, 1);
  PutNumber(row);
  PutText(",");
  PutNumber(column);
  PutText(" [");
  PutText(text);
  PutText("]");
}

void Pause() {
  PauseTicks(-5);
  PutText("paused");
}

void Cursor() {
  HideCursor();
  PutText("hidden");
  WaitKey();
  ShowCursor();
  PutText(" shown");
}

}  // namespace

extern "C" void ProgramMain() {
  switch (Scenario()) {
    case 'w': Wrap(); break;
    case 's': Scroll(); break;
    case 'c': ControlCodes(); break;
    case 'e': Clear(); break;
    case 'k': KeyCodes(); break;
    case 'l': Line(); break;
    case 'p': Pause(); break;
    case 'h': Cursor(); break;
    default: PutText("usage: CONSOLE w|s|c|e|k|l|p|h");
  }
}
