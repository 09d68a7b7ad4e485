// What both benchmarks need: the bytes of a built DOS program and a fresh
// emulated PC whose drive C: is an empty scratch folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "emu/pc.h"

namespace bench_support {

// The bytes of a file in the DOS program folder, e.g. ProgramBytes("PAGINOR.COM").
// Throws std::runtime_error when it is missing.
std::string ProgramBytes(std::string_view name);

// Settings for a PC on an emptied scratch folder of that name in the
// system's temporary folder.
emu::Settings FreshSandbox(std::string_view name);

}  // namespace bench_support
