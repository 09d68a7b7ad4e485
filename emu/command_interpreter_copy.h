// The COPY command of the command interpreter.
#pragma once

#include <string>
#include <string_view>

#include "emu/dos_disk.h"

namespace emu {

// Runs "COPY <arguments>" on the disk; returns what COMMAND.COM prints.
std::string run_copy(std::string_view arguments, DosDisk& disk);

}  // namespace emu
