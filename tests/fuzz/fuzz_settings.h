// The settings every fuzz suite shares: where the generated cases start and
// how many there are, both taken from the environment so that a longer or a
// different run is one command away:
//
//   FUZZ_SEED=7 FUZZ_CASES=14000 ctest --test-dir build -R Fuzz -j8
//
// and a small random number generator whose output is the same on every
// machine (the standard distributions are not), so that a seed names the
// same cases everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace fuzz {

// FUZZ_SEED, or 1 when it is not set.
uint64_t Seed();
// FUZZ_CASES is the number of generated viewer payloads, kCiCases when it
// is not set; every other kind of case grows with it: a suite that runs
// `ci_cases` in CI runs ci_cases x FUZZ_CASES / kCiCases (at least one).
constexpr int kCiCases = 1400;
int Cases(int ci_cases);

// splitmix64: tiny, fast and fully defined.
class Random {
 public:
  explicit Random(uint64_t seed) : seed_(seed), state_(seed) {}
  // A generator for case `index` of the stream `stream` under the run's seed.
  static Random ForCase(std::string_view stream, uint64_t index);

  uint64_t Next();
  // 0 .. bound-1 (bound > 0).
  uint64_t Below(uint64_t bound) { return Next() % bound; }
  // low .. high, both included.
  int64_t Between(int64_t low, int64_t high) { return low + int64_t(Below(uint64_t(high - low + 1))); }
  // True once in `n` times on average.
  bool OneIn(uint64_t n) { return Below(n) == 0; }
  uint8_t Byte() { return uint8_t(Next()); }
  uint64_t seed() const { return seed_; }

 private:
  uint64_t seed_, state_;
};

}  // namespace fuzz
