/*
 * Judges a finished viewer run in two steps: how it ended, then its teletype log against the pager
 * model's prediction, so a log is compared only after a clean end. PageAndCheck makes the run from
 * payload, display and key seed, and the shrinking calls it again for each smaller candidate with
 * the same display and seed.
 */
#include "tests/fuzz/viewer_check.h"

#include <algorithm>

#include "tests/fuzz/escaped.h"
#include "tests/fuzz/shrink.h"

namespace fuzz {
namespace {

// 48 bytes from `from` on, made readable.
std::string Stretch(std::string_view bytes, size_t from) { return Escaped(bytes.substr(std::min(from, bytes.size()), 48)); }

testing::AssertionResult SameLog(const std::string& actual, const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // Both quotes start up to 16 bytes before the difference, for context: a difference at byte 100
  // quotes from 84, one at byte 5 from 0, where the unsigned subtraction would wrap.
  const size_t from = at > 16 ? at - 16 : 0;
  return testing::AssertionFailure() << "the teletype log differs from byte " << at << " on (log " << actual.size()
                                     << " bytes, expected " << expected.size() << ")\n  shown:    \""
                                     << Stretch(actual, from) << "\"\n  expected: \"" << Stretch(expected, from) << "\"";
}

// Ended by itself, exit code 0, display restored.
testing::AssertionResult EndedCleanly(const ViewerOutcome& run, size_t payload_bytes) {
  // Why the run stopped comes first, since an exit code counts only for a program that exited.
  if (run.stop == emu::Stop::BudgetSpent)
    return testing::AssertionFailure() << "did not end within " << BudgetFor(payload_bytes) << " instructions";
  if (run.stop != emu::Stop::Exited) return testing::AssertionFailure() << "stopped by a fault: " << run.fault;
  if (run.exit_code != 0) return testing::AssertionFailure() << "exit code " << run.exit_code;
  if (run.border != 0) return testing::AssertionFailure() << "border " << int(run.border) << " at the end";
  if (run.cursor_hidden) return testing::AssertionFailure() << "the cursor is hidden at the end";
  return testing::AssertionSuccess();
}

}  // namespace

testing::AssertionResult ShowsExactly(std::string_view payload, const Display& display, const ViewerOutcome& run) {
  if (auto ended = EndedCleanly(run, payload.size()); !ended) return ended;
  return SameLog(run.log, ExpectedTeletype(payload, display.screen()));
}

testing::AssertionResult ShowsTheStartOf(std::string_view payload, const Display& display, const ViewerOutcome& run,
                                         size_t at_least, size_t* length) {
  if (auto ended = EndedCleanly(run, payload.size()); !ended) return ended;
  // A longer start of the payload never gives a shorter log, so the starts
  // whose log is as long as the one shown lie side by side.
  const auto log_of = [&](size_t length) { return ExpectedTeletype(payload.substr(0, length), display.screen()); };
  size_t low = at_least, high = payload.size();
  // Finds the shortest start whose log is at least as long as the one shown, building about
  // log2(size) logs instead of one for every start.
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (log_of(middle).size() < run.log.size()) low = middle + 1;
    else high = middle;
  }
  // Neighbouring starts can give logs of equal length: for "ab\r\n" the starts of 2 and 3 bytes
  // both give 6 bytes, so a 6-byte log matches at 2, the shorter, and that is the length reported.
  for (size_t start = low; start <= payload.size(); ++start) {
    const std::string expected = log_of(start);
    if (expected.size() > run.log.size()) break;
    if (expected != run.log) continue;
    if (length) *length = start;
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the log is not what any start of the payload from " << at_least
                                     << " bytes on gives; against the start of " << low << " bytes: "
                                     << SameLog(run.log, log_of(low)).message();
}

testing::AssertionResult PageAndCheck(std::string_view payload, const Display& display, uint64_t key_seed) {
  ViewerRun run(payload, display);
  // Seeded anew for each run, so a repeated payload meets the same key choices.
  Random keys(key_seed);
  return ShowsExactly(payload, display, run.PageToEnd(keys, BudgetFor(payload.size())));
}

std::string ShrinkFailingPayload(std::string payload, const Display& display, uint64_t key_seed) {
  // About half a minute of the emulated PC.
  constexpr size_t kBytesAllowed = 512 * 1024;
  // Any failed check counts as still failing, so the shrunk payload may fail differently from the
  // first. Tries from 64 bytes doubling to 262,144 use 524,224 of the 524,288 bytes allowed, so a
  // megabyte that passes them all comes back whole.
  return Shrink(std::move(payload), kBytesAllowed,
                [&](const std::string& smaller) { return !PageAndCheck(smaller, display, key_seed); });
}

}  // namespace fuzz
