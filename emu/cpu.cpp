/*
 * Wraps a Unicorn x86 engine in 16-bit mode and runs guest code in counted slices. The code hook
 * is called before an instruction executes: it counts, stops the run at the limit and, for the
 * older processor kinds, corrects the flags word that PUSHF stored. The interrupt and port hooks
 * pass their events to the CpuEvents object, and a service may call request_pause() to end the
 * run. Afterwards run() works out from the engine's result and the flags set on the way why it
 * stopped.
 */
#include "emu/cpu.h"

#include <unicorn/unicorn.h>

#include <array>
#include <stdexcept>

#include "emu/layout.h"

namespace emu {

namespace {

uc_engine* open_engine() {
  uc_engine* engine = nullptr;
  if (uc_open(UC_ARCH_X86, UC_MODE_16, &engine) != UC_ERR_OK)
    throw std::runtime_error("Unicorn cannot open an x86 engine");
  if (uc_mem_map(engine, 0, memory_map::kMappedBytes, UC_PROT_ALL) != UC_ERR_OK)
    throw std::runtime_error("Unicorn cannot map the first megabyte");
  return engine;
}

// Registers in the order of the fields of Registers.
constexpr std::array<int, 14> kRegisterIds = {
    UC_X86_REG_AX, UC_X86_REG_BX, UC_X86_REG_CX, UC_X86_REG_DX, UC_X86_REG_SI,
    UC_X86_REG_DI, UC_X86_REG_BP, UC_X86_REG_SP, UC_X86_REG_DS, UC_X86_REG_ES,
    UC_X86_REG_SS, UC_X86_REG_CS, UC_X86_REG_IP, UC_X86_REG_FLAGS};

// The pointers lead into r itself, so r must outlive the array. Their order has to match
// kRegisterIds, because both are walked with one index.
std::array<uint16_t*, 14> fields(Registers& r) {
  return {&r.ax, &r.bx, &r.cx, &r.dx, &r.si, &r.di, &r.bp,
          &r.sp, &r.ds, &r.es, &r.ss, &r.cs, &r.ip, &r.flags};
}

constexpr uint8_t kPushf = 0x9C;
constexpr uint16_t kFlagsHighNibble = 0xF000;

}  // namespace

Cpu::Cpu(CpuKind kind, CpuEvents& events)
    : kind_(kind), events_(events), engine_(open_engine()), memory_(engine_) {
  // A range whose begin lies above its end, here 1 and 0, makes Unicorn call the hook for every
  // address. The hooks keep the this pointer, so the Cpu must stay where it is; its copy
  // operations are deleted.
  uc_hook hook;
  uc_hook_add(engine_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Cpu::on_code), this, 1, 0);
  uc_hook_add(engine_, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&Cpu::on_interrupt), this, 1, 0);
  uc_hook_add(engine_, &hook, UC_HOOK_INSN, reinterpret_cast<void*>(&Cpu::on_in), this, 1, 0,
              UC_X86_INS_IN);
  uc_hook_add(engine_, &hook, UC_HOOK_INSN, reinterpret_cast<void*>(&Cpu::on_out), this, 1, 0,
              UC_X86_INS_OUT);
}

Cpu::~Cpu() { uc_close(engine_); }

Registers Cpu::registers() const {
  uint64_t values[kRegisterIds.size()] = {};
  void* pointers[kRegisterIds.size()];
  // Each register gets a zeroed 64-bit slot, since the engine writes through untyped pointers;
  // only the low 16 bits are used below.
  for (size_t i = 0; i < kRegisterIds.size(); ++i) pointers[i] = &values[i];
  auto ids = kRegisterIds;
  uc_reg_read_batch(engine_, ids.data(), pointers, int(ids.size()));
  Registers r;
  auto out = fields(r);
  for (size_t i = 0; i < kRegisterIds.size(); ++i) *out[i] = uint16_t(values[i]);
  return r;
}

