/*
 * Builds a runnable program in guest memory from the bytes of an MZ file. load_program checks the
 * header, takes one arena block for the environment and one for PSP and image, copies the image,
 * relocates it, and then fills in the PSP and the start registers. The order matters: the
 * relocations patch the image already in memory, and the default FCBs go into a PSP that write_psp
 * has just cleared. Failures the loader detects are thrown as LoadError.
 */
#include "emu/loader.h"

#include <algorithm>
#include <array>

#include "emu/environment.h"
#include "emu/fcb_parser.h"
#include "emu/layout.h"
#include "emu/mz_header.h"

namespace emu {

namespace {

// Rounds up to whole paragraphs: 16 bytes need 1, 17 need 2, and 0 need none.
constexpr uint32_t paragraphs_for(uint32_t bytes) { return (bytes + 15) / 16; }

constexpr uint8_t kDriveC = 3;
constexpr uint8_t kUnusedHandle = 0xFF;
// Standard handles 0-4 (CON, CON, CON, AUX, PRN) in the program's handle table.
constexpr std::array<uint8_t, 5> kStandardHandles = {1, 1, 1, 0, 2};
constexpr uint8_t kHandleTableSize = 20;
constexpr uint16_t kStartFlags = 0x0202;  // interrupts enabled

void copy_vector(Memory& memory, uint16_t psp, uint16_t field, uint8_t vector) {
  // Copies offset and segment together as one dword; vector 22h is read from 0000:0088.
  memory.set_dword(linear(psp, field), memory.dword(linear(memory_map::kVectorSegment, vector * 4u)));
}

// Parses the first two names of the tail into the default FCBs; returns AX
// as DOS hands it to a new program (FFh per FCB whose drive is invalid).
uint16_t write_default_fcbs(Memory& memory, uint16_t psp, const std::string& tail) {
  uint16_t ax = 0;
  std::string_view rest = tail;
  for (const auto& [field, shift] : {std::pair{psp::kFcb1, 0}, std::pair{psp::kFcb2, 8}}) {
    FcbName name{};
    // The second pass starts where the first name ended. For " A.TXT D:B" the first consumes 6
    // characters; the second finds drive 4, which does not exist, and AX becomes FF00h.
    const ParsedName parsed = parse_fcb_name(rest, parse_flag::kSkipSeparators, name, drive_exists);
    memory.write(linear(psp, field), name.data(), name.size());
    if (parsed.result == parse_result::kBadDrive) ax = uint16_t(ax | 0xFF << shift);
    rest.remove_prefix(parsed.consumed);
  }
  return ax;
}

}  // namespace

bool drive_exists(uint8_t drive) { return drive == kDriveC; }

void write_psp(Memory& memory, uint16_t psp, uint16_t memory_top, uint16_t environment,
               const std::string& tail) {
  // Clears the whole 256-byte PSP, so this must precede every other write to it, the default FCBs
  // included.
  memory.fill(linear(psp, 0), 0, 0x100);
  const uint8_t int20[] = {0xCD, 0x20};
  memory.write(linear(psp, psp::kInt20), int20, sizeof int20);
  memory.set_word(linear(psp, psp::kMemoryTop), memory_top);
  copy_vector(memory, psp, psp::kTerminateVector, 0x22);
  copy_vector(memory, psp, psp::kBreakVector, 0x23);
  copy_vector(memory, psp, psp::kCriticalVector, 0x24);
  // The program is entered as its own parent.
  memory.set_word(linear(psp, psp::kParent), psp);
  // All 20 entries are marked unused first; the next write then opens handles 0 to 4.
  memory.fill(linear(psp, psp::kHandleTable), kUnusedHandle, kHandleTableSize);
  memory.write(linear(psp, psp::kHandleTable), kStandardHandles.data(), kStandardHandles.size());
  memory.set_word(linear(psp, psp::kEnvironment), environment);
  memory.set_word(linear(psp, psp::kHandleCount), kHandleTableSize);
  memory.set_word(linear(psp, psp::kHandleTablePointer), psp::kHandleTable);
  memory.set_word(linear(psp, psp::kHandleTablePointer + 2), psp);
  const uint8_t dos_call[] = {0xCD, 0x21, 0xCB};
  memory.write(linear(psp, psp::kDosCall), dos_call, sizeof dos_call);
  // With 126 characters at 81h the CR lands on FFh, the last byte of the PSP; a longer tail would
  // push it into the load image.
  const std::string text = tail.substr(0, psp::kMaxTail);
  memory.set_byte(linear(psp, psp::kTailCount), uint8_t(text.size()));
  memory.write(linear(psp, psp::kTailText), text.data(), text.size());
  memory.set_byte(linear(psp, uint16_t(psp::kTailText + text.size())), '\r');
}

LoadedProgram load_program(Memory& memory, Arena& arena, const Settings& settings,
                           const LoadRequest& request) {
  const auto header = read_mz_header(request.file);
  if (!header) throw LoadError("not an MZ executable (no MZ signature)");
  // The header may claim more than the file holds, so the smaller figure wins and the image copy
  // below stays inside the file. Bytes behind the covered part are not loaded.
  const uint32_t covered = std::min<uint32_t>(header->covered_bytes(), uint32_t(request.file.size()));
  // Without this check the unsigned subtraction below could wrap to a huge image size.
  if (covered < header->header_bytes()) throw LoadError("the MZ header's size fields cover less than the header");

  LoadedProgram program;
  program.image_bytes = covered - header->header_bytes();
  const uint32_t image_paragraphs = paragraphs_for(program.image_bytes);

  const std::vector<uint8_t> environment = build_environment(settings, request.program_path);
  const auto environment_segment = arena.allocate(uint16_t(paragraphs_for(uint32_t(environment.size()))), 0);
  if (!environment_segment) throw LoadError("not enough memory for the environment");

  const uint32_t needed = psp::kParagraphs + image_paragraphs + header->min_alloc;
  const uint32_t wanted = psp::kParagraphs + image_paragraphs + header->max_alloc;
  // Measured after the environment has its block, so the program can only count on what is left.
  const uint32_t largest = arena.largest_free();
  if (largest < needed) throw LoadError("not enough memory to load the program");
  // A program asking for FFFFh extra paragraphs gets the largest free block. The inner max covers
  // a header whose max_alloc is below its min_alloc.
  const auto size = uint16_t(std::min(largest, std::max(wanted, needed)));
  const uint16_t psp = *arena.allocate(size, 0);
  // The owner is the PSP segment, known only after the allocation; both blocks are first taken
  // with owner 0.
  arena.set_owner(psp, psp);
  arena.set_owner(*environment_segment, psp);
  program.psp = psp;
  program.environment = *environment_segment;

  arena.write_control_blocks(memory);
  memory.write(linear(program.environment, 0), environment.data(), environment.size());
  const auto load_segment = uint16_t(psp + psp::kParagraphs);
  memory.write(linear(load_segment, 0), request.file.data() + header->header_bytes(), program.image_bytes);
  for (const Relocation& r : read_relocations(*header, request.file)) {
    const uint32_t at = linear(uint16_t(load_segment + r.segment), r.offset);
    // The stored segment is relative to the image start: with load segment 1010h, a word of 0020h
    // becomes 1030h.
    memory.set_word(at, uint16_t(memory.word(at) + load_segment));
  }

  write_psp(memory, psp, uint16_t(psp + size), program.environment, request.tail);
  Registers& r = program.registers;
  r.ax = write_default_fcbs(memory, psp, request.tail);
  // CS and SS are relative to the load segment and need the same shift as the relocated words; IP
  // and SP are taken as they are.
  r.cs = uint16_t(load_segment + header->cs);
  r.ip = header->ip;
  r.ss = uint16_t(load_segment + header->ss);
  r.sp = header->sp;
  r.ds = r.es = psp;
  r.flags = kStartFlags;
  return program;
}

}  // namespace emu
