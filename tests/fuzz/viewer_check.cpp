#include "tests/fuzz/viewer_check.h"

#include <cstdio>

#include "tests/fuzz/shrink.h"

namespace fuzz {
namespace {

// A stretch of bytes made readable: control bytes and 80h-FFh as \xNN.
std::string Shown(std::string_view bytes, size_t from, size_t count = 48) {
  std::string out;
  for (size_t i = from; i < bytes.size() && i < from + count; ++i) {
    const uint8_t c = uint8_t(bytes[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += char(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

testing::AssertionResult SameLog(const std::string& actual, const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const size_t from = at > 16 ? at - 16 : 0;
  return testing::AssertionFailure() << "the teletype log differs from byte " << at << " on (log " << actual.size()
                                     << " bytes, expected " << expected.size() << ")\n  shown:    \""
                                     << Shown(actual, from) << "\"\n  expected: \"" << Shown(expected, from) << "\"";
}

}  // namespace

testing::AssertionResult ShowsExactly(std::string_view payload, const Display& display, const ViewerOutcome& run) {
  if (run.stop == emu::Stop::BudgetSpent)
    return testing::AssertionFailure() << "did not end within " << BudgetFor(payload.size()) << " instructions";
  if (run.stop != emu::Stop::Exited) return testing::AssertionFailure() << "stopped by a fault: " << run.fault;
  if (run.exit_code != 0) return testing::AssertionFailure() << "exit code " << run.exit_code;
  if (run.border != 0) return testing::AssertionFailure() << "border " << int(run.border) << " at the end";
  if (run.cursor_hidden) return testing::AssertionFailure() << "the cursor is hidden at the end";
  return SameLog(run.log, ExpectedTeletype(payload, display.screen()));
}

testing::AssertionResult PageAndCheck(std::string_view payload, const Display& display, uint64_t key_seed) {
  ViewerRun run(payload, display);
  Random keys(key_seed);
  return ShowsExactly(payload, display, run.PageToEnd(keys, BudgetFor(payload.size())));
}

std::string ShrinkFailingPayload(std::string payload, const Display& display, uint64_t key_seed) {
  constexpr int kRunsAllowed = 120;
  return Shrink(std::move(payload), kRunsAllowed,
                [&](const std::string& smaller) { return !PageAndCheck(smaller, display, key_seed); });
}

}  // namespace fuzz
