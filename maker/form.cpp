/*
 * Draws the form by handing PaintForm a painter that forwards each piece to the console.
 */
#include "maker/form.h"

#include "console/console.h"
#include "maker/form_table.h"

namespace maker {
namespace {

struct ScreenPainter {
  // These refer to the caller's variables, so Field stores the position directly in them while the
  // cursor still stands behind the name label.
  int16_t& field_row;
  int16_t& field_column;

  void Colours(int16_t foreground, int16_t background) { console::SetColour(foreground, background); }
  void Text(console::Text text) { console::PutText(text); }
  void Field() {
    field_row = console::CursorRow();
    field_column = console::CursorColumn();
  }
};

}  // namespace

void DrawEntryForm(int16_t& field_row, int16_t& field_column) {
  console::SetColour(15, 1);
  console::ClearScreen();
  console::MoveCursor(form::kFirstRow, 1);
  ScreenPainter painter{field_row, field_column};
  form::PaintForm(painter);
}

}  // namespace maker
