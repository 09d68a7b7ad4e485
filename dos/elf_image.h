// Reads the program image and its layout symbols from the linker's ELF output.
#pragma once

#include <string>

#include "dos/mz_header.h"

namespace dos {

// Throws std::runtime_error with a readable reason when the file is not a
// 32-bit ELF file laid out by tiny.ld.
ProgramLayout ReadElfProgram(const std::string& path);

}  // namespace dos
