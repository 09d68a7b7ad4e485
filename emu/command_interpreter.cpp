/*
 * Peels the command tail from the left: blanks, /C, more blanks, then the command word. What
 * follows COPY goes to run_copy; a tail that fails a step gets the bad-command text, also with
 * exit code 0.
 */
#include "emu/command_interpreter.h"

#include <algorithm>

#include "emu/command_interpreter_copy.h"
#include "emu/dos_disk_names.h"

namespace emu {
namespace {

constexpr std::string_view kBadCommand = "Bad command or file name\r\n";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return dos_upper(x) == dos_upper(y); });
}

}  // namespace

CommandResult run_command_tail(std::string_view tail, DosDisk& disk) {
  std::string_view rest = skip_blanks(tail);
  if (rest.size() < 2 || !equal_ignoring_case(rest.substr(0, 2), "/C")) return {std::string(kBadCommand), 0};
  rest = skip_blanks(rest.substr(2));
  // A switch or plus sign may touch the word: in "COPY/B X Y" it ends at the slash, and run_copy
  // receives "/B X Y". With no delimiter the whole rest is the word.
  const size_t word_end = std::min(rest.find_first_of(" \t/+"), rest.size());
  if (!equal_ignoring_case(rest.substr(0, word_end), "COPY")) return {std::string(kBadCommand), 0};
  return {run_copy(rest.substr(word_end), disk), 0};
}

CommandResult CommandInterpreter::run(std::string_view tail, DosDisk& disk) {
  tails_.emplace_back(tail);
  return run_command_tail(tail, disk);
}

}  // namespace emu
