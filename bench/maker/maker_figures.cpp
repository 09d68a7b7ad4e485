// Prints the maker's figures: the size of SPLICARD.COM, the memory it keeps
// after its start-up hands the rest back to DOS (goal: 16 KB or less, PSP
// included), and what one complete build costs on the emulated PC.
#include <cstdio>
#include <filesystem>
#include <string>

#include "dos/elf_image.h"
#include "dos/mz_header.h"
#include "bench/support/bench_support.h"
#include "emu/pc.h"

namespace {

constexpr uint32_t kGoalBytes = 16 * 1024;

void PrintMemory() {
  const std::string program = bench_support::ProgramBytes("SPLICARD.COM");
  const dos::ProgramLayout layout = dos::ReadElfProgram(MAKER_ELF);
  // The start-up asks DOS (function 4Ah) to keep the paragraphs from the PSP
  // up to the end of the stack.
  const uint32_t paragraphs = (layout.memory_end + 15) / 16;
  const uint32_t kept = paragraphs * 16;
  std::printf("SPLICARD.COM file               %6zu bytes\n", program.size());
  std::printf("  code and constant data        %6zu bytes\n", layout.image.size());
  std::printf("  variables and stack (no file) %6u bytes\n",
              unsigned(layout.memory_end - dos::kImageOrigin - layout.image.size()));
  std::printf("memory kept after start-up      %6u bytes (%u paragraphs, PSP included)\n", unsigned(kept),
              unsigned(paragraphs));
  std::printf("goal                            %6u bytes: %s, %d bytes to spare\n", unsigned(kGoalBytes),
              kept <= kGoalBytes ? "met" : "MISSED", int(kGoalBytes) - int(kept));
}

// The stack's high-water mark: memory starts zeroed, so the lowest byte of
// the stack area that is no longer zero shows how deep the stack went.
uint32_t StackUsed(emu::PC& pc, uint32_t memory_end) {
  const uint32_t base = uint32_t(pc.psp()) * 16;
  uint32_t lowest = memory_end;
  for (uint32_t offset = memory_end - MAKER_STACK_BYTES; offset < memory_end; ++offset)
    if (pc.memory().byte(base + offset) != 0) {
      lowest = offset;
      break;
    }
  return memory_end - lowest;
}

// One run of the maker on the emulated PC: types the entries and runs until
// the maker waits for its last key (after the fanfare, or in the error box).
struct Run {
  uint64_t to_form, total, dos_calls;
  uint32_t stack;
  bool built;
};

Run RunMaker(const std::string& text_file, uint32_t memory_end) {
  emu::PC pc(bench_support::FreshSandbox("bench-maker"));
  pc.write_file("SPLICARD.COM", bench_support::ProgramBytes("SPLICARD.COM"));
  pc.write_file("PAGINOR.COM", bench_support::ProgramBytes("PAGINOR.COM"));
  if (!text_file.empty()) pc.write_file("README.TXT", text_file);
  pc.start("C:\\SPLICARD.COM");
  constexpr uint64_t kBudget = 200'000'000;
  pc.run_until_key_wait(kBudget);
  const uint64_t to_form = pc.instructions();
  pc.type("README\rTXT\r");
  if (pc.run_until_key_wait(kBudget) != emu::Stop::WaitingForKey) throw std::runtime_error(pc.fault());
  Run run{to_form, pc.instructions(), pc.dos_calls(), StackUsed(pc, memory_end), pc.file_exists("README.EXE")};
  std::filesystem::remove_all(pc.settings().sandbox);
  return run;
}

void PrintRuns() {
  const uint32_t memory_end = dos::ReadElfProgram(MAKER_ELF).memory_end;
  const Run build = RunMaker(std::string(20'000, 'x'), memory_end);
  const Run error = RunMaker("", memory_end);  // no text file: the error box
  std::printf("start-up to the name field      %9llu guest instructions\n", (unsigned long long)build.to_form);
  std::printf("a build of a 20000-byte text    %9llu guest instructions, %llu DOS calls, %s\n",
              (unsigned long long)build.total, (unsigned long long)build.dos_calls,
              build.built ? "README.EXE built" : "README.EXE NOT built");
  std::printf("stack used                      %6u of %u bytes (build), %u (error box)\n", unsigned(build.stack),
              unsigned(MAKER_STACK_BYTES), unsigned(error.stack));
}

}  // namespace

int main() {
  try {
    PrintMemory();
    PrintRuns();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_maker: %s\n", e.what());
    return 1;
  }
}
