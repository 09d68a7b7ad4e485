// The program that COMSPEC names. When a guest loads and executes it, the PC
// runs no guest code: it hands the command tail to run_command_tail, prints
// the output through the teletype and returns to the guest as from a child
// that ended.
//
// Understood: " /C COPY ..." (leading blanks, /C or /c, COPY in any case) with
// the COPY of MS-DOS COMMAND.COM for files on C: (concatenation with "+",
// /A and /B switches). Anything else gets "Bad command or file name".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "emu/dos_disk.h"

namespace emu {

struct CommandResult {
  std::string output;     // what COMMAND.COM would print, CR LF line ends
  uint8_t exit_code = 0;  // COMMAND.COM /C ends with 0 whatever COPY did
};

// tail: the bytes after the count byte, up to (not including) the CR.
CommandResult run_command_tail(std::string_view tail, DosDisk& disk);

// The same with a log of every tail received, for tests.
class CommandInterpreter {
 public:
  CommandResult run(std::string_view tail, DosDisk& disk);
  const std::vector<std::string>& tails() const { return tails_; }

 private:
  std::vector<std::string> tails_;
};

}  // namespace emu
