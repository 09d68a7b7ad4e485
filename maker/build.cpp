#include "maker/build.h"

#include "console/console.h"
#include "dos/files.h"
#include "dos/process.h"
#include "maker/blanks.h"
#include "maker/centring.h"
#include "maker/entry_rules.h"
#include "maker/errors.h"
#include "maker/file_exists.h"
#include "maker/file_name.h"
#include "maker/paths.h"
#include "maker/result_line.h"
#include "maker/run_command.h"
#include "maker/sound.h"

namespace maker {
namespace {

constexpr uint16_t kFileNotFound = 2;  // the DOS error code
constexpr uint16_t kWipedCells = 240;  // three rows from the anchor

// Opens the file for reading only (it is neither created nor changed) and
// gives its length.  A missing file raises `missing`, any other refusal the
// DOS error as the maker numbers it.  The file is closed before any raise.
int32_t FileLength(const char* path, uint8_t missing) {
  dos::Handle handle;
  const uint16_t opened = dos::Open(path, dos::access::Read, handle);
  if (opened == kFileNotFound) RaiseError(missing);
  if (opened) RaiseError(MapDosError(opened));
  uint32_t end = 0, start = 0;
  uint16_t code = dos::Seek(handle, dos::seek::FromEnd, 0, end);
  if (!code) code = dos::Seek(handle, dos::seek::FromStart, 0, start);
  const uint16_t closed = dos::Close(handle);
  if (code || closed) RaiseError(MapDosError(code ? code : closed));
  return int32_t(end);
}

void Report(const Session& session, console::Text executable_path, int32_t length) {
  const ResultLine line = MakeResultLine(executable_path, length);
  console::SetColour(11, 0);
  PutCentred(int16_t(session.anchor_row + 2), line.text());
  PutCentred(int16_t(session.anchor_row + 4), "Press A Key to EXIT the Program...");
}

}  // namespace

void BuildExecutable(const Session& session, console::Text base_name, console::Text extension) {
  console::HideCursor();
  console::TextBuffer<kNameCells + kExtensionCells + 1> name;
  name.Append(base_name);
  name.Append(extension);
  if (!IsValidFileName(name.text())) RaiseError(error::BadFileName);
  // The executable's name must pass as well: a base name that trims to
  // nothing, with an extension such as "A.B", would otherwise make "\.EXE".
  name.Clear();
  name.Append(base_name);
  name.Append(".EXE");
  if (!IsValidFileName(name.text())) RaiseError(error::BadFileName);
  // The directory goes into the copy command too.
  if (!IsSafeInCommand(session.working_directory.text())) RaiseError(error::UnsafeDirectory);

  // Paths and command are refused before anything runs when DOS could not
  // take them whole.
  static BuildPaths paths;  // kept out of the small stack
  if (!MakeBuildPaths(session.drive_prefix.text(), session.working_directory.text(), base_name, extension, paths))
    RaiseError(error::PathTooLong);
  const Search executable = LookFor(paths.executable.c_str());
  if (executable.found) RaiseError(error::ExecutableExists);
  // A search that could not tell (a drive not ready, say) is no "absent":
  // going on could let the copy overwrite a NAME.EXE that is there.
  if (executable.failure) RaiseError(MapDosError(executable.failure));

  const int32_t text_length = FileLength(paths.text.c_str(), error::EmptyTextFile);
  if (text_length == 0) RaiseError(error::EmptyTextFile);

  console::MoveCursor(session.anchor_row, session.anchor_column);
  console::SetColour(1, 1);  // what the command interpreter writes stays invisible
  // kStubName comes from a literal, so it is NUL-ended as DOS wants it.
  if (!FileExists(kStubName.data)) RaiseError(error::StubMissing);
  const int32_t stub_length = FileLength(kStubName.data, error::StubMissing);

  RunCommand(paths.copy.text());
  console::MoveCursor(session.anchor_row, session.anchor_column);
  PutBlanks(kWipedCells);

  // The copy is judged by its result alone: exactly the stub and the text.
  const int32_t executable_length = FileLength(paths.executable.c_str(), error::BadLength);
  if (executable_length != stub_length + text_length) RaiseError(error::BadLength);

  Report(session, paths.executable.text(), executable_length);
  console::SetColour(7, 0);
  console::ShowCursor();
  PlayFanfare();
  console::WaitKey();
  dos::Exit(0);
}

}  // namespace maker