void Cpu::set_registers(const Registers& now, const Registers& before) {
  Registers a = now, b = before;
  auto changed = fields(a), old = fields(b);
  for (size_t i = 0; i < kRegisterIds.size(); ++i) {
    if (*changed[i] == *old[i]) continue;
    uint64_t value = *changed[i];
    uc_reg_write(engine_, kRegisterIds[i], &value);
  }
}

void Cpu::load_registers(const Registers& all) {
  Registers values = all;
  auto in = fields(values);
  for (size_t i = 0; i < kRegisterIds.size(); ++i) {
    uint64_t value = *in[i];
    uc_reg_write(engine_, kRegisterIds[i], &value);
  }
}

Cpu::Pause Cpu::run(uint64_t instruction_limit) {
  // The limit is compared with a count that is not reset here: to run 1000 more instructions, pass
  // instructions() + 1000.
  limit_ = instruction_limit;
  count_stop_ = requested_ = false;
  error_.clear();
  const Registers r = registers();
  const uc_err err = uc_emu_start(engine_, linear(r.cs, r.ip), memory_map::kMappedBytes, 0, 0);
  if (count_stop_) {
    // Unicorn leaves the linear address in IP when a code hook stops it;
    // the instruction there has not run yet.
    uint64_t ip = uint16_t(count_stop_address_ - (uint32_t{registers().cs} << 4));
    // With CS = 1000h and a stop at 10123h, IP becomes 0123h.
    uc_reg_write(engine_, UC_X86_REG_IP, &ip);
  }
  // An engine error outranks both flags, and a requested pause outranks the count.
  if (err != UC_ERR_OK) {
    error_ = uc_strerror(err);
    return Pause::Error;
  }
  if (requested_) return Pause::Requested;
  if (count_stop_) return Pause::CountReached;
  error_ = "the processor stopped (HLT)";
  return Pause::Halted;
}

void Cpu::request_pause() {
  requested_ = true;
  uc_emu_stop(engine_);
}

void Cpu::on_code(uc_struct*, uint64_t address, uint32_t, void* self) {
  auto& cpu = *static_cast<Cpu*>(self);
  // After a pause request nothing more is counted, and pushf_done_ keeps its value for the next
  // run.
  if (cpu.requested_) return;
  // The test comes before the increment: with a limit of 5, five instructions run and the sixth
  // stops here uncounted.
  if (cpu.instructions_ >= cpu.limit_) {
    cpu.count_stop_ = true;
    cpu.count_stop_address_ = address;
    uc_emu_stop(cpu.engine_);
    return;
  }
  ++cpu.instructions_;
  if (cpu.kind_ == CpuKind::I386) return;
  // The flags word is on the stack only once PUSHF has run, so its correction waits for the hook
  // of the following instruction. It must come before pushf_done_ is overwritten for the current
  // one.
  if (cpu.pushf_done_) cpu.present_old_flags();
  cpu.pushf_done_ = cpu.memory_.byte(uint32_t(address)) == kPushf;
}

// The flags word that PUSHF just stored gets bits 12-15 as an 8086 (all set)
// or a 286 in real mode (all clear) would have them.
void Cpu::present_old_flags() {
  const Registers r = registers();
  const uint32_t top = linear(r.ss, r.sp);
  const uint16_t pushed = memory_.word(top);
  // A pushed 7202h becomes F202h on an 8086 and 0202h otherwise.
  memory_.set_word(top, kind_ == CpuKind::I8086 ? uint16_t(pushed | kFlagsHighNibble)
                                                : uint16_t(pushed & ~kFlagsHighNibble));
}

void Cpu::on_interrupt(uc_struct*, uint32_t vector, void* self) {
  static_cast<Cpu*>(self)->events_.on_interrupt(uint8_t(vector));
}

uint32_t Cpu::on_in(uc_struct*, uint32_t port, int size, void* self) {
  return static_cast<Cpu*>(self)->events_.on_port_in(uint16_t(port), size);
}

void Cpu::on_out(uc_struct*, uint32_t port, int size, uint32_t value, void* self) {
  static_cast<Cpu*>(self)->events_.on_port_out(uint16_t(port), size, value);
}

}  // namespace emu
