/*
 * Dispatches INT 21h calls: the function number in AH is looked up in a table of member functions,
 * and the entry found works directly on the guest's registers. Errors and successes go back
 * through fail() and succeed(), which set or clear the carry flag. Before the dispatch, handle()
 * counts the call, keeps a copy of the registers for the critical error code and may fail the call
 * because the settings ask for it.
 */
#include "emu/dos.h"

#include "emu/layout.h"

namespace emu {

const Dos::FunctionEntry Dos::kFunctions[] = {
    {0x06, &Dos::direct_console},   {0x0A, &Dos::buffered_input}, {0x19, &Dos::current_drive},
    {0x1A, &Dos::set_dta},          {0x25, &Dos::set_vector},     {0x29, &Dos::parse_name},
    {0x30, &Dos::version},          {0x35, &Dos::get_vector},     {0x3C, &Dos::create},
    {0x3D, &Dos::open},             {0x3E, &Dos::close},          {0x3F, &Dos::read},
    {0x40, &Dos::write},            {0x41, &Dos::remove},         {0x42, &Dos::seek},
    {0x43, &Dos::attributes},       {0x47, &Dos::current_directory}, {0x4A, &Dos::resize_memory},
    {0x4B, &Dos::exec},             {0x4C, &Dos::terminate},      {0x4E, &Dos::find_first},
    {0x4F, &Dos::find_next},        {0x59, &Dos::extended_error}, {0x62, &Dos::get_psp},
};

Dos::Dos(DosContext c)
    : memory_(c.memory), disk_(c.disk), keys_(c.keys), video_(c.video), arena_(c.arena),
      settings_(c.settings) {}

void Dos::start_program(uint16_t psp) {
  psp_ = psp;
  dta_ = linear(psp, psp::kDefaultDta);
}

Outcome Dos::handle(Registers& r) {
  // A 0Ah call waiting for keys is executed again with the same buffer. It is still one call, so
  // it is neither counted nor failed on purpose a second time.
  const bool resumed = line_ && r.ah() == 0x0A && line_->buffer == linear(r.ds, r.dx);
  if (!resumed) {
    ++calls_;
    ++calls_by_function_[r.ah()];
  }
  call_ = r;
  // The counter was raised just above, so occurrence 1 means the first call of that function.
  for (const auto& failing : settings_.faults.failing_calls)
    if (!resumed && failing.function == r.ah() && failing.occurrence == calls_by_function_[r.ah()])
      return fail(r, DosError(failing.error));
  for (const FunctionEntry& entry : kFunctions)
    if (entry.ah == r.ah()) return (this->*entry.function)(r);
  throw NotImplemented::named("AH=%02Xh", r.ah());
}

Outcome Dos::fail(Registers& r, DosError error) {
  last_error_ = error;
  r.ax = uint16_t(error);
  r.set_carry(true);
  return Outcome::Done;
}

Outcome Dos::succeed(Registers& r) {
  r.set_carry(false);
  return Outcome::Done;
}

std::string Dos::path_at(uint16_t segment, uint16_t offset) const {
  return memory_.asciz(linear(segment, offset));
}

}  // namespace emu
