// Runs a pilot script on the emulated PC instead of DOSBox: the same keys
// at the same marks, so that the two screens can be compared.  Each program
// of the script starts on the screen the previous one left, as in DOSBox.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "emu/pc.h"
#include "tests/dosbox/host_script.h"
#include "tests/dosbox/snapshot.h"

namespace acceptance {

struct PcRun {
  std::vector<Snapshot> snapshots;     // at the same marks as the pilot's
  std::vector<std::string> complaints;  // steps that did not come true, faults
  std::vector<int> exit_codes;          // one per program, -1 when it did not end
};

// Drive C: is `folder`; `settings` gives everything else (its sandbox is
// replaced).  Every step has an instruction budget, so nothing hangs.
PcRun RunOnPc(const std::filesystem::path& folder, const HostScript& script, emu::Settings settings = {});

}  // namespace acceptance
