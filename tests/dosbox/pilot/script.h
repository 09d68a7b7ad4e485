// The pilot's script: one command a line, read by the pilot in DOS and by
// the host tests, which drive the emulated PC with the same steps.
//
//   run PATH[ TAIL]   start a program (TAIL, blank included, is its command tail)
//   shell COMMAND     start COMSPEC with " /C COMMAND"
//   wait TEXT         hold until TEXT stands on the screen
//   idle              hold until the program waits for a key on a settled screen
//   pause N           hold for N clock ticks
//   pace N            N clock ticks between keys from now on (at least 1)
//   type TEXT         the keys of TEXT, one by one
//   key NAME          one named key: enter, esc, backspace, tab, space, f1, ...
//   snap [NAME]       copy the screen (the name is for the host's eyes only)
//
// The steps after a run or shell belong to that program; when it ends the
// pilot copies the screen once more.  Blank lines and lines starting with
// ";" are ignored.  Plain C++, shared by the pilot and the host.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace pilot {

enum class Action : uint8_t { Run, Shell, Wait, Idle, Pause, Pace, Key, Snap };

struct Step {
  Action action = Action::Snap;
  uint16_t value = 0;   // ticks for pause and pace, the BIOS key word for key
  console::Text text;   // path and tail, command, text to wait for, snap name
};

// TooLong: the script file does not fit the pilot's memory (the pilot's
// own check; the parser never gives it).
enum class ScriptError : uint8_t {
  None, UnknownCommand, UnknownKey, BadNumber, MissingText, UnexpectedText, TooManySteps, NoProgram, TooLong };

struct ParseResult {
  uint16_t count = 0;       // steps stored
  ScriptError error = ScriptError::None;
  uint16_t line = 0;        // 1-based line of the error
};

// Parses the script into steps; texts point into `script`.
ParseResult ParseScript(console::Text script, Step* steps, uint16_t capacity);

// True for the steps that start a program.
constexpr bool StartsProgram(Action action) { return action == Action::Run || action == Action::Shell; }

// Splits "PATH TAIL" at its first blank: the path, and the tail with its blank.
void SplitRun(console::Text text, console::Text& path, console::Text& tail);

}  // namespace pilot
