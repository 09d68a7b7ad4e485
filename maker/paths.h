// The strings the maker builds from the current drive and directory: the
// directory line of the form, the two paths of a build and the copy command
// that joins the stub and the text.  Plain C++, shared with the host tests.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

constexpr console::Text kStubName = "PAGINOR.COM";
constexpr console::Text kDirectoryLabel = "Directory ■ ";

// DOS answers the current directory in at most 64 bytes with its NUL; with
// the leading "\" the working directory has at most 64 characters.
using DriveName = console::TextBuffer<2>;
using WorkingDirectory = console::TextBuffer<64>;
using DirectoryLine = console::TextBuffer<kDirectoryLabel.length + 2 + 64>;

// The longest path FileExists takes.
constexpr uint16_t kLongestPath = 64;
// A command tail holds 126 bytes behind its count byte (the carriage return
// comes after them); " /C " goes in front of the command.
constexpr console::Text kTailLead = " /C ";
constexpr uint16_t kLongestTail = 126;
constexpr uint16_t kLongestCommand = kLongestTail - kTailLead.length;

using Path = console::TextBuffer<kLongestPath>;
using Command = console::TextBuffer<kLongestCommand>;

DirectoryLine MakeDirectoryLine(console::Text drive_prefix, console::Text working_directory);

struct BuildPaths {
  Path text;        // drive + directory + base name + extension
  Path executable;  // drive + directory + base name + ".EXE"
  Command copy;     // "COPY /B PAGINOR.COM+" text " " executable
};

// Fills the paths and the command; false when one of them does not fit
// its limit (the buffers then hold a cut string that must not be used).
bool MakeBuildPaths(console::Text drive_prefix, console::Text working_directory, console::Text base_name,
                    console::Text extension, BuildPaths& paths);

}  // namespace maker
