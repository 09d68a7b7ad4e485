// The check every viewer run must pass, and what is done with a payload
// that fails it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/fuzz/viewer_run.h"

namespace fuzz {

// The run ended by itself within its budget with exit code 0, the display
// restored (border 0, cursor shown), and the teletype log is exactly the
// one pager_model.h predicts for `payload`.
testing::AssertionResult ShowsExactly(std::string_view payload, const Display& display, const ViewerOutcome& run);

// As ShowsExactly, for a run whose text ended early (its file failed or
// went away): the log is exactly what some start of the payload gives, at
// least `at_least` bytes of it.  `length` receives that start's length.
testing::AssertionResult ShowsTheStartOf(std::string_view payload, const Display& display, const ViewerOutcome& run,
                                         size_t at_least = 0, size_t* length = nullptr);

// A payload that fails, made as small as a bounded number of further runs
// allows, still failing.
std::string ShrinkFailingPayload(std::string payload, const Display& display, uint64_t key_seed);

// Runs the payload from scratch and checks it.
testing::AssertionResult PageAndCheck(std::string_view payload, const Display& display, uint64_t key_seed);

}  // namespace fuzz
