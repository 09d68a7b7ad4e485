// When the viewer shows its help box instead of a text: started under a
// path that holds its own name (in any case), or with "/?" anywhere in the
// command tail.
#pragma once

#include "viewer/program_path.h"

namespace viewer {

bool HelpRequested(const ProgramPath& path);

}  // namespace viewer
