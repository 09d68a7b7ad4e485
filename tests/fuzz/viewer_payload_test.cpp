// Payload fuzzing of the viewer: generated payloads, each paged to the end
// on the emulated PC with a key at every more prompt, must give exactly the
// teletype log that pager_model.h predicts, end within their budget and
// exit with code 0.  A failing payload is shrunk and saved in the replay
// folder, whose cases run again on every run.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fuzz/case_files.h"
#include "tests/fuzz/figures.h"
#include "tests/fuzz/payload_generator.h"
#include "tests/fuzz/viewer_check.h"

namespace fuzz {
namespace {

// Cases are spread over shards so that ctest runs them side by side.
constexpr int kShards = 4;
// A shard stops after this many failures: shrinking each one costs runs.
constexpr int kFailuresReported = 2;

struct Plan {
  PayloadKind kind;
  int ci_cases;  // over all shards
};

constexpr Plan kPlans[] = {
    {PayloadKind::Mixed, 2000},    {PayloadKind::RandomBytes, 600}, {PayloadKind::DenseEnds, 300},
    {PayloadKind::LongLines, 90}, {PayloadKind::Megabytes, 4},
};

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

class ViewerPayloads : public testing::TestWithParam<std::tuple<Plan, int>> {};

TEST_P(ViewerPayloads, ShowExactlyTheTextBeforeTheFirstCtrlZ) {
  const auto [plan, shard] = GetParam();
  const std::string_view kind = NameOf(plan.kind);
  int failures = 0;
  for (int index = shard; index < Cases(plan.ci_cases) && failures < kFailuresReported; index += kShards) {
    Random random = Random::ForCase(kind, uint64_t(index));
    const Display display = RandomDisplay(random);
    const std::string payload = MakePayload(plan.kind, random);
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

std::string PlanName(const testing::TestParamInfo<std::tuple<Plan, int>>& info) {
  std::string name(NameOf(std::get<0>(info.param).kind));
  for (char& c : name)
    if (c == '-') c = '_';
  return name + "_" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Generated, ViewerPayloads,
                         testing::Combine(testing::ValuesIn(kPlans), testing::Range(0, kShards)), PlanName);

// Every case that once failed, shown again.
TEST(ViewerReplay, SavedCasesShowExactly) {
  for (const SavedCase& saved : LoadCases(ReplayFolder())) {
    CountCase();
    const testing::AssertionResult result = PageAndCheck(saved.payload, saved.display, saved.key_seed);
    EXPECT_TRUE(result) << saved.file;
    if (result) CountBytes(ShownBytes(saved.payload));
  }
}

}  // namespace
}  // namespace fuzz
