// DOS memory (4Ah) and load-and-execute of the command interpreter (4B00h):
// a program that keeps all memory cannot start it.
#include <gtest/gtest.h>

#include "emu/arena.h"
#include "emu/layout.h"
#include "guest.h"

namespace emu_test {
namespace {

constexpr uint16_t kPath = caller::kData, kBlock = caller::kData + 0x100, kTail = caller::kData + 0x120;
constexpr uint16_t kOneSegment = 0x1000;
const MzOptions kKeepsAllMemory{0xFFFF, ""};

Call resize(uint16_t paragraphs) { return {0x21, 0x4A00, paragraphs}; }
const Call kExec{0x21, 0x4B00, kBlock, 0, kPath};

// The parameter block and the command tail, once the PSP is known.
void lay_out_exec(GuestRun& g, const std::string& program, const std::string& tail) {
  const uint16_t psp = g.pc().psp();
  g.put(kPath, program + '\0');
  const uint16_t block[] = {0, kTail, psp, emu::psp::kFcb1, psp, emu::psp::kFcb2, psp};
  g.put(kBlock, std::string(reinterpret_cast<const char*>(block), sizeof block));
  g.put(kTail, std::string(1, char(tail.size())) + tail + "\r");
}

TEST(Exec, ProgramThatKeepsAllMemoryCannotStartTheInterpreter) {
  GuestRun g;
  g.start_calls({kExec, resize(kOneSegment), kExec}, kKeepsAllMemory);
  g.pc().write_file("A", "aa");
  g.pc().write_file("B", "b\x1a" "b");
  lay_out_exec(g, "c:\\command.com", " /C COPY /B A+B C");
  const auto r = g.run_calls(3);
  EXPECT_TRUE(r[0].carry());
  EXPECT_EQ(r[0].ax, 8);
  EXPECT_FALSE(r[1].carry());
  EXPECT_FALSE(r[2].carry());
  ASSERT_EQ(g.pc().execs().size(), 1u);
  const emu::ExecRecord& e = g.pc().execs()[0];
  EXPECT_EQ(e.tail, " /C COPY /B A+B C");
  EXPECT_EQ(e.tail_count, e.tail.size());
  EXPECT_EQ(e.environment_segment, 0);
  EXPECT_EQ(e.environment.front(), "COMSPEC=C:\\COMMAND.COM");
  EXPECT_EQ(std::string(e.fcb1.begin(), e.fcb1.begin() + 12), std::string(1, '\0') + std::string(11, ' '));
  EXPECT_EQ(g.pc().read_file("C"), "aab\x1a" "b");
  EXPECT_TRUE(g.pc().screen_shows("1 file(s) copied")) << g.pc().screen_text();
}

TEST(Exec, InterpreterNeedsItsFreeMemory) {
  GuestRun g;
  g.settings.command_interpreter_bytes = 600 * 1024;
  g.start_calls({resize(kOneSegment), kExec});
  lay_out_exec(g, "C:\\COMMAND.COM", " /C DIR");
  EXPECT_EQ(g.run_calls(2)[1].ax, 8);
}

TEST(Exec, InterpreterOutputGoesToTheScreen) {
  GuestRun g;
  g.start_calls({kExec});
  lay_out_exec(g, "C:\\COMMAND.COM", " /C DIR");
  EXPECT_FALSE(g.run_calls(1)[0].carry());
  EXPECT_TRUE(g.pc().screen_shows("Bad command or file name"));
}

TEST(Exec, MissingProgramAndGuestPrograms) {
  GuestRun g;
  g.start_calls({kExec, {0x21, 0x4B00, kBlock, 0, kPath + 0x40}});
  lay_out_exec(g, "C:\\NONE.EXE", "");
  g.put(kPath + 0x40, std::string("C:\\PROG.EXE") + '\0');
  EXPECT_EQ(g.pc().run(kBudget), emu::Stop::Fault);
  EXPECT_EQ(g.result(0).ax, 2);
  EXPECT_NE(g.pc().fault().find("AX=4B00h for a program other than the command interpreter (C:\\PROG.EXE)"),
            std::string::npos)
      << g.pc().fault();
}

TEST(ResizeMemory, GrowingTooFarGivesTheLargestPossible) {
  GuestRun g;
  // The second call shrinks to the guest's own 64 KB: DOS writes a control
  // block right behind the new end, so a guest must not shrink below what
  // it still uses.
  g.start_calls({resize(0xFFFF), resize(0x1000)});
  const auto r = g.run_calls(2);
  EXPECT_TRUE(r[0].carry());
  EXPECT_EQ(r[0].ax, 8);
  EXPECT_EQ(r[0].bx, emu::memory_map::kArenaEnd - g.pc().psp());
  EXPECT_FALSE(r[1].carry());
}

TEST(Arena, FirstFitResizeAndRelease) {
  emu::Arena arena(0x100, 0x200);  // 256 paragraphs, one of them per control block
  EXPECT_EQ(arena.largest_free(), 0xFF);
  const auto a = arena.allocate(0x10, 1), b = arena.allocate(0x20, 2);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, 0x101);
  EXPECT_EQ(*b, 0x112);
  EXPECT_EQ(arena.largest_free(), 0x200 - 0x132 - 1);
  uint16_t largest = 0;
  EXPECT_EQ(arena.resize(*a, 0x11, largest), emu::Arena::Resize::TooBig);
  EXPECT_EQ(largest, 0x10);
  EXPECT_EQ(arena.resize(*a, 0x08, largest), emu::Arena::Resize::Done);
  EXPECT_EQ(arena.resize(0x150, 1, largest), emu::Arena::Resize::NotABlock);
  EXPECT_EQ(arena.allocate(0x07, 3), 0x10A);  // into the gap the shrink left
  arena.release_owned_by(2);
  EXPECT_EQ(arena.block(*b), nullptr);
  EXPECT_EQ(arena.largest_free(), 0x200 - 0x111 - 1);
}

}  // namespace
}  // namespace emu_test
