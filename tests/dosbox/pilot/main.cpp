// PILOT.COM: runs the programs of a script (PILOT SCRIPT.TXT), types their
// keys through the BIOS keyboard buffer from its clock-tick hook, copies
// the screen at the marks and whenever a program ends, and afterwards
// writes the copies (SNAPnn.BIN) and its report (PILOT.LOG).  It runs in
// DOSBox for the acceptance suite; see script.h for the script language.
#include "console/console.h"
#include "dos/exec.h"
#include "dos/files.h"
#include "dos/process.h"
#include "dos/psp.h"
#include "tests/dosbox/pilot/dos_services.h"
#include "tests/dosbox/pilot/hooks.h"
#include "tests/dosbox/pilot/report.h"
#include "tests/dosbox/pilot/screen.h"
#include "tests/dosbox/pilot/script.h"
#include "tests/dosbox/pilot/snapshots.h"
#include "tests/dosbox/pilot/text_match.h"
#include "tests/dosbox/pilot/ticker.h"

extern "C" char __memory_end[];  // tiny.ld: the end of code, data and stack

namespace pilot {
namespace {

using console::Text;

constexpr uint16_t kScriptCapacity = 8192;
constexpr uint16_t kStepCapacity = 512;

char script_text[kScriptCapacity + 1];  // one byte more, to see a script too long
Step steps[kStepCapacity];
console::TextBuffer<127> program_path;
uint8_t command_tail[128];
dos::FileControlBlock first_fcb, second_fcb;

// The script's file name: the command tail without its blanks.
void ScriptName(console::TextBuffer<127>& name) {
  const uint16_t psp = dos::PspSegment();
  const uint8_t length = dos::ReadByte({psp, dos::psp::kTailLength});
  for (uint8_t i = 0; i < length; ++i) {
    const char c = char(dos::ReadByte({psp, uint16_t(dos::psp::kTailText + i)}));
    if (c != ' ' && c != '\t') name.Append(c);
  }
  if (name.length == 0) name.Append("SCRIPT.TXT");
}

uint16_t LoadScript(Text& script) {
  console::TextBuffer<127> name;
  ScriptName(name);
  dos::Handle handle;
  if (uint16_t e = dos::Open(name.c_str(), dos::access::Read, handle)) return e;
  uint16_t done = 0;
  const uint16_t e = dos::Read(handle, script_text, kScriptCapacity + 1, done);
  dos::Close(handle);
  script = Text(script_text, done);
  return e;
}

// The value of COMSPEC in our environment, or an empty text.
Text Comspec() {
  constexpr Text kName = "COMSPEC=";
  static console::TextBuffer<255> entry;
  const uint16_t environment = dos::ReadWord({dos::PspSegment(), dos::psp::kEnvironment});
  for (uint16_t at = 0; dos::ReadByte({environment, at});) {
    entry.Clear();
    while (const char c = char(dos::ReadByte({environment, at++}))) entry.Append(c);
    if (StartsWith(entry.text(), kName)) return Text(entry.data + kName.length, uint16_t(entry.length - kName.length));
  }
  return Text();
}

// The tail in DOS form: count byte, text, carriage return.
void SetTail(Text first, Text second) {
  uint8_t count = 0;
  auto append = [&count](Text part) {
    for (uint16_t i = 0; i < part.length && count < 126; ++i) command_tail[1 + count++] = uint8_t(part[i]);
  };
  append(first);
  append(second);
  command_tail[0] = count;
  command_tail[1 + count] = '\r';
}

// The file control blocks filled from the first two names of the tail, as
// a command interpreter fills them.
void ParseTailNames() {
  const char* rest = reinterpret_cast<const char*>(command_tail + 1);
  rest = dos::ParseFileName(rest, dos::parse::SkipLeadingSeparators, first_fcb);
  dos::ParseFileName(rest, dos::parse::SkipLeadingSeparators, second_fcb);
}

// Starts the program of a run or shell step and waits for its end.
uint16_t Start(const Step& step) {
  program_path.Clear();
  if (step.action == Action::Shell) {
    program_path.Append(Comspec());
    SetTail(" /C ", step.text);
  } else {
    Text path, tail;
    SplitRun(step.text, path, tail);
    program_path.Append(path);
    SetTail(tail, Text());
  }
  ParseTailNames();
  return dos::Execute(program_path.c_str(), {0, command_tail, &first_fcb, &second_fcb});
}

uint16_t SegmentEnd(uint16_t first, uint16_t count) {
  uint16_t end = first;
  while (end < count && !StartsProgram(steps[end].action)) ++end;
  return end;
}

void RunAll(uint16_t count) {
  uint16_t run = 0;
  for (uint16_t at = 0; at < count; ++run) {
    const uint16_t end = SegmentEnd(uint16_t(at + 1), count);
    BeginSteps(steps, uint16_t(at + 1), end);
    const uint16_t error = Start(steps[at]);
    const uint16_t reached = EndSteps();
    if (error) {
      Note("refused", uint16_t(run + 1), error);
    } else {
      TakeSnapshot();
      Note("exit", uint16_t(run + 1), ChildExitCode());
    }
    if (reached < end) Note("unreached", uint16_t(run + 1), reached);
    at = end;
  }
}

void ReportGiveUps() {
  const GiveUps& given_up = StepsGivenUp();
  for (uint16_t i = 0; i < given_up.count; ++i) Note("gaveup", given_up.steps[i]);
}

uint16_t OwnParagraphs() { return uint16_t((reinterpret_cast<uintptr_t>(__memory_end) + 15) / 16); }

// Prepares everything, runs the script, writes the results; returns the
// first DOS error that stopped it, 0 when none did.
uint16_t Session() {
  Text script;
  if (uint16_t e = LoadScript(script)) return e;
  const ParseResult parsed = script.length > kScriptCapacity ? ParseResult{0, ScriptError::TooLong, 0}
                                                             : ParseScript(script, steps, kStepCapacity);
  if (parsed.error != ScriptError::None) {
    Note("script", parsed.line, uint16_t(parsed.error));
    return 0;
  }
  if (uint16_t e = dos::ResizeMemory(dos::PspSegment(), OwnParagraphs())) return e;
  if (uint16_t e = ReserveSnapshots()) return e;
  SetScreenRows(uint8_t(console::BiosRows()));
  console::SetColour(7, 0);
  console::ClearScreen();
  InstallHooks();
  RunAll(parsed.count);
  RemoveHooks();
  ReportGiveUps();
  Note("snaps", SnapshotCount());
  if (LostSnapshots()) Note("lost", LostSnapshots());
  return WriteSnapshots();
}

}  // namespace
}  // namespace pilot

extern "C" void ProgramMain() {
  if (uint16_t e = pilot::Session()) pilot::Note("failed", e);
  pilot::WriteReport();
}
