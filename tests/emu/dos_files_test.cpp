// DOS file, directory and search functions through INT 21h: error codes in
// AX with CF set, the handle calls, find first/next and the DTA layout.
#include <gtest/gtest.h>

#include <set>

#include "emu/layout.h"
#include "guest.h"

namespace emu_test {
namespace {

using emu::DosError;
namespace attr = emu::attr;

// The DTA lies clear of the path and buffer below it and of the call results from 8000h on, so a
// search overwrites neither.
constexpr uint16_t kPath = caller::kData, kBuffer = caller::kData + 0x100, kDta = 0x6000;
const Call kPause{0x16, 0x0000};  // waits for a key, so the test can look between calls

// Needs the PC but no running program. Each file stands for one kind: plain, read-only, hidden and
// system, and IN.TXT brings the directory SUB with it.
void prepare_files(emu::PC& pc) {
  pc.write_file("A.TXT", "hello");
  pc.write_file("B.TXT", "bb");
  pc.write_file("H.TXT", "h");
  pc.write_file("S.SYS", "s");
  pc.write_file("SUB/IN.TXT", "in");
  pc.disk().set_attributes("B.TXT", attr::ReadOnly | attr::Archive);
  pc.disk().set_attributes("H.TXT", attr::Hidden);
  pc.disk().set_attributes("S.SYS", attr::System);
}

// A row that expects success sets carry to false, and ax is then the value returned.
struct ErrorCase {
  const char* name;
  Call call;  // DX points at the path
  std::string path;
  uint16_t ax;  // the error code, or what a success leaves in AX
  bool carry = true;
};

class ErrorCodes : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorCodes, ReachAxWithCarrySet) {
  const ErrorCase& c = GetParam();
  GuestRun g;
  g.make_pc();
  prepare_files(g.pc());
  g.start_calls({c.call});
  // The path is written after start_calls, when the program has a segment, and it carries its own
  // NUL. The handle calls ignore it and leave it empty.
  g.put(kPath, c.path + '\0');
  const Result r = g.run_calls(1)[0];
  EXPECT_EQ(r.carry(), c.carry);
  EXPECT_EQ(r.ax, c.ax);
}

// The codes are 2 for file not found, 3 for path not found, 5 for access denied and 6 for a bad
// handle. Opening the hidden file also leaves 5 in AX, but there it is the first free handle, and
// only the clear carry flag tells it from access denied.
INSTANTIATE_TEST_SUITE_P(
    Dos, ErrorCodes,
    ::testing::Values(
        ErrorCase{"OpenMissingFile", {0x21, 0x3D00, 0, 0, kPath}, "MISSING.TXT", 2},
        ErrorCase{"OpenInMissingDirectory", {0x21, 0x3D00, 0, 0, kPath}, "NODIR\\A.TXT", 3},
        ErrorCase{"OpenDirectory", {0x21, 0x3D00, 0, 0, kPath}, "SUB", 5},
        ErrorCase{"OpenReadOnlyForWriting", {0x21, 0x3D01, 0, 0, kPath}, "B.TXT", 5},
        ErrorCase{"OpenHiddenForReading", {0x21, 0x3D00, 0, 0, kPath}, "H.TXT", 5, false},
        ErrorCase{"CreateOverReadOnly", {0x21, 0x3C00, 0, 0, kPath}, "B.TXT", 5},
        ErrorCase{"DeleteReadOnly", {0x21, 0x4100, 0, 0, kPath}, "B.TXT", 5},
        ErrorCase{"DeleteMissing", {0x21, 0x4100, 0, 0, kPath}, "NONE.TXT", 2},
        ErrorCase{"AttributesOfMissing", {0x21, 0x4300, 0, 0, kPath}, "NONE.TXT", 2},
        ErrorCase{"CloseBadHandle", {0x21, 0x3E00, 99}, "", 6},
        ErrorCase{"ReadBadHandle", {0x21, 0x3F00, 12, 1, kBuffer}, "", 6},
        ErrorCase{"SeekBadHandle", {0x21, 0x4200, 7}, "", 6}),
    [](const auto& info) { return info.param.name; });

TEST(ExtendedError, DescribesTheLastFailure) {
  GuestRun g;
  g.start_calls({{0x21, 0x3D00, 0, 0, kPath}, {0x21, 0x5900}});
  g.put(kPath, std::string("NONE.TXT") + '\0');
  const auto r = g.run_calls(2);
  // The expected values come from the disk's own table, so what is tested here is how they are
  // packed into registers: class in BH, action in BL, locus in CH.
  const emu::ExtendedError e = emu::DosDisk::describe(DosError::FileNotFound);
  EXPECT_EQ(r[1].ax, 2);
  EXPECT_EQ(r[1].bx, e.error_class << 8 | e.action);
  EXPECT_EQ(r[1].cx >> 8, e.locus);
}

TEST(Handles, CreateWriteSeekReadClose) {
  GuestRun g;
  // The whole list is fixed before the program runs, so the later calls count on the create
  // returning handle 5. The read goes 10h behind the text written, so that ell cannot be mistaken
  // for part of the source.
  g.start_calls({
      {0x21, 0x3C00, 0, 0x20, kPath},          // create NEW.TXT -> handle 5
      {0x21, 0x4000, 5, 5, kBuffer},           // write "hello"
      {0x21, 0x4200, 5, 0, 1},                 // seek to 1
      {0x21, 0x3F00, 5, 3, kBuffer + 0x10},    // read 3
      {0x21, 0x4202, 5, 0xFFFF, 0xFFFF},       // seek to the end - 1
      {0x21, 0x3E00, 5},                       // close
      {0x21, 0x3E00, 5},                       // close again
      {0x21, 0x4300, 0, 0, kPath},             // attributes
  });
  g.put(kPath, std::string("NEW.TXT") + '\0');
  g.put(kBuffer, "hello");
  const auto r = g.run_calls(8);
  EXPECT_FALSE(r[0].carry());
  EXPECT_EQ(r[0].ax, 5);
  EXPECT_EQ(r[1].ax, 5);
  // A seek returns the new position as a 32-bit number in DX:AX.
  EXPECT_EQ(r[2].dx << 16 | r[2].ax, 1);
  EXPECT_EQ(r[3].ax, 3);
  EXPECT_EQ(g.get(kBuffer + 0x10, 3), "ell");
  // CX:DX = FFFF:FFFFh is the signed offset -1; from the end of the 5 bytes that gives position 4.
  EXPECT_EQ(r[4].dx << 16 | r[4].ax, 4);
  EXPECT_FALSE(r[5].carry());
  // The second close finds the handle free already and gets error 6.
  EXPECT_TRUE(r[6].carry());
  EXPECT_EQ(r[6].ax, 6);
  EXPECT_EQ(r[7].cx, attr::Archive);
  EXPECT_EQ(g.pc().read_file("NEW.TXT"), "hello");
}

TEST(Handles, StandardOutputGoesToTheTeletype) {
  GuestRun g;
  // The same write is made before and after closing handle 1, to show that standard output can be
  // closed like a file.
  g.start_calls({{0x21, 0x4000, 1, 3, kBuffer}, {0x21, 0x3E00, 1}, {0x21, 0x4000, 1, 3, kBuffer}});
  g.put(kBuffer, "hi\x01");
  const auto r = g.run_calls(3);
  EXPECT_EQ(r[0].ax, 3);
  // Through a handle the byte 01h reaches the screen as it is, not as the ^A that line input
  // echoes.
  EXPECT_EQ(g.pc().row_text(1).substr(0, 4), "hi\x01 ");
  EXPECT_EQ(g.pc().teletype_log(), "hi\x01");
  EXPECT_TRUE(r[2].carry());
  EXPECT_EQ(r[2].ax, 6);
}

// Runs find first, then find next until it fails, and gathers the names.
std::set<std::string> found_names(uint16_t search_attributes, std::vector<std::string>* dta_of_a = nullptr) {
  GuestRun g;
  g.make_pc();
  prepare_files(g.pc());
  // One find first and six find nexts make seven searches. The longest list expected has six
  // names, so even there the last search has to report the end.
  constexpr int kNexts = 6;
  std::vector<Call> calls = {{0x21, 0x1A00, 0, 0, kDta}, {0x21, 0x4E00, 0, search_attributes, kPath}, kPause};
  // A pause follows each search, because the next one reuses the same DTA and would overwrite the
  // name found.
  for (int i = 0; i < kNexts; ++i) calls.insert(calls.end(), {{0x21, 0x4F00}, kPause});
  g.start_calls(calls);
  g.put(kPath, std::string("*.*") + '\0');
  std::set<std::string> names;
  // Call 0 sets the DTA, the searches are the odd calls 1, 3 and so on up to 13, and the even ones
  // between are pauses.
  for (size_t call = 1; call < calls.size(); call += 2) {
    EXPECT_EQ(g.pc().run_until_key_wait(kBudget), emu::Stop::WaitingForKey) << g.pc().fault();
    const Result r = g.result(call);
    // After a failed search the DTA is not read, as it does not describe a new file. Searching on
    // after the end must go on giving error 18.
    if (r.carry()) {
      EXPECT_EQ(r.ax, 18);  // no more files
    } else {
      const std::string name = g.pc().memory().asciz(emu::linear(g.pc().psp(), kDta + emu::dta::kName));
      names.insert(name);
      // A search fills 43 bytes of the DTA; they are copied now, before the key lets the guest go
      // on.
      if (name == "A.TXT" && dta_of_a) dta_of_a->push_back(g.get(kDta, 43));
    }
    g.pc().press(emu::keys::Space);
  }
  EXPECT_EQ(g.pc().run(kBudget), emu::Stop::Exited);
  return names;
}

TEST(Search, AttributesDecideWhatIsFound) {
  // PROG.EXE is the guest itself.
  EXPECT_EQ(found_names(0), (std::set<std::string>{"A.TXT", "B.TXT", "PROG.EXE"}));
  // The attributes asked for add to the ordinary files and do not replace them. Read-only B.TXT is
  // found even with 0.
  EXPECT_EQ(found_names(attr::Hidden), (std::set<std::string>{"A.TXT", "B.TXT", "H.TXT", "PROG.EXE"}));
  EXPECT_EQ(found_names(attr::Hidden | attr::System | attr::Directory),
            (std::set<std::string>{"A.TXT", "B.TXT", "H.TXT", "PROG.EXE", "S.SYS", "SUB"}));
}

TEST(Search, DtaHoldsAttributeTimeDateSizeAndName) {
  std::vector<std::string> dta;
  found_names(0, &dta);
  // The names are gathered in a set, which would swallow a duplicate; this count shows that A.TXT
  // was found just once.
  ASSERT_EQ(dta.size(), 1u);
  const std::string& d = dta[0];
  // Puts two bytes together, low byte first; the casts keep bytes from 80h on from going negative.
  auto word = [&](size_t at) { return uint8_t(d[at]) | uint8_t(d[at + 1]) << 8; };
  EXPECT_EQ(uint8_t(d[emu::dta::kAttributes]), attr::Archive);
  EXPECT_NE(word(emu::dta::kDate), 0);
  // The size is a 32-bit field: 5 for hello in the low word and 0 in the high one.
  EXPECT_EQ(word(emu::dta::kSize), 5);
  EXPECT_EQ(word(emu::dta::kSize + 2), 0);
  EXPECT_EQ(d.substr(emu::dta::kName, 6), std::string("A.TXT") + '\0');
}

TEST(Search, NoMatchAndMissingDirectory) {
  GuestRun g;
  g.start_calls({{0x21, 0x4E00, 0, 0, kPath}, {0x21, 0x4E00, 0, 0, kPath + 0x20}, {0x21, 0x4F00}});
  g.put(kPath, std::string("*.XYZ") + '\0');
  g.put(kPath + 0x20, std::string("NODIR\\*.*") + '\0');
  const auto r = g.run_calls(3);
  // A pattern without a match gives 18, a directory that does not exist gives 3. The find next
  // after them has no search to continue and fails too.
  EXPECT_EQ(r[0].ax, 18);
  EXPECT_EQ(r[1].ax, 3);
  EXPECT_TRUE(r[2].carry());
}

TEST(Directory, CurrentDriveAndDirectory) {
  GuestRun g;
  g.make_pc();
  // This PC only puts the folders into the sandbox; the second one shares that sandbox and starts
  // with SUB\DEEP as its current directory.
  g.pc().write_file("SUB/DEEP/X.TXT", "x");
  GuestRun h;
  h.settings.sandbox = g.settings.sandbox;
  h.settings.current_directory = "SUB\\DEEP";
  // For 47h DL = 0 means the current drive and 4 means D:, which does not exist here and gives
  // error 15.
  h.start_calls({{0x21, 0x1900}, {0x21, 0x4700, 0, 0, 0, kBuffer}, {0x21, 0x4700, 0, 0, 4, kBuffer + 0x80}});
  const auto r = h.run_calls(3);
  // Function 19h counts drives from 0 for A:, so 2 is C:.
  EXPECT_EQ(r[0].ax & 0xFF, 2);
  EXPECT_FALSE(r[1].carry());
  EXPECT_EQ(r[1].ax, 0x0100);
  // The path comes back without a drive letter or a leading backslash.
  EXPECT_EQ(h.get(kBuffer, 9), std::string("SUB\\DEEP") + '\0');
  EXPECT_TRUE(r[2].carry());
  EXPECT_EQ(r[2].ax, 15);
}

TEST(ProgramInformation, VersionPspAndVectors) {
  GuestRun g;
  g.settings.dos_major = 3;
  g.settings.dos_minor = 30;
  g.start_calls({{0x21, 0x3000}, {0x21, 0x6200}, {0x21, 0x3524}, {0x21, 0x2524, 0, 0, 0x1234}, {0x21, 0x3524}});
  const auto r = g.run_calls(5);
  // The major version is in AL and the minor in AH, so 3.30 reads as 1E03h.
  EXPECT_EQ(r[0].ax, 30 << 8 | 3);
  EXPECT_EQ(r[1].bx, g.pc().psp());
  EXPECT_EQ(r[2].es, emu::memory_map::kRomSegment);
  // Function 25h takes the segment from DS, which is the PSP in this program; before that the
  // vector pointed into the ROM.
  EXPECT_EQ(r[4].es, g.pc().psp());
  EXPECT_EQ(r[4].bx, 0x1234);
}

TEST(ParseName, FillsTheFcbAndMovesSi) {
  GuestRun g;
  g.start_calls({{0x21, 0x2901, 0, 0, 0, kPath, kBuffer}, {0x21, 0x2901, 0, 0, 0, kPath + 0x20, kBuffer + 0x10}});
  g.put(kPath, std::string("  c:name.txt rest") + '\0');
  g.put(kPath + 0x20, std::string("x:*.t") + '\0');
  const auto r = g.run_calls(2);
  EXPECT_EQ(r[0].ax & 0xFF, 0);
  // The two blanks and c:name.txt make 12 characters, so SI stops at the blank before rest.
  EXPECT_EQ(r[0].si, kPath + 12);
  EXPECT_EQ(g.get(kBuffer, 12), "\x03NAME    TXT");
  // FFh for the missing drive wins over the 1 that wildcards alone would give. The FCB is filled
  // all the same: drive 24 (18h) for X:, and the star spread into eight question marks.
  EXPECT_EQ(r[1].ax & 0xFF, 0xFF);  // no drive X:
  EXPECT_EQ(g.get(kBuffer + 0x10, 12), "\x18????????T  ");
}

}  // namespace
}  // namespace emu_test
