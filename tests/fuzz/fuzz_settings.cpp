/*
 * Turns the environment into a seed and scaled case counts, and derives each case's generator from
 * the seed, the stream's name and the index alone. One case can therefore be replayed without
 * running those before it.
 */
#include "tests/fuzz/fuzz_settings.h"

#include <cstdlib>
#include <string_view>

namespace fuzz {
namespace {

// Reads a whole decimal number from the environment.
bool Number(const char* name, uint64_t& value) {
  const char* text = std::getenv(name);
  if (!text || !*text) return false;
  char* end = nullptr;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  // Trailing characters reject the whole value: "12x" leaves the caller's default in place.
  if (*end) return false;
  value = parsed;
  return true;
}

}  // namespace

uint64_t Seed() {
  uint64_t seed = 1;
  Number("FUZZ_SEED", seed);
  return seed;
}

int Cases(int ci_cases) {
  uint64_t cases = uint64_t(kCiCases);
  Number("FUZZ_CASES", cases);
  // Multiplying before dividing keeps small counts from vanishing: 400 with FUZZ_CASES=700 gives
  // 280000 / 1400 = 200.
  const uint64_t scaled = uint64_t(ci_cases) * cases / uint64_t(kCiCases);
  return int(scaled ? scaled : 1);
}

uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Random Random::ForCase(std::string_view stream, uint64_t index) {
  // FNV-1a of the stream's name keeps the streams of one seed apart.
  uint64_t name = 0xCBF29CE484222325ull;
  for (const char c : stream) name = (name ^ uint8_t(c)) * 0x100000001B3ull;
  return Random(Random(Seed() ^ name).Next() ^ (index * 0xD1B54A32D192ED03ull));
}

}  // namespace fuzz
