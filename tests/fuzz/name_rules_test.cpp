// Name fuzzing of the maker on the host: IsValidFileName, with its refusal
// of command-interpreter characters, must agree with name_rules.h on every
// generated name, and the entry rules with their normalisation likewise.
#include <gtest/gtest.h>

#include <string>

#include "maker/entry_rules.h"
#include "maker/file_name.h"
#include "tests/fuzz/escaped.h"
#include "tests/fuzz/figures.h"
#include "tests/fuzz/name_generator.h"
#include "tests/fuzz/name_rules.h"

namespace fuzz {
namespace {

console::Text AsText(const std::string& s) { return console::Text(s.data(), uint16_t(s.size())); }

template <uint16_t N>
std::string AsString(const console::TextBuffer<N>& buffer) {
  return std::string(buffer.data, buffer.length);
}

// Stops a run of disagreements from flooding the output.
constexpr int kReported = 10;

TEST(FuzzNameRules, IsValidFileNameFollowsTheRules) {
  int disagreements = 0, allowed = 0;
  const int cases = Cases(200'000);
  for (int index = 0; index < cases && disagreements < kReported; ++index) {
    Random random = Random::ForCase("file-names", uint64_t(index));
    const std::string name = MakeFileName(random);
    const bool expected = IsFileNameAllowed(name);
    allowed += expected;
    CountCase();
    CountBytes(name.size());
    if (maker::IsValidFileName(AsText(name)) == expected) continue;
    ++disagreements;
    ADD_FAILURE() << Quoted(name) << " (name " << index << " of FUZZ_SEED=" << Seed() << ") should be "
                  << (expected ? "valid" : "refused");
  }
  // A generator that gave only one kind of name would prove nothing.
  EXPECT_GT(allowed, cases / 10);
  EXPECT_LT(allowed, cases - cases / 10);
}

TEST(FuzzNameRules, EntriesBecomeTheBaseNameAndExtensionTheRulesSay) {
  int disagreements = 0;
  for (int index = 0; index < Cases(50'000) && disagreements < kReported; ++index) {
    Random random = Random::ForCase("entries", uint64_t(index));
    // Entries of any length and bytes, so that refusals are met as well.
    const std::string name = MakeFileName(random).substr(0, size_t(random.Between(0, 10)));
    const std::string extension = MakeFileName(random).substr(0, size_t(random.Between(0, 5)));
    CountCase();
    CountBytes(name.size() + extension.size());
    const auto base = BaseNameOf(name);
    const auto ext = ExtensionOf(extension);
    const bool same = maker::AcceptName(AsText(name)) == base.has_value() &&
                      maker::AcceptExtension(AsText(extension)) == ext.has_value() &&
                      (!base || AsString(maker::NormaliseName(AsText(name))) == *base) &&
                      (!ext || AsString(maker::NormaliseExtension(AsText(extension))) == *ext);
    if (same) continue;
    ++disagreements;
    ADD_FAILURE() << "entries " << Quoted(name) << " and " << Quoted(extension) << " (case " << index
                  << " of FUZZ_SEED=" << Seed() << "): expected " << (base ? Quoted(*base) : "refused") << " and "
                  << (ext ? Quoted(*ext) : "refused");
  }
}

}  // namespace
}  // namespace fuzz
