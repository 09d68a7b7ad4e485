// INT 21h 4B00h, load and execute. The only program that can be run is the
// command interpreter that COMSPEC names: the PC runs it in host code
// (run by the CommandInterpreter), prints its output through the console
// as COMMAND.COM would, and returns as from a child that ended. The
// interpreter stands at the settings' COMSPEC value whether or not the
// environment names it.
#include <algorithm>

#include "emu/dos.h"
#include "emu/environment.h"
#include "emu/layout.h"

namespace emu {

namespace {

constexpr uint8_t kLoadAndExecute = 0x00;
constexpr uint8_t kTailEnd = '\r';
constexpr size_t kLongestTail = 127;
constexpr size_t kLongestEnvironment = 32768;

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return text;
}

}  // namespace

bool Dos::names_command_interpreter(const std::string& program) const {
  const auto given = disk_.full_path(program), comspec = disk_.full_path(settings_.comspec_value);
  if (given && comspec) return upper(*given) == upper(*comspec);
  return upper(program) == upper(settings_.comspec_value);
}

ExecRecord Dos::exec_record(const Registers& r, const std::string& program) const {
  ExecRecord record;
  record.program = program;
  const uint32_t block = linear(r.es, r.bx);
  auto far_pointer = [&](uint16_t field) {
    return linear(memory_.word(block + field + 2), memory_.word(block + field));
  };
  const uint32_t tail = far_pointer(exec_block::kTail);
  record.tail_count = memory_.byte(tail);
  for (uint8_t c; record.tail.size() < kLongestTail &&
                  (c = memory_.byte(tail + 1 + uint32_t(record.tail.size()))) != kTailEnd;)
    record.tail.push_back(char(c));
  memory_.read(far_pointer(exec_block::kFcb1), record.fcb1.data(), record.fcb1.size());
  memory_.read(far_pointer(exec_block::kFcb2), record.fcb2.data(), record.fcb2.size());
  record.environment_segment = memory_.word(block + exec_block::kEnvironment);
  const uint16_t environment = record.environment_segment != 0
                                   ? record.environment_segment
                                   : memory_.word(linear(psp_, psp::kEnvironment));
  record.environment = split_environment(memory_.bytes(linear(environment, 0), kLongestEnvironment));
  return record;
}

// DS:DX names the program, ES:BX points to the parameter block.
Outcome Dos::exec(Registers& r) {
  if (r.al() != kLoadAndExecute) throw NotImplemented::named("AX=4B%02Xh", r.al());
  const std::string program = path_at(r.ds, r.dx);
  if (!names_command_interpreter(program)) {
    uint16_t attributes = 0;
    return disk_call(r, [&] { return disk_.get_attributes(program, attributes); }, [&] {
      throw NotImplemented("AX=4B00h for a program other than the command interpreter (" + program + ")");
    });
  }
  if (uint32_t{arena_.largest_free()} * 16 < settings_.command_interpreter_bytes)
    return fail(r, DosError::InsufficientMemory);
  ExecRecord record = exec_record(r, program);
  record.result = interpreter_.run(record.tail, disk_);
  console_write(record.result.output);
  execs_.push_back(std::move(record));
  // DOS keeps nothing but CS:IP across a load and execute: a program must
  // put back its own stack and segments.  Leave every other register
  // scrambled, so a program that forgets is caught here and not on a PC.
  r.ax = r.bx = r.cx = r.dx = r.si = r.di = r.bp = 0xDEAD;
  r.ds = r.es = r.ss = 0x5EED;
  r.sp = 0x0BAD;
  return succeed(r);
}

}  // namespace emu
