// Loading an MZ program: what DOS builds around it (PSP, environment, BIOS
// data area, screen) and how the header's fields are honoured.
#include <gtest/gtest.h>

#include "emu/layout.h"
#include "emu/loader.h"
#include "guest.h"

namespace emu_test {
namespace {

// Takes the segment explicitly, unlike GuestRun::get, because the environment lies outside the
// program's own segment.
std::string bytes_at(emu::PC& pc, uint16_t segment, uint16_t offset, size_t size) {
  const auto b = pc.memory().bytes(emu::linear(segment, offset), size);
  return {b.begin(), b.end()};
}

using namespace std::string_literals;

// The PSP field holds a segment, so the environment starts at offset 0 of the value returned.
uint16_t environment_of(emu::PC& pc) { return pc.memory().word(emu::linear(pc.psp(), emu::psp::kEnvironment)); }

TEST(Loader, BuildsThePspWithTailAndDefaultFcbs) {
  GuestRun g;
  g.start("caller", " a.txt  c:b.doc /x");
  emu::PC& pc = g.pc();
  const uint16_t psp = pc.psp();
  EXPECT_EQ(bytes_at(pc, psp, emu::psp::kInt20, 2), "\xCD\x20");
  // The header made by mz_file asks for one whole segment and no more, so the program's block ends
  // 1000h paragraphs above the PSP.
  EXPECT_EQ(pc.memory().word(emu::linear(psp, emu::psp::kMemoryTop)), psp + 0x1000);
  // The count 12h is the 18 characters of the tail, including its leading blank but not the CR
  // behind it; with both, 20 bytes are compared.
  EXPECT_EQ(bytes_at(pc, psp, emu::psp::kTailCount, 20), "\x12 a.txt  c:b.doc /x\r");
  // Drive 0 stands for a name without a drive letter. The zero byte is added as a string of its
  // own because a plain literal would end there.
  EXPECT_EQ(bytes_at(pc, psp, emu::psp::kFcb1, 12), std::string(1, '\0') + "A       TXT");
  // The literal is split because B is a hex digit and would otherwise be read as part of \x03.
  EXPECT_EQ(bytes_at(pc, psp, emu::psp::kFcb2, 12), "\x03" "B       DOC");
  const emu::Registers r = pc.registers();
  EXPECT_EQ(r.cs, psp);  // CS = SS = FFF0h in the header wrap round to the PSP
  EXPECT_EQ(r.ss, psp);
  EXPECT_EQ(r.ds, psp);
  EXPECT_EQ(r.es, psp);
  EXPECT_EQ(r.ip, 0x100);
  EXPECT_EQ(r.sp, 0xFFFE);
}

// The memory control blocks in guest memory: a chain from the first one to
// a 'Z', in which the environment and the program are blocks of their PSP.
TEST(Loader, WritesAWalkableChainOfMemoryControlBlocks) {
  GuestRun g;
  g.start("caller");
  emu::PC& pc = g.pc();
  const uint16_t environment = environment_of(pc);
  // A control block takes the one paragraph in front of the memory it describes.
  uint16_t at = uint16_t(environment - 1);  // the first block DOS hands out
  bool environment_seen = false, program_seen = false;
  // The limit keeps a damaged chain from looping for ever; a chain too long for it shows up in the
  // two checks at the end if the program was not reached.
  for (int steps = 0; steps < 10; ++steps) {
    const uint32_t mcb = emu::linear(at, 0);
    const uint8_t type = pc.memory().byte(mcb);
    ASSERT_TRUE(type == 'M' || type == 'Z') << "no control block at " << at;
    // Behind the type byte come the owner's PSP at offset 1 and the size in paragraphs at offset
    // 3, the size not counting the control block.
    const uint16_t owner = pc.memory().word(mcb + 1), size = pc.memory().word(mcb + 3);
    if (uint16_t(at + 1) == environment) {
      environment_seen = true;
      EXPECT_EQ(owner, pc.psp());
      EXPECT_GE(size * 16u, 1u);
    }
    if (uint16_t(at + 1) == pc.psp()) {
      program_seen = true;
      EXPECT_EQ(owner, pc.psp());
    }
    if (type == 'Z') {
      // The sum is made in 32 bits, so a size that is too large cannot wrap round and pass.
      EXPECT_EQ(uint32_t(at) + 1 + size, 0xA000u) << "the chain ends at 640 KB";
      break;
    }
    // The next control block follows straight behind the memory of this one.
    at = uint16_t(at + 1 + size);
  }
  EXPECT_TRUE(environment_seen);
  EXPECT_TRUE(program_seen);
}

// The block is compared only over its own length, so whatever follows it in memory does not
// matter.
struct EnvironmentCase {
  const char* name;
  uint8_t dos_major;
  bool comspec, without_strings;
  std::vector<std::string> extra;
  std::string block;
};

class Environment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(Environment, HoldsStringsCountAndProgramPath) {
  const EnvironmentCase& c = GetParam();
  GuestRun g;
  g.settings.dos_major = c.dos_major;
  g.settings.comspec = c.comspec;
  g.settings.environment_without_strings = c.without_strings;
  g.settings.extra_environment = c.extra;
  g.start("caller");
  EXPECT_EQ(bytes_at(g.pc(), environment_of(g.pc()), 0, c.block.size()), c.block);
}

// Each string ends in a NUL and another NUL ends the list; then come the word 1 and the program's
// path. Without any strings a single NUL stands before that word. NoStrings also shows that the
// setting overrules both COMSPEC and the extra strings, and under DOS 2 zeros stand where the
// count would be. The s suffix keeps the NULs inside the literals.
INSTANTIATE_TEST_SUITE_P(
    Loader, Environment,
    ::testing::Values(
        EnvironmentCase{"Dos5", 5, true, false, {"PATH=C:\\"},
                        "COMSPEC=C:\\COMMAND.COM\0PATH=C:\\\0\0\x01\0C:\\PROG.EXE\0"s},
        EnvironmentCase{"NoComspec", 3, false, false, {}, "\0\x01\0C:\\PROG.EXE\0"s},
        EnvironmentCase{"NoStrings", 5, true, true, {"A=B"}, "\0\x01\0C:\\PROG.EXE\0"s},
        EnvironmentCase{"Dos2HasNoPath", 2, true, false, {}, "COMSPEC=C:\\COMMAND.COM\0\0\0\0"s}),
    [](const auto& info) { return info.param.name; });

TEST(Loader, ProgramPathFollowsTheCurrentDirectory) {
  GuestRun g;
  g.make_pc();
  // The folder has to be there before the second PC, which shares the sandbox, takes it as its
  // current directory.
  std::filesystem::create_directory(g.settings.sandbox / "SUB");
  GuestRun h;
  h.settings.sandbox = g.settings.sandbox;
  h.settings.current_directory = "SUB";
  h.make_pc();
  h.pc().write_file("SUB/GO.EXE", mz_file(guest_image("caller")));
  // Started by a relative name in small letters; the environment must still hold the full path in
  // capitals.
  h.pc().start("go.exe");
  const std::string environment = bytes_at(h.pc(), environment_of(h.pc()), 0, 64);
  // Searching for the path with its NUL leaves open which strings stand before it.
  EXPECT_NE(environment.find("C:\\SUB\\GO.EXE"s + '\0'), std::string::npos);
}

TEST(Loader, LoadsOnlyWhatTheSizeFieldsCover) {
  GuestRun g;
  const std::string image = guest_image("caller");
  // The nullopt keeps the default maximum allocation, so the appended text is the only difference
  // from a usual program file.
  g.start("caller", "", {std::nullopt, "APPENDED TEXT"});
  const uint16_t load_segment = uint16_t(g.pc().psp() + emu::psp::kParagraphs);
  EXPECT_EQ(bytes_at(g.pc(), load_segment, 0, image.size()), image);
  // The 13 bytes are the length of the appended text. Zeros there show that the loader stopped at
  // the size in the header and did not read to the end of the file.
  EXPECT_EQ(bytes_at(g.pc(), load_segment, uint16_t(image.size()), 13), std::string(13, '\0'));
}

TEST(Loader, AppliesRelocations) {
  // Header of 2 paragraphs with one relocation (offset 2, segment 1), image of 32 bytes.
  std::string file = mz_file(std::string(32, '\0'));
  file[6] = 1;                  // one relocation
  file[24] = 0x1C;              // table at 1Ch
  // The entry is offset 2, then segment 1, low bytes first. Its four bytes fill the header exactly
  // up to its end at 20h.
  file.replace(0x1C, 4, "\x02\x00\x01\x00"s);
  // In the file the word to be relocated lies behind the 32 header bytes, 16 for segment 1 and 2
  // for the offset.
  file.replace(32 + 16 + 2, 2, "\x34\x12");
  GuestRun g;
  g.make_pc();
  g.pc().write_file("R.EXE", file);
  g.pc().start("C:\\R.EXE");
  const uint16_t load_segment = uint16_t(g.pc().psp() + emu::psp::kParagraphs);
  // Relocating adds the load segment to the word that was there, and the sum may wrap at 16 bits.
  EXPECT_EQ(g.pc().memory().word(emu::linear(uint16_t(load_segment + 1), 2)), uint16_t(0x1234 + load_segment));
}

TEST(Loader, RefusesWhatItCannotLoad) {
  GuestRun g;
  // One PC serves all three attempts, so a refused load must also leave it able to try the next
  // file.
  g.make_pc();
  g.pc().write_file("TEXT.EXE", "just some text, no header");
  EXPECT_THROW(g.pc().start("C:\\TEXT.EXE"), emu::LoadError);
  EXPECT_THROW(g.pc().start("C:\\NONE.EXE"), emu::LoadError);
  std::string greedy = mz_file("x");
  // The two bytes are the low and high half of the minimum allocation; the header is otherwise
  // valid, so the memory demand alone causes the refusal.
  greedy[10] = greedy[11] = '\xFF';  // min alloc FFFFh paragraphs: more than 640 KB
  g.pc().write_file("BIG.EXE", greedy);
  EXPECT_THROW(g.pc().start("C:\\BIG.EXE"), emu::LoadError);
}

// The first three fields are the settings, the others what the guest must find. The rows setting
// counts only with an EGA.
struct AdapterCase {
  const char* name;
  bool colour, ega;
  int rows;
  uint8_t mode;
  uint16_t crt_port;
  uint8_t rows_minus_one;  // 0 where the BIOS keeps no such field
  uint16_t video_segment;
};

class Adapter : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(Adapter, SetsUpTheBiosDataAreaAndABlankScreen) {
  const AdapterCase& c = GetParam();
  GuestRun g;
  g.settings.colour = c.colour;
  g.settings.ega = c.ega;
  g.settings.rows = c.rows;
  g.start("caller");
  emu::PC& pc = g.pc();
  auto bios = [&](uint16_t field) { return emu::linear(emu::memory_map::kBiosDataSegment, field); };
  EXPECT_EQ(pc.memory().byte(bios(emu::bda::kVideoMode)), c.mode);
  EXPECT_EQ(pc.memory().word(bios(emu::bda::kColumns)), 80);
  EXPECT_EQ(pc.memory().word(bios(emu::bda::kCrtPort)), c.crt_port);
  EXPECT_EQ(pc.memory().byte(bios(emu::bda::kRowsMinusOne)), c.rows_minus_one);
  // Without an EGA the screen has 25 rows whatever the setting says.
  EXPECT_EQ(pc.rows(), c.ega ? c.rows : 25);
  // Looks at the last cell of the screen, so clearing too few rows would show: with 50 rows it is
  // cell 3999 at offset 7998. The word is a blank (20h) in the low byte and grey on black (07h) in
  // the high byte.
  EXPECT_EQ(pc.memory().word(emu::linear(c.video_segment, uint16_t((pc.rows() * 80 - 1) * 2))), 0x0720);
  EXPECT_EQ(pc.cursor_row(), 1);
  EXPECT_EQ(pc.cursor_column(), 1);
  EXPECT_FALSE(pc.cursor_hidden());
}

// Colour or mono decides the mode (3 or 7), the CRT port and the video segment, while the EGA
// decides whether the row count is kept in the BIOS data area: 43 rows are stored as 42, and CGA
// and MDA leave 0.
INSTANTIATE_TEST_SUITE_P(
    Loader, Adapter,
    ::testing::Values(AdapterCase{"ColourEga", true, true, 25, 3, 0x3D4, 24, 0xB800},
                      AdapterCase{"ColourEga50Rows", true, true, 50, 3, 0x3D4, 49, 0xB800},
                      AdapterCase{"Cga", true, false, 25, 3, 0x3D4, 0, 0xB800},
                      AdapterCase{"MonoEga43Rows", false, true, 43, 7, 0x3B4, 42, 0xB000},
                      AdapterCase{"Mda", false, false, 25, 7, 0x3B4, 0, 0xB000}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace emu_test
