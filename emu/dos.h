// INT 21h: the DOS functions our programs call, behaving as DOS 3.3 to 6.22
// do. Files go to the DosDisk (drive C:), console input to the key queue,
// console output to the BIOS teletype. A critical error on the disk calls
// the program's INT 24h handler in guest code, as DOS does.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "emu/arena.h"
#include "emu/bios_video.h"
#include "emu/command_interpreter.h"
#include "emu/dos_disk.h"
#include "emu/keyboard.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/service.h"
#include "emu/settings.h"

namespace emu {

// What the command interpreter received from one INT 21h 4B00h.
struct ExecRecord {
  std::string program;         // DS:DX as the caller passed it
  uint8_t tail_count = 0;      // the tail's count byte
  std::string tail;            // the bytes after it, up to the CR
  std::array<uint8_t, 16> fcb1{}, fcb2{};
  uint16_t environment_segment = 0;      // as passed; 0 = the caller's own
  std::vector<std::string> environment;  // the strings of the block the child gets
  CommandResult result;
};

enum class Termination { Normal, Break, CriticalError };

// The parts of the PC that DOS uses.
struct DosContext {
  Memory& memory;
  DosDisk& disk;
  KeyQueue& keys;
  BiosVideo& video;
  Arena& arena;
  const Settings& settings;
};

class Dos {
 public:
  explicit Dos(DosContext context);

  void start_program(uint16_t psp);        // the loaded program becomes the current one
  Outcome handle(Registers& r);            // INT 21h
  Outcome critical_return(Registers& r);   // the guest's INT 24h handler has returned

  uint16_t psp() const { return psp_; }
  bool ended() const { return ended_; }
  int exit_code() const { return exit_code_; }
  Termination termination() const { return termination_; }
  const std::vector<ExecRecord>& execs() const { return execs_; }
  uint64_t calls() const { return calls_; }
  uint64_t calls(uint8_t function) const { return calls_by_function_[function]; }

 private:
  using Function = Outcome (Dos::*)(Registers&);
  struct FunctionEntry {
    uint8_t ah;
    Function function;
  };
  static const FunctionEntry kFunctions[];

  // Console (dos_console.cpp).
  Outcome direct_console(Registers& r);   // 06h
  Outcome buffered_input(Registers& r);   // 0Ah
  void console_write(std::string_view bytes);
  void echo_key(uint8_t character, std::vector<uint8_t>& widths);
  // Files (dos_files.cpp).
  Outcome current_drive(Registers& r);      // 19h
  Outcome create(Registers& r);             // 3Ch
  Outcome open(Registers& r);               // 3Dh
  Outcome close(Registers& r);              // 3Eh
  Outcome read(Registers& r);               // 3Fh
  Outcome write(Registers& r);              // 40h
  Outcome remove(Registers& r);             // 41h
  Outcome seek(Registers& r);               // 42h
  Outcome attributes(Registers& r);         // 43h
  Outcome current_directory(Registers& r);  // 47h
  bool standard_handle(uint16_t handle) const { return handle < DosDisk::kFirstHandle; }
  // Directory search (dos_find.cpp).
  Outcome set_dta(Registers& r);     // 1Ah
  Outcome find_first(Registers& r);  // 4Eh
  Outcome find_next(Registers& r);   // 4Fh
  void fill_dta(const FindState& state, const FindResult& found);
  // Process (dos_process.cpp).
  Outcome set_vector(Registers& r);      // 25h
  Outcome parse_name(Registers& r);      // 29h
  Outcome version(Registers& r);         // 30h
  Outcome get_vector(Registers& r);      // 35h
  Outcome resize_memory(Registers& r);   // 4Ah
  Outcome terminate(Registers& r);       // 4Ch
  Outcome extended_error(Registers& r);  // 59h
  Outcome get_psp(Registers& r);         // 62h
  Outcome end_program(uint8_t exit_code, Termination how);
  uint32_t vector_address(uint8_t vector) const;  // where IVT entry `vector` lives
  bool vector_is_default(uint8_t vector) const;   // still pointing at the BIOS/DOS stub
  // Load and execute (dos_exec.cpp).
  Outcome exec(Registers& r);  // 4Bh
  ExecRecord exec_record(const Registers& r, const std::string& program) const;
  bool names_command_interpreter(const std::string& program) const;
  // Critical errors (critical_error.cpp).
  Outcome critical_error(Registers& r);
  Outcome answer_critical(Registers& r, CriticalAnswer answer, const CriticalError& error);

  Outcome fail(Registers& r, DosError error);
  static Outcome succeed(Registers& r);
  std::string path_at(uint16_t segment, uint16_t offset) const;
  // Runs a DosDisk call; on success `then` fills the registers. A critical
  // error goes to INT 24h, any other error fails the INT 21h call.
  template <class Call, class Then>
  Outcome disk_call(Registers& r, Call call, Then then) {
    const DosError error = call();
    if (DosDisk::is_critical(error)) return critical_error(r);
    if (error != DosError::None) return fail(r, error);
    then();
    return succeed(r);
  }

  Memory& memory_;
  DosDisk& disk_;
  KeyQueue& keys_;
  BiosVideo& video_;
  Arena& arena_;
  const Settings& settings_;

  uint16_t psp_ = 0;
  bool ended_ = false;
  int exit_code_ = 0;
  Termination termination_ = Termination::Normal;
  DosError last_error_ = DosError::None;
  uint64_t calls_ = 0;
  std::array<uint64_t, 256> calls_by_function_{};
  Registers call_;  // the registers as the current INT 21h found them

  struct LineInput {
    uint32_t buffer;
    std::vector<uint8_t> widths;  // screen columns each stored character's echo took
  };
  std::optional<LineInput> line_;       // 0Ah waiting for more keys
  std::optional<uint8_t> pending_scan_;  // 06h: the scan code behind a 0
  std::bitset<DosDisk::kFirstHandle> closed_standard_;

  uint32_t dta_ = 0;
  std::map<uint32_t, FindState> searches_;  // by DTA address, as DOS keeps them in the DTA

  struct PendingCritical {
    Registers call;
    CriticalError error;
  };
  std::optional<PendingCritical> critical_;

  CommandInterpreter interpreter_;
  std::vector<ExecRecord> execs_;
};

}  // namespace emu
