// The text payload behind the stub in the program's own file: opened for
// reading only, positioned at its first byte, then read line by line.
#pragma once

#include "viewer/line_reader.h"
#include "viewer/program_path.h"

namespace viewer {

// Opens the program's file and moves to the payload.  Nothing is reported:
// a file that cannot be opened simply yields an empty text.
void OpenPayload(const ProgramPath& path);

// The next line of the payload (see line_reader.h); an empty last line when
// the file could not be opened.
Line ReadTextLine();

}  // namespace viewer
