/*
 * Collects the report lines in memory, where Note adds them, until WriteReport puts them all into
 * the file at once. Notes made after that call do not reach the file.
 */
#include "tests/dosbox/pilot/report.h"

#include "dos/intcall.h"
#include "tests/dosbox/pilot/dos_services.h"

namespace pilot {
namespace {

console::TextBuffer<2048> report;

void AppendNumber(uint16_t value) {
  // Five digits suffice for 65535. They come out last first, 407 as 7, 0, 4, and are appended
  // backwards; the do loop makes 0 print as "0".
  char digits[5];
  int count = 0;
  do {
    digits[count++] = char('0' + value % 10);
    value = uint16_t(value / 10);
  } while (value);
  while (count) report.Append(digits[--count]);
}

void StartLine(console::Text word, uint16_t first) {
  report.Append(word);
  report.Append(' ');
  AppendNumber(first);
}

void EndLine() {
  report.Append('\r');
  report.Append('\n');
}

}  // namespace

void Note(console::Text word, uint16_t first) {
  StartLine(word, first);
  EndLine();
}

void Note(console::Text word, uint16_t first, uint16_t second) {
  StartLine(word, first);
  report.Append(' ');
  AppendNumber(second);
  EndLine();
}

uint16_t WriteReport() {
  dos::Handle handle;
  if (uint16_t e = dos::Create("PILOT.LOG", 0, handle)) return e;
  const uint16_t e = WriteFile(handle, {dos::OwnSegment(), uint16_t(reinterpret_cast<uintptr_t>(report.c_str()))}, report.length);
  dos::Close(handle);
  return e;
}

}  // namespace pilot
