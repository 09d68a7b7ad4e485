// PILOT.LOG, the pilot's account of the session for the host: one fact a
// line, a word and numbers.
//
//   exit RUN CODE       program RUN (from 1) ended with exit code CODE
//   refused RUN ERROR   DOS could not start program RUN (DOS error code)
//   gaveup STEP         the wait or idle at step STEP (from 0) ran out
//   unreached RUN STEP  program RUN ended before step STEP was done
//   snaps COUNT         screen copies written
//   lost COUNT          screen copies that found no room
//   script LINE ERROR   the script cannot be read (line, ScriptError)
//   failed ERROR        a DOS error while preparing or writing files
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace pilot {

void Note(console::Text word, uint16_t first);
void Note(console::Text word, uint16_t first, uint16_t second);
// Writes PILOT.LOG; returns the DOS error code.
uint16_t WriteReport();

}  // namespace pilot
