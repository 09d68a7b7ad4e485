#include "viewer/program_path.h"

#include "dos/intcall.h"
#include "dos/psp.h"
#include "viewer/environment_search.h"
#include "viewer/far_bytes.h"

namespace viewer {
namespace {

// How far the environment reaches, from the memory control block in the
// paragraph before it.
uint16_t EnvironmentSize(uint16_t segment) {
  const dos::FarPointer control_block{uint16_t(segment - 1), 0};
  return EnvironmentBound(dos::ReadByte(control_block), dos::ReadWord(control_block + 3));
}

}  // namespace

ProgramPath FindProgramPath() {
  // Our one segment starts with the program segment prefix.
  const uint16_t environment = dos::ReadWord({dos::OwnSegment(), dos::psp::kEnvironment});
  const PathPlace place = LocateProgramPath(FarBytes{{environment, 0}}, EnvironmentSize(environment));
  return {{environment, place.offset}, place.length};
}

}  // namespace viewer
