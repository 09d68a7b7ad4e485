// INT 21h functions about the program itself: version, PSP, vectors, memory,
// file name parsing, extended error and the end of the program.
#include "emu/dos.h"
#include "emu/fcb_parser.h"
#include "emu/layout.h"
#include "emu/loader.h"

namespace emu {

namespace {
constexpr uint8_t kMicrosoftOem = 0xFF;
constexpr DosError kInvalidBlock = DosError(9);  // 4Ah: ES is not the start of a block
constexpr size_t kLongestName = 128;             // 29h looks no further than this
}  // namespace

uint32_t Dos::vector_address(uint8_t vector) const {
  return linear(memory_map::kVectorSegment, uint16_t(vector * 4));
}

bool Dos::vector_is_default(uint8_t vector) const {
  const uint32_t stub = uint32_t{memory_map::kRomSegment} << 16 | memory_map::stub_offset(vector);
  return memory_.dword(vector_address(vector)) == stub;
}

Outcome Dos::set_vector(Registers& r) {
  memory_.set_word(vector_address(r.al()), r.dx);
  memory_.set_word(vector_address(r.al()) + 2, r.ds);
  return Outcome::Done;
}

Outcome Dos::get_vector(Registers& r) {
  r.bx = memory_.word(vector_address(r.al()));
  r.es = memory_.word(vector_address(r.al()) + 2);
  return Outcome::Done;
}

Outcome Dos::version(Registers& r) {
  r.set_al(settings_.dos_major);
  r.set_ah(settings_.dos_minor);
  r.set_bh(kMicrosoftOem);
  r.set_bl(0);
  r.cx = 0;
  return Outcome::Done;
}

Outcome Dos::get_psp(Registers& r) {
  r.bx = psp_;
  return Outcome::Done;
}

// 29h: DS:SI the text, ES:DI the FCB, AL the parse flags. SI ends behind the
// name; AL = 0, 1 (wildcards) or FFh (no such drive).
Outcome Dos::parse_name(Registers& r) {
  const std::vector<uint8_t> bytes = memory_.bytes(linear(r.ds, r.si), kLongestName);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const uint32_t fcb_at = linear(r.es, r.di);
  FcbName fcb;
  memory_.read(fcb_at, fcb.data(), fcb.size());
  const ParsedName parsed = parse_fcb_name(text, r.al(), fcb, drive_exists);
  memory_.write(fcb_at, fcb.data(), fcb.size());
  r.si = uint16_t(r.si + parsed.consumed);
  r.set_al(parsed.result);
  return Outcome::Done;
}

// 4Ah: ES the block, BX the paragraphs wanted. A block that cannot grow so
// far fails with 8 and BX = the most it could have.
Outcome Dos::resize_memory(Registers& r) {
  uint16_t largest = 0;
  switch (arena_.resize(r.es, r.bx, largest)) {
    case Arena::Resize::Done:
      arena_.write_control_blocks(memory_);
      return succeed(r);
    case Arena::Resize::NotABlock: return fail(r, kInvalidBlock);
    case Arena::Resize::TooBig:
      r.bx = largest;
      return fail(r, DosError::InsufficientMemory);
  }
  return succeed(r);
}

Outcome Dos::extended_error(Registers& r) {
  const ExtendedError e = DosDisk::describe(last_error_);
  r.ax = uint16_t(e.code);
  r.set_bh(e.error_class);
  r.set_bl(e.action);
  r.set_ch(e.locus);
  return Outcome::Done;
}

Outcome Dos::terminate(Registers& r) { return end_program(r.al(), Termination::Normal); }

// As DOS does at the end of a program: its files are closed, its memory
// freed, and the vectors 22h-24h it may have changed are put back from the
// PSP.
Outcome Dos::end_program(uint8_t exit_code, Termination how) {
  disk_.close_all();
  for (const auto& [field, vector] : {std::pair{psp::kTerminateVector, 0x22},
                                     std::pair{psp::kBreakVector, 0x23},
                                     std::pair{psp::kCriticalVector, 0x24}})
    memory_.set_dword(vector_address(uint8_t(vector)), memory_.dword(linear(psp_, field)));
  arena_.release_owned_by(psp_);
  ended_ = true;
  exit_code_ = exit_code;
  termination_ = how;
  return Outcome::Ended;
}

}  // namespace emu
