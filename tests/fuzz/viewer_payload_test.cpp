// Payload fuzzing of the viewer: generated payloads, each paged to the end
// on the emulated PC with a key at every more prompt, must give exactly the
// teletype log that pager_model.h predicts, end within their budget and
// exit with code 0.  A failing payload is shrunk and saved in the replay
// folder, whose cases run again on every run.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/fuzz/case_files.h"
#include "tests/fuzz/figures.h"
#include "tests/fuzz/payload_generator.h"
#include "tests/fuzz/viewer_check.h"

namespace fuzz {
namespace {

// A shard stops after this many failures: shrinking each one costs runs.
constexpr int kFailuresReported = 2;

// The cases of a kind are spread over shards, each a test of its own, so
// that ctest runs them side by side.
struct Plan {
  PayloadKind kind;
  int ci_cases;  // over all shards
  int shards;
};

// kCiCases payloads in all, some two and a half minutes of one core, spread
// so that two cores finish together: the emulated PC shows some 20 KB of
// text a second.
constexpr Plan kPlans[] = {
    {PayloadKind::Mixed, 1000, 2},   {PayloadKind::RandomBytes, 381, 1}, {PayloadKind::DenseEnds, 12, 1},
    {PayloadKind::LongLines, 6, 1},  {PayloadKind::Megabytes, 1, 1},
};
static_assert([] {
  int sum = 0;
  for (const Plan& plan : kPlans) sum += plan.ci_cases;
  return sum == kCiCases;
}());

struct Shard {
  Plan plan;
  int shard;
};

void PrintTo(const Shard& shard, std::ostream* out) { *out << NameOf(shard.plan.kind) << " shard " << shard.shard; }

std::vector<Shard> Shards() {
  std::vector<Shard> shards;
  for (const Plan& plan : kPlans)
    for (int shard = 0; shard < plan.shards; ++shard) shards.push_back({plan, shard});
  return shards;
}

// Mostly the common 25-row colour screen; the others now and then.
Display RandomDisplay(Random& random) {
  switch (random.Below(8)) {
    case 0: return {.rows = 43};
    case 1: return {.rows = 50};
    case 2: return {.rows = 25, .colour = false, .ega = false};
    case 3: return {.rows = 25, .colour = true, .ega = false};
    default: return {};
  }
}

uint64_t ShownBytes(std::string_view payload) { return TextOf(payload).size(); }

class FuzzViewerPayloads : public testing::TestWithParam<Shard> {};

TEST_P(FuzzViewerPayloads, ShowExactlyTheTextBeforeTheFirstCtrlZ) {
  const auto [plan, shard] = GetParam();
  const std::string_view kind = NameOf(plan.kind);
  int failures = 0;
  for (int index = shard; index < Cases(plan.ci_cases) && failures < kFailuresReported; index += plan.shards) {
    Random random = Random::ForCase(kind, uint64_t(index));
    const Display display = RandomDisplay(random);
    const std::string payload = MakePayload(plan.kind, random, uint64_t(index));
    const uint64_t key_seed = random.Next();
    CountCase();
    const testing::AssertionResult result = PageAndCheck(payload, display, key_seed);
    if (result) {
      CountBytes(ShownBytes(payload));
      continue;
    }
    ++failures;
    SavedCase saved;
    saved.display = display;
    saved.key_seed = key_seed;
    saved.payload = ShrinkFailingPayload(payload, display, key_seed);
    std::ostringstream stem;
    stem << kind << "-seed" << Seed() << "-" << index;
    const auto file = SaveCase(ReplayFolder(), stem.str(), saved);
    ADD_FAILURE() << kind << " payload " << index << " of FUZZ_SEED=" << Seed() << " (" << payload.size()
                  << " bytes, " << display.screen().rows << " rows" << (display.colour ? "" : ", monochrome")
                  << "): " << result.message() << "\n  shrunk to " << saved.payload.size() << " bytes in " << file;
  }
}

std::string ShardName(const testing::TestParamInfo<Shard>& info) {
  std::string name(NameOf(info.param.plan.kind));
  for (char& c : name)
    if (c == '-') c = '_';
  return name + "_" + std::to_string(info.param.shard);
}

INSTANTIATE_TEST_SUITE_P(Generated, FuzzViewerPayloads, testing::ValuesIn(Shards()), ShardName);

// Every case that once failed, shown again.
TEST(FuzzViewerReplay, SavedCasesShowExactly) {
  for (const SavedCase& saved : LoadCases(ReplayFolder())) {
    CountCase();
    const testing::AssertionResult result = PageAndCheck(saved.payload, saved.display, saved.key_seed);
    EXPECT_TRUE(result) << saved.file;
    if (result) CountBytes(ShownBytes(saved.payload));
  }
}

}  // namespace
}  // namespace fuzz
