// Everything a program could change on drive C:: every file and folder of
// the sandbox with its bytes and its DOS attributes, so that a test can
// compare the drive before and after a run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "emu/pc.h"

namespace fuzz {

struct Entry {
  bool folder = false;
  std::string bytes;
  uint8_t attributes = 0;
  bool operator==(const Entry&) const = default;
};

// Keyed by the host path relative to the sandbox, '/' separated.
using Snapshot = std::map<std::string, Entry>;

Snapshot TakeSnapshot(emu::PC& pc);

// The differences in words ("" when there are none).
std::string Differences(const Snapshot& before, const Snapshot& after);

}  // namespace fuzz
