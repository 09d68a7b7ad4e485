// The figures each fuzz suite prints when its run ends: cases run, faults
// injected and bytes checked, one line per test suite on stdout, e.g.
//
//   fuzz figures: FuzzViewerPayloads: 750 cases run, 0 faults injected, 1204533 bytes checked
//
// Count from inside a test; the line names the test's suite.
#pragma once

#include <cstdint>

namespace fuzz {

void CountCase();
void CountFault();
void CountBytes(uint64_t bytes);

}  // namespace fuzz
