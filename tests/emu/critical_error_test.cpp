// Critical errors: DOS calls the program's INT 24h handler as DOS does and
// honours its answer; without a handler the settings' answer is taken.
#include <gtest/gtest.h>

#include "emu/layout.h"
#include "guest.h"

namespace emu_test {
namespace {

using emu::Stop;

// The read buffer lies 100h behind the path, so the bytes read cannot overwrite the file name.
constexpr uint16_t kPath = caller::kData, kBuffer = caller::kData + 0x100;
// AX = 2524h points vector 24h at DS:DX, here the handler inside the caller guest.
const Call kInstallHandler{0x21, 0x2524, 0, 0, caller::kHandler};
const Call kOpen{0x21, 0x3D00, 0, 0, kPath};
// The handle has to be known before the program runs. It is 5 because DOS gives the first five to
// the standard devices, so the first open gets the next one.
const Call kRead{0x21, 0x3F00, 5, 3, kBuffer};
const Call kPause{0x16, 0x0000};

// The values are what an INT 24h handler returns in AL. With char underneath, a braced list such
// as {Retry, Retry, Fail} builds a string of three answer bytes, and {Ignore} a string holding one
// zero byte.
enum Answer : char { Ignore = 0, Retry = 1, Abort = 2, Fail = 3 };

// The order matters: the PC must exist before A.TXT can be written, and the program must be loaded
// before anything is put into its segment. Faults and other settings have to be set before this
// call. The dashes in the buffer show later which bytes a read left alone.
GuestRun& prepared(GuestRun& g, const std::vector<Call>& calls, std::string answers) {
  g.make_pc();
  g.pc().write_file("A.TXT", "abcdef");
  g.start_calls(calls);
  g.put(kPath, std::string("A.TXT") + '\0');
  g.put(kBuffer, "---");
  g.put(caller::kHandlerAnswers, answers);
  return g;
}

// The cast keeps a count above 127 from turning negative where char is signed.
int handler_calls(GuestRun& g) { return uint8_t(g.get(caller::kHandlerCalls, 1)[0]); }

uint16_t handler_word(GuestRun& g, uint16_t offset) {
  return g.pc().memory().word(emu::linear(g.pc().psp(), offset));
}

TEST(CriticalError, HandlerSeesWhatDosHandsIt) {
  GuestRun g;
  g.settings.faults.drive_not_ready = true;
  prepared(g, {kInstallHandler, kOpen}, {Fail});
  // Call 0 installs the handler, so the open is result 1.
  const Result r = g.run_calls(2)[1];
  EXPECT_EQ(handler_calls(g), 1);
  const uint16_t ax = handler_word(g, caller::kHandlerSeen);
  // The mask keeps AL, the drive counted from 0 for A:, and bit 7 of AH; the other bits of AH are
  // not checked here.
  EXPECT_EQ(ax & 0x80FF, 0x0002);  // a disk error (bit 7 of AH clear) on drive C:
  EXPECT_EQ(handler_word(g, caller::kHandlerSeen + 2) & 0xFF, 2);  // DI: drive not ready
  EXPECT_EQ(handler_word(g, caller::kHandlerSeen + 4), emu::memory_map::kDosDataSegment);  // BP:SI device header
  EXPECT_EQ(handler_word(g, caller::kHandlerSeen + 6), 0);
  // Its stack: the return to DOS, the program's registers, the return to the program.
  auto stacked = [&](int i) { return handler_word(g, uint16_t(caller::kHandlerStack + 2 * i)); };
  // Words 0 to 2 are IP, CS and flags of the return to DOS. Words 3 to 11 are AX, BX, CX, DX, SI,
  // DI, BP, DS and ES as the program had them, and IP and CS of its INT 21h follow as 12 and 13.
  EXPECT_EQ(stacked(0), emu::memory_map::kCriticalReturnOffset);
  EXPECT_EQ(stacked(1), emu::memory_map::kRomSegment);
  EXPECT_EQ(stacked(3), kOpen.ax);
  EXPECT_EQ(stacked(6), kOpen.dx);
  EXPECT_EQ(stacked(11), g.pc().psp());  // ES
  EXPECT_EQ(stacked(13), g.pc().psp());  // CS of the INT 21h
  EXPECT_TRUE(r.carry());
  // Error 83 (53h) is what DOS reports for a call failed by the INT 24h handler.
  EXPECT_EQ(r.ax, 83);
}

// The answers are handed out one per handler call, so a case that retries needs a further answer
// for each new try.
struct AnswerCase {
  const char* name;
  std::string answers;
  int handler_calls;
  bool ends_program;
  uint16_t ax;  // of the open, when the program goes on
};

class CriticalAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CriticalAnswers, AreHonoured) {
  const AnswerCase& c = GetParam();
  GuestRun g;
  g.settings.faults.drive_not_ready = true;
  prepared(g, {kInstallHandler, kOpen, {0x21, 0x5900}}, c.answers);
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
  EXPECT_EQ(handler_calls(g), c.handler_calls);
  // After an abort the open never returns to the program, so there are no results to compare.
  if (c.ends_program) {
    EXPECT_EQ(g.pc().termination(), emu::Termination::CriticalError);
    EXPECT_EQ(g.pc().exit_code(), 0);
    return;
  }
  EXPECT_EQ(g.pc().termination(), emu::Termination::Normal);
  EXPECT_EQ(g.result(1).ax, c.ax);
  EXPECT_EQ(g.result(2).ax, c.ax);  // 59h tells the same
}

// An open that is ignored has no handle to give back, so it ends like Fail. Two retries and a Fail
// make three handler calls for one open.
INSTANTIATE_TEST_SUITE_P(
    Open, CriticalAnswers,
    ::testing::Values(AnswerCase{"Fail", {Fail}, 1, false, 83},
                      AnswerCase{"IgnoreOnOpenIsFail", {Ignore}, 1, false, 83},
                      AnswerCase{"RetryCallsAgain", {Retry, Retry, Fail}, 3, false, 83},
                      AnswerCase{"AbortEndsTheProgram", {Abort}, 1, true, 0}),
    [](const auto& info) { return info.param.name; });

TEST(CriticalError, RetrySucceedsOnceTheDriveIsReady) {
  GuestRun g;
  g.settings.faults.drive_not_ready = true;
  prepared(g, {kInstallHandler, kOpen}, {Retry});
  // This flag makes the handler wait for a key, which gives the test a moment to repair the drive
  // between the error and the Retry.
  g.put(caller::kHandlerWaits, "\x01");
  ASSERT_EQ(g.pc().run_until_key_wait(kBudget), Stop::WaitingForKey) << g.pc().fault();
  g.pc().disk().set_not_ready(false);
  g.pc().press(emu::keys::Enter);
  const Result r = g.run_calls(2)[1];
  EXPECT_FALSE(r.carry());
  // The repeated open succeeds and AX holds the first free handle instead of an error code.
  EXPECT_EQ(r.ax, 5);
}

TEST(CriticalError, IgnoreOnReadPretendsTheTransferHappened) {
  GuestRun g;
  // The pause lets the open succeed before the drive goes away. The last call seeks by 0 from the
  // current position and so only reports where the file stands.
  prepared(g, {kInstallHandler, kOpen, kPause, kRead, {0x21, 0x4201, 5, 0, 0}}, {Ignore});
  ASSERT_EQ(g.pc().run_until_key_wait(kBudget), Stop::WaitingForKey) << g.pc().fault();
  g.pc().disk().set_not_ready(true);
  g.pc().press(emu::keys::Enter);
  const auto r = g.run_calls(5);
  EXPECT_FALSE(r[3].carry());
  EXPECT_EQ(r[3].ax, 3);
  // The read claims 3 bytes, yet the dashes are still there: nothing was transferred.
  EXPECT_EQ(g.get(kBuffer, 3), "---");
  EXPECT_EQ(r[4].ax, 3);  // the position moved on
}

TEST(CriticalError, ReadFaultReachesTheHandlerAsADataAreaRead) {
  GuestRun g;
  // The byte at offset 2 cannot be read. The first read gets a and b and stops short; the second
  // starts on the bad byte and fails.
  g.settings.faults.read_failures = {{"A.TXT", 2}};
  prepared(g, {kInstallHandler, kOpen, kRead, kRead}, {Fail});
  const auto r = g.run_calls(4);
  EXPECT_EQ(r[2].ax, 2);  // the bytes before the bad one
  EXPECT_EQ(g.get(kBuffer, 3), "ab-");
  EXPECT_EQ(handler_calls(g), 1);
  const uint16_t ah = handler_word(g, caller::kHandlerSeen) >> 8;
  // Of the bits kept, bit 7 clear means a disk error, bits 1 and 2 both set mean the data area,
  // and bit 0 clear means reading.
  EXPECT_EQ(ah & 0x87, 0x06);  // disk, reading, data area
  EXPECT_TRUE(r[3].carry());
  EXPECT_EQ(r[3].ax, 83);
}

TEST(CriticalError, WithoutHandlerTheSettingAnswers) {
  for (const auto answer : {emu::CriticalAnswer::Fail, emu::CriticalAnswer::Abort}) {
    // Each answer needs a run of its own, as it is a setting made before the PC exists.
    GuestRun g;
    g.settings.faults.drive_not_ready = true;
    g.settings.default_critical_answer = answer;
    prepared(g, {kOpen}, {});
    ASSERT_EQ(g.pc().run(kBudget), Stop::Exited) << g.pc().fault();
    EXPECT_EQ(handler_calls(g), 0);
    if (answer == emu::CriticalAnswer::Fail) EXPECT_EQ(g.result(0).ax, 83);
    else EXPECT_EQ(g.pc().termination(), emu::Termination::CriticalError);
  }
}

TEST(CriticalError, EndOfProgramPutsTheVectorBack) {
  GuestRun g;
  prepared(g, {kInstallHandler}, {});
  ASSERT_EQ(g.pc().run(kBudget), Stop::Exited);
  // A vector is four bytes, offset then segment, so the segment of 24h lies at 0:0092h. It must be
  // back in the ROM and no longer point into the program that has ended.
  EXPECT_EQ(g.pc().memory().word(emu::linear(0, 0x24 * 4 + 2)), emu::memory_map::kRomSegment);
}

}  // namespace
}  // namespace emu_test
