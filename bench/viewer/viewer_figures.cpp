// Prints the viewer's figures: the size of PAGINOR.COM (goal: 2,048 bytes or
// less) and its memory, then, for payloads of 1 KB, 1 MB and 16 MB paged to
// the end on the emulated PC (a key at every prompt), the guest instructions
// per shown byte and the DOS calls per line.  Flat figures as the payload
// grows show that reading costs the same at any file position.
//
//   bench_viewer            all three payloads (16 MB takes some minutes)
//   bench_viewer 1k 1m      only these
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/elf_image.h"
#include "dos/mz_header.h"
#include "bench/support/bench_support.h"
#include "emu/pc.h"

namespace {

constexpr uint32_t kGoalBytes = 2048;

void PrintSize(const std::string& stub) {
  const dos::ProgramLayout layout = dos::ReadElfProgram(VIEWER_ELF);
  std::printf("PAGINOR.COM file                  %7zu bytes (goal %u: %s, %+d)\n", stub.size(), unsigned(kGoalBytes),
              stub.size() <= kGoalBytes ? "met" : "MISSED", int(stub.size()) - int(kGoalBytes));
  std::printf("  code and constant data          %7zu bytes\n", layout.image.size());
  std::printf("memory block (PSP to stack top)   %7u bytes, the same for every payload\n", unsigned(layout.memory_end));
  std::printf("  line store, read-ahead, stack   %7u bytes (not in the file)\n",
              unsigned(layout.memory_end - dos::kImageOrigin - layout.image.size()));
}

// Lines of ordinary text, 64 characters and CR LF, up to `bytes`.
std::string Payload(size_t bytes) {
  std::string text;
  text.reserve(bytes + 66);
  for (size_t line = 0; text.size() < bytes; ++line) {
    std::string row = "Line " + std::to_string(line) + " ";
    row.resize(64, char('a' + line % 26));
    text += row + "\r\n";
  }
  text.resize(bytes);
  return text;
}

struct Figures {
  uint64_t shown_bytes = 0, lines = 0, prompts = 0, instructions = 0, dos_calls = 0, reads = 0;
  double seconds = 0;
};

Figures PageToTheEnd(const std::string& stub, const std::string& payload) {
  emu::PC pc(bench_support::FreshSandbox("bench-viewer"));
  pc.write_file("TEXT.EXE", stub + payload);
  const auto begin = std::chrono::steady_clock::now();
  pc.start("C:\\TEXT.EXE");
  Figures figures;
  constexpr uint64_t kBudgetPerPage = 100'000'000;
  for (;;) {
    const emu::Stop stop = pc.run_until_key_wait(kBudgetPerPage);
    if (stop == emu::Stop::Exited) break;
    if (stop != emu::Stop::WaitingForKey) throw std::runtime_error("the viewer stopped: " + pc.fault());
    ++figures.prompts;
    pc.press(emu::keys::Space);
  }
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  for (const char c : pc.teletype_log()) figures.shown_bytes += c != '\r' && c != '\n' && c != '\b';
  figures.shown_bytes -= figures.prompts * (8 + 8);  // "more... " and its eight blanks
  figures.lines = uint64_t(std::count(pc.teletype_log().begin(), pc.teletype_log().end(), '\n')) - 1;
  figures.instructions = pc.instructions();
  figures.dos_calls = pc.dos_calls();
  figures.reads = pc.dos_calls(0x3F);
  std::filesystem::remove_all(pc.settings().sandbox);
  return figures;
}

struct Size {
  const char* name;
  size_t bytes;
};
constexpr Size kSizes[] = {{"1k", 1024}, {"1m", 1 << 20}, {"16m", 16 << 20}};

void PrintRun(const std::string& stub, const Size& size) {
  const Figures f = PageToTheEnd(stub, Payload(size.bytes));
  std::printf("%-4s %9zu bytes %7llu lines %6llu prompts: %7.1f instructions/byte %5.3f DOS calls/line "
              "(%llu reads)  [%.0f s]\n",
              size.name, size.bytes, (unsigned long long)f.lines, (unsigned long long)f.prompts,
              double(f.instructions) / double(f.shown_bytes), double(f.dos_calls) / double(f.lines),
              (unsigned long long)f.reads, f.seconds);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string stub = bench_support::ProgramBytes("PAGINOR.COM");
    PrintSize(stub);
    std::printf("paging to the end, a key at every prompt (the prompt's wipe waits 8 clock ticks of %llu "
                "instructions):\n", (unsigned long long)emu::Settings{}.instructions_per_tick);
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    for (const Size& size : kSizes)
      if (wanted.empty() || std::find(wanted.begin(), wanted.end(), size.name) != wanted.end()) PrintRun(stub, size);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_viewer: %s\n", e.what());
    return 1;
  }
}
