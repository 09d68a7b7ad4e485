/*
 * Builds the directory line and a build's strings by appending pieces to fixed-size buffers. An
 * append that does not fit shows up in the buffer's overflow flag, which is looked at once, after
 * everything has been put together.
 */
#include "maker/paths.h"

namespace maker {
namespace {

// The working directory with a "\" at its end; "\" alone when it is empty.
template <uint16_t Capacity>
void AppendDirectoryPart(console::TextBuffer<Capacity>& to, console::Text working_directory) {
  to.Append(working_directory);
  // The root "\" already ends in a backslash and stays as it is, while "\WORK" becomes "\WORK\".
  if (working_directory.length == 0 || working_directory[working_directory.length - 1] != '\\') to.Append('\\');
}

void MakePath(Path& path, console::Text drive_prefix, console::Text working_directory, console::Text base_name,
              console::Text extension) {
  path.Clear();
  path.Append(drive_prefix);
  AppendDirectoryPart(path, working_directory);
  path.Append(base_name);
  path.Append(extension);
}

}  // namespace

DirectoryLine MakeDirectoryLine(console::Text drive_prefix, console::Text working_directory) {
  DirectoryLine line;
  line.Append(kDirectoryLabel);
  line.Append(drive_prefix);
  line.Append(working_directory);
  return line;
}

bool MakeBuildPaths(console::Text drive_prefix, console::Text working_directory, console::Text base_name,
                    console::Text extension, BuildPaths& paths) {
  MakePath(paths.text, drive_prefix, working_directory, base_name, extension);
  MakePath(paths.executable, drive_prefix, working_directory, base_name, ".EXE");
  paths.copy.Clear();
  // /B joins the files byte for byte; a text-mode join would stop at the first Ctrl-Z byte.
  paths.copy.Append("COPY /B ");
  paths.copy.Append(kStubName);
  paths.copy.Append('+');
  paths.copy.Append(paths.text.text());
  paths.copy.Append(' ');
  paths.copy.Append(paths.executable.text());
  // The command needs its own check: its fixed parts take 22 of 122 characters, so two paths of 64
  // each fit their buffers but not the command.
  return !paths.text.overflow && !paths.executable.overflow && !paths.copy.overflow;
}

}  // namespace maker
