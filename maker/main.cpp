// SPLICARD.COM, the maker: asks for a text file in the current directory
// and has the command interpreter join PAGINOR.COM and the text into a
// program that shows the text.
#include "console/console.h"
#include "maker/build.h"
#include "maker/centring.h"
#include "maker/directory.h"
#include "maker/error_box.h"
#include "maker/errors.h"
#include "maker/form.h"
#include "maker/memory.h"
#include "maker/name_entry.h"
#include "maker/session.h"

namespace maker {
namespace {

// Global, because the error handler needs the anchor after a jump back.
Session session;

// Everything from the restart point on: the form drawn afresh, the
// directory line, the two entries and the build.
[[noreturn]] void RunFromRestartPoint() {
  console::HideCursor();
  DrawEntryForm(session.field_row, session.field_column);
  session.anchor_row = console::CursorRow();
  session.anchor_column = console::CursorColumn();
  session.drive_prefix = CurrentDrivePrefix();
  session.working_directory = ReadWorkingDirectory(session.drive_prefix);
  const DirectoryLine line = MakeDirectoryLine(session.drive_prefix.text(), session.working_directory.text());
  console::SetColour(11, 0);
  PutCentred(int16_t(session.anchor_row - 11), line.text());
  console::SetColour(7, 0);

  BaseName base_name;
  Extension extension;
  ReadNameAndExtension(session.field_row, session.field_column, base_name, extension);
  BuildExecutable(session, base_name.text(), extension.text());
}

}  // namespace
}  // namespace maker

extern "C" void ProgramMain() {
  // The error handler is armed first; every raised error lands here, shows
  // its box and, unless the user leaves, starts over at the restart point.
  if (__builtin_setjmp(maker::restart_point)) {
    maker::ShowErrorBox(maker::session.anchor_row);
    maker::error_number = 0;
  } else {
    maker::HandBackMemory();
  }
  maker::RunFromRestartPoint();
}
