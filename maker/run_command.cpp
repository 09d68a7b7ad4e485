#include "maker/run_command.h"

#include "dos/exec.h"
#include "dos/far_memory.h"
#include "dos/intcall.h"
#include "dos/psp.h"
#include "maker/errors.h"
#include "maker/shell_rules.h"

namespace maker {
namespace {

uint16_t EnvironmentSegment() { return dos::ReadWord({dos::OwnSegment(), dos::psp::kEnvironment}); }

ProgramPath CommandInterpreter(uint16_t environment) {
  ProgramPath path;
  const auto at = [environment](uint16_t i) { return dos::ReadByte({environment, i}); };
  const ComspecSearch found = FindComspec(at, path);
  if (found == ComspecSearch::Missing) RaiseError(error::NoCommandInterpreter);
  if (found == ComspecSearch::TooLong) RaiseError(error::PathTooLong);
  return path;
}

}  // namespace

void RunCommand(console::Text command) {
  const uint16_t environment = EnvironmentSegment();
  const ProgramPath interpreter = CommandInterpreter(environment);
  CommandTail tail;
  if (!MakeCommandTail(command, tail)) RaiseError(error::PathTooLong);

  // The file control blocks get the first two names of the command, as a
  // command interpreter fills them for the programs it starts.
  dos::FileControlBlock first = {}, second = {};
  const char* rest = dos::ParseFileName(tail.text + kTailLead.length, dos::parse::SkipLeadingSeparators, first);
  dos::ParseFileName(rest, dos::parse::SkipLeadingSeparators, second);

  dos::Execute(interpreter.c_str(), {environment, &tail, &first, &second});
}

}  // namespace maker
