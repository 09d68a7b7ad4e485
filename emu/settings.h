// What a test (or dosrun) chooses about the emulated PC before a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace emu {

// The processor the flags test sees. Unicorn always runs a 386; for the
// older kinds only PUSHF is adjusted, so that the classic test of flags bits
// 12-15 (always set on an 8086, always clear on a 286 in real mode) answers
// as the old processor would. Nothing else of the older processors is copied.
enum class CpuKind { I8086, I286, I386 };

// The answers an INT 24h handler gives in AL.
enum class CriticalAnswer : uint8_t { Ignore = 0, Retry = 1, Abort = 2, Fail = 3 };

// Disk faults handed to the DosDisk when the PC is made.
struct DiskFaults {
  struct ReadFailure {
    std::string file;  // host path relative to the sandbox, '/' separated
    uint32_t offset;   // the first byte that cannot be read
  };
  std::vector<ReadFailure> read_failures;
  std::optional<uint64_t> disk_full_after;  // bytes that may still be added to files
  bool drive_not_ready = false;
  // A DOS call that fails with the given error code instead of running: the
  // `occurrence`-th call (from 1) of INT 21h function `function` (AH).
  struct FailingCall {
    uint8_t function;
    uint32_t occurrence;
    uint16_t error;
  };
  std::vector<FailingCall> failing_calls;
};

struct Settings {
  std::filesystem::path sandbox;   // the host folder that stands for C:\ (must exist)
  std::string current_directory;   // of C:, DOS form without drive: "" or "SUB\DIR"

  uint8_t dos_major = 5, dos_minor = 0;

  bool colour = true;  // colour adapter (mode 3, B800h) or monochrome (mode 7, B000h)
  bool ega = true;     // EGA or later: answers INT 10h 12h, keeps rows-1 at 0040:0084
  int rows = 25;       // 25, 43 or 50; more than 25 only with an EGA
  int cursor_row = 1, cursor_column = 1;  // where the cursor stands at start (1-based)

  bool comspec = true;  // whether the environment holds COMSPEC=
  std::string comspec_value = "C:\\COMMAND.COM";
  std::vector<std::string> extra_environment;  // "NAME=VALUE", after COMSPEC
  bool environment_without_strings = false;    // the block starts with its final NUL

  // The BIOS tick counter advances once every this many guest instructions,
  // so that every run repeats exactly. wall_clock (dosrun) uses real time,
  // 18.2 ticks a second, instead.
  uint64_t instructions_per_tick = 2000;
  bool wall_clock = false;
  uint32_t start_ticks = 0;

  DiskFaults faults;
  uint32_t command_interpreter_bytes = 32 * 1024;  // free memory 4B00h needs
  CriticalAnswer default_critical_answer = CriticalAnswer::Fail;  // no handler installed
  CpuKind cpu = CpuKind::I386;
};

}  // namespace emu
