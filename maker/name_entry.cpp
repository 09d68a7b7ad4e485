/*
 * Reads the two entry fields, looping on each until its rule takes the entry. Both reads share one
 * line input, so the name is normalised and stored before the extension is read.
 */
#include "maker/name_entry.h"

#include "console/console.h"
#include "maker/blanks.h"
#include "maker/sound.h"

namespace maker {
namespace {

// One field: reads entries at (row, column) until `accept` takes one.
console::Text ReadAccepted(int16_t row, int16_t column, bool (*accept)(console::Text), console::LineInput& input) {
  for (;;) {
    console::ShowCursor();
    console::MoveCursor(row, column);
    const console::Text entry = console::ReadLine(input);
    if (accept(entry)) return entry;
    console::HideCursor();
    SoundAlarm();
    console::MoveCursor(row, column);
    // Only as many cells as were typed are wiped, starting from the field's first column, so the
    // cursor must be moved back first.
    PutBlanks(entry.length);
    console::PutLine("");
  }
}

}  // namespace

void ReadNameAndExtension(int16_t field_row, int16_t field_column, BaseName& base_name, Extension& extension) {
  console::LineInput input;
  base_name = NormaliseName(ReadAccepted(field_row, field_column, AcceptName, input));
  extension = NormaliseExtension(ReadAccepted(int16_t(field_row + 3), int16_t(field_column + 1), AcceptExtension, input));
}

}  // namespace maker
