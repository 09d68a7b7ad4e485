// Loads an MZ program as DOS does for 4B00h: environment block, memory
// block sized by the header's allocation fields, PSP, load image and
// relocations, and the registers the program starts with.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "emu/arena.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/settings.h"

namespace emu {

struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct LoadRequest {
  std::vector<uint8_t> file;  // the whole executable file
  std::string program_path;   // stored behind the environment, "C:\DIR\PROG.EXE"
  std::string tail;           // command tail, without count byte and CR
};

struct LoadedProgram {
  uint16_t psp = 0, environment = 0;
  uint32_t image_bytes = 0;  // what the header's size fields let DOS load
  Registers registers;       // at the program's first instruction
};

LoadedProgram load_program(Memory& memory, Arena& arena, const Settings& settings,
                           const LoadRequest& request);

// The default FCBs and the command tail of a PSP (also used by the loader).
void write_psp(Memory& memory, uint16_t psp, uint16_t memory_top, uint16_t environment,
               const std::string& tail);

bool drive_exists(uint8_t drive);  // 1 = A:; only C: exists

}  // namespace emu
