/*
 * Keeps one running tally per test suite and prints them all when gtest tears down its global
 * environments. A counting call finds its tally through the test running at that moment, so the
 * suites pass nothing in.
 */
#include "tests/fuzz/figures.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

namespace fuzz {
namespace {

struct Tally {
  uint64_t cases = 0, faults = 0, bytes = 0;
};

// A local static is built on first use, whatever the order of global initialisation.
std::map<std::string, Tally>& Tallies() {
  static std::map<std::string, Tally> tallies;
  return tallies;
}

Tally& Current() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // gtest has no current test during, say, a suite's shared set-up.
  return Tallies()[test ? test->test_suite_name() : "outside a test"];
}

class PrintFigures : public testing::Environment {
 public:
  void TearDown() override {
    for (const auto& [suite, tally] : Tallies())
      std::cout << "fuzz figures: " << suite << ": " << tally.cases << " cases run, " << tally.faults
                << " faults injected, " << tally.bytes << " bytes checked\n";
  }
};

// Registered before main runs; gtest owns it afterwards.
[[maybe_unused]] testing::Environment* const kPrinter = testing::AddGlobalTestEnvironment(new PrintFigures);

}  // namespace

void CountCase() { ++Current().cases; }
void CountFault() { ++Current().faults; }
void CountBytes(uint64_t bytes) { Current().bytes += bytes; }

}  // namespace fuzz
