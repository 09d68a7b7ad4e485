// Running small guest programs on the emulated PC: a sandbox folder, the
// MZ wrapping of a flat image, and the "caller" guest that makes a list of
// BIOS and DOS calls laid out in its memory (see guests/caller.S).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emu/pc.h"
#include "tests/support/sandbox.h"

namespace emu_test {

// The image of guests/NAME.S, as assembled at build time.
std::string guest_image(std::string_view name);

struct MzOptions {
  std::optional<uint16_t> max_alloc;  // default: the same as min alloc
  std::string trailing;               // bytes behind what the header covers
};
// An MZ file in the layout of our programs: CS = SS = FFF0h (the PSP),
// IP = 100h, SP = FFFEh, and a minimum allocation that makes the program's
// block one whole segment.
std::string mz_file(std::string_view image, const MzOptions& options = {});

// Offsets in the caller guest's segment.
namespace caller {
constexpr uint16_t kRequests = 0x4000, kData = 0x5000, kResults = 0x8000;
constexpr uint16_t kHandler = 0x0200;  // its INT 24h handler
constexpr uint16_t kHandlerSeen = 0x3F00, kHandlerStack = 0x3F10, kHandlerCalls = 0x3F0C;
constexpr uint16_t kHandlerWaits = 0x3FEF, kHandlerAnswers = 0x3FF0;
}  // namespace caller

struct Call {
  uint8_t vector = 0x21;
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0;
};

struct Result {
  uint16_t ax, bx, cx, dx, si, di, es, flags;
  bool carry() const { return flags & 0x0001; }
  bool zero() const { return flags & 0x0040; }
};

constexpr uint64_t kBudget = 5'000'000;

class GuestRun {
 public:
  GuestRun();
  ~GuestRun();

  emu::Settings settings;  // change before start()
  emu::PC& pc() { return *pc_; }
  void make_pc();  // start() makes it too
  // Writes the program as C:\PROG.EXE and starts it.
  void start(std::string_view guest, std::string_view tail = "", const MzOptions& options = {});
  void start_calls(const std::vector<Call>& calls, const MzOptions& options = {});

  // In the program's segment (the PSP's).
  void put(uint16_t offset, std::string_view bytes);
  std::string get(uint16_t offset, size_t size);
  Result result(size_t index);
  std::vector<Result> run_calls(size_t count);  // runs to the end, expects a clean exit

 private:
  testing_support::TempFolder sandbox_;
  std::unique_ptr<emu::PC> pc_;
};

}  // namespace emu_test
