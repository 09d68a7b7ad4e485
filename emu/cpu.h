// The processor: Unicorn running real-mode 386 code in the first megabyte.
// Every INT n, IN and OUT of the guest is handed to CpuEvents, which the PC
// implements with its BIOS, DOS and ports. Instructions are counted one by
// one, so that a run can stop after an exact number of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/settings.h"

namespace emu {

class CpuEvents {
 public:
  virtual void on_interrupt(uint8_t vector) = 0;
  virtual uint32_t on_port_in(uint16_t port, int size) = 0;
  virtual void on_port_out(uint16_t port, int size, uint32_t value) = 0;

 protected:
  ~CpuEvents() = default;
};

class Cpu {
 public:
  enum class Pause { CountReached, Requested, Halted, Error };

  Cpu(CpuKind kind, CpuEvents& events);
  ~Cpu();
  Cpu(const Cpu&) = delete;
  Cpu& operator=(const Cpu&) = delete;

  Memory& memory() { return memory_; }
  const Memory& memory() const { return memory_; }

  Registers registers() const;
  // Writes back the registers that differ from `before` (16-bit parts only,
  // so the upper halves of the 32-bit registers stay as the guest had them).
  void set_registers(const Registers& now, const Registers& before);
  void load_registers(const Registers& all);

  // Runs from CS:IP until `instruction_limit` instructions have been executed
  // in all, or a service calls request_pause(), or the CPU stops by itself.
  Pause run(uint64_t instruction_limit);
  const std::string& error() const { return error_; }  // after Pause::Error or Halted

  void request_pause();
  // The INT being serviced will be executed again (a service that waits).
  void uncount_current() { --instructions_; }
  uint64_t instructions() const { return instructions_; }

 private:
  static void on_code(uc_struct*, uint64_t address, uint32_t size, void* self);
  static void on_interrupt(uc_struct*, uint32_t vector, void* self);
  static uint32_t on_in(uc_struct*, uint32_t port, int size, void* self);
  static void on_out(uc_struct*, uint32_t port, int size, uint32_t value, void* self);
  void present_old_flags();

  CpuKind kind_;
  CpuEvents& events_;
  uc_struct* engine_ = nullptr;
  Memory memory_;
  uint64_t instructions_ = 0;
  uint64_t limit_ = 0;
  uint64_t count_stop_address_ = 0;
  bool count_stop_ = false, requested_ = false;
  bool pushf_done_ = false;  // the previous instruction was PUSHF (older kinds only)
  std::string error_;
};

}  // namespace emu
