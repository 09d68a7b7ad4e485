// Fault injection for the viewer: a read that fails in the middle of the
// payload (DOS answering the critical error with Fail), a program file
// that loses its text while it is shown, a program path that names nothing.
// In every case the viewer shows exactly what it read, ends with exit code
// 0, restores the display (border 0, cursor shown) and writes nothing to
// the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/figures.h"
#include "tests/fuzz/sandbox_snapshot.h"
#include "tests/fuzz/viewer_check.h"

namespace fuzz {
namespace {

// Some 6 KB of lines, with lone CRs, CR CR, lone LFs and tabs among them:
// long enough for a few pages and more than one read from DOS.
const std::string& Text() {
  static const std::string text = [] {
    std::string t;
    for (int line = 1; t.size() < 6000; ++line) {
      t += "Line " + std::to_string(line) + (line % 7 ? " of a text whose disk fails." : "\tand a tab.");
      t += line % 11 == 0 ? "\r" : line % 13 == 0 ? "\r\r" : line % 17 == 0 ? "\n" : "\r\n";
    }
    return t;
  }();
  return text;
}

size_t StubSize() {
  static const size_t size = testing_support::ProgramBytes("PAGINOR.COM").size();
  return size;
}

// The run wrote nothing: no byte, and the drive is as it was.
testing::AssertionResult WroteNothing(ViewerRun& run, const Snapshot& before) {
  if (const uint64_t written = run.pc().disk().bytes_written())
    return testing::AssertionFailure() << written << " bytes written";
  if (const std::string changes = Differences(before, TakeSnapshot(run.pc())); !changes.empty())
    return testing::AssertionFailure() << changes;
  return testing::AssertionSuccess();
}

// Pages TEXT.EXE whose byte at `file_offset` cannot be read: the viewer must
// show the payload's bytes before it, as if the file ended there.
void CheckReadFailure(uint32_t file_offset, const Display& display, uint64_t key_seed) {
  const std::string shown = file_offset > StubSize() ? Text().substr(0, file_offset - StubSize()) : "";
  ViewerRun run(Text(), display, [&](emu::Settings& settings) {
    settings.faults.read_failures.push_back({ViewerRun::kProgram, file_offset});
  });
  const Snapshot before = TakeSnapshot(run.pc());
  Random keys(key_seed);
  CountCase();
  CountFault();
  const ViewerOutcome outcome = run.PageToEnd(keys, BudgetFor(Text().size()));
  EXPECT_TRUE(ShowsExactly(shown, display, outcome)) << "unreadable byte at file offset " << file_offset;
  EXPECT_TRUE(WroteNothing(run, before));
  CountBytes(shown.size());
}

enum class From { FileStart, PayloadStart };

struct ReadFailure {
  const char* where;
  From from;
  int64_t offset;
};

void PrintTo(const ReadFailure& failure, std::ostream* out) { *out << failure.where; }

class FuzzViewerReadFails : public testing::TestWithParam<ReadFailure> {};

TEST_P(FuzzViewerReadFails, TheTextEndsWhereReadingFailed) {
  const ReadFailure& c = GetParam();
  CheckReadFailure(uint32_t(c.from == From::FileStart ? c.offset : int64_t(StubSize()) + c.offset), {}, 1);
}

const size_t kFirstCrLf = Text().find("\r\n"), kLoneCr = Text().find("\r", Text().find(".\r")) + 1;

INSTANTIATE_TEST_SUITE_P(
    Offsets, FuzzViewerReadFails,
    testing::Values(ReadFailure{"in the size fields of the stub's header", From::FileStart, 3},
                    ReadFailure{"inside the stub", From::FileStart, 1000},
                    ReadFailure{"on the stub's last byte", From::PayloadStart, -1},
                    ReadFailure{"on the payload's first byte", From::PayloadStart, 0},
                    ReadFailure{"on its second byte", From::PayloadStart, 1},
                    ReadFailure{"between a CR and its LF", From::PayloadStart, int64_t(kFirstCrLf) + 1},
                    ReadFailure{"right behind a CR LF", From::PayloadStart, int64_t(kFirstCrLf) + 2},
                    ReadFailure{"right behind a lone CR", From::PayloadStart, int64_t(kLoneCr)},
                    ReadFailure{"on a later page", From::PayloadStart, 1500},
                    ReadFailure{"deep in the text", From::PayloadStart, 5000},
                    ReadFailure{"on the last byte", From::PayloadStart, int64_t(Text().size()) - 1}),
    [](const testing::TestParamInfo<ReadFailure>& info) {
      std::string name;
      for (const char* p = info.param.where; *p; ++p) name += std::isalnum(uint8_t(*p)) ? *p : '_';
      return name;
    });

// Unreadable bytes anywhere in the file, on every kind of screen.
TEST(FuzzViewerReadFailsAnywhere, TheTextEndsWhereReadingFailed) {
  for (int index = 0; index < Cases(40); ++index) {
    Random random = Random::ForCase("read-failures", uint64_t(index));
    const Display display = random.OneIn(3) ? Display{.rows = 25, .colour = false, .ega = false} : Display{};
    CheckReadFailure(uint32_t(random.Below(StubSize() + Text().size())), display, random.Next());
  }
}

// The program path names no file: DOS loaded TEXT.EXE, and it was gone
// before the viewer opened it.  One empty line, and no file is made.
TEST(FuzzViewerProgramFile, NamedByAPathThatNamesNothing) {
  ViewerRun run(Text(), {});
  run.Start();
  std::filesystem::remove(run.sandbox() / ViewerRun::kProgram);
  const Snapshot before = TakeSnapshot(run.pc());
  Random keys(1);
  CountCase();
  CountFault();
  EXPECT_TRUE(ShowsExactly("", {}, run.PageToEnd(keys, BudgetFor(0))));
  EXPECT_TRUE(WroteNothing(run, before));
}

// The file loses its text while the first page waits at the prompt (cut
// back to the stub, or to nothing): the viewer shows what it had read, in
// order, and ends.
class FuzzViewerProgramFileCut : public testing::TestWithParam<bool> {};

TEST_P(FuzzViewerProgramFileCut, WhileShownEndsTheText) {
  const bool to_nothing = GetParam();
  ViewerRun run(Text(), {});
  Snapshot before;
  size_t shown_at_prompt = 0;
  Random keys(1);
  CountCase();
  CountFault();
  const ViewerOutcome outcome = run.PageToEnd(keys, BudgetFor(Text().size()), [&](ViewerRun& r, int prompt) {
    if (prompt != 0) return;
    std::filesystem::resize_file(r.sandbox() / ViewerRun::kProgram, to_nothing ? 0 : StubSize());
    before = TakeSnapshot(r.pc());
    shown_at_prompt = r.pc().teletype_log().size();
  });
  EXPECT_GT(outcome.prompts, 0);
  EXPECT_GT(outcome.log.size(), shown_at_prompt);
  size_t start_shown = 0;
  EXPECT_TRUE(ShowsTheStartOf(Text(), {}, outcome, 0, &start_shown));
  EXPECT_TRUE(WroteNothing(run, before));
  CountBytes(start_shown);
}

INSTANTIATE_TEST_SUITE_P(ToTheStubOrToNothing, FuzzViewerProgramFileCut, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ToNothing" : "ToTheStub");
                         });

}  // namespace
}  // namespace fuzz
