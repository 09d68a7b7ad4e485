#include "viewer/help_request.h"

#include "dos/intcall.h"
#include "dos/psp.h"
#include "viewer/far_bytes.h"
#include "viewer/name_search.h"

namespace viewer {

bool HelpRequested(const ProgramPath& path) {
  if (ContainsUpperCased(FarBytes{path.start}, path.length, kOwnName)) return true;
  // The tail lies in the program segment prefix, at the start of our own
  // segment.  The switch holds no letters, so upper-casing the tail cannot
  // change the answer, and blanks before it do not matter to a search.
  const dos::FarPointer tail{dos::OwnSegment(), dos::psp::kTailText};
  const uint16_t tail_length = dos::ReadByte({tail.segment, dos::psp::kTailLength});
  return ContainsUpperCased(FarBytes{tail}, tail_length, kHelpSwitch);
}

}  // namespace viewer
