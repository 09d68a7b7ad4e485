/*
 * Turns script text into a flat array of steps that the caller provides. ParseScript cuts the text
 * into lines and hands each one to a Builder, which looks up the first word in kCommands and lets
 * the argument kind found there decide how the rest is checked and stored. A line may give several
 * steps, since typed text becomes one key step per character. The first error ends the parse, and
 * the steps stored before it stay counted.
 */
#include "tests/dosbox/pilot/script.h"

#include "tests/dosbox/pilot/keys.h"
#include "tests/dosbox/pilot/text_match.h"

namespace pilot {
namespace {

using console::Text;

enum class Argument : uint8_t { None, Text, OptionalText, Number, KeyName, Keys };

struct Command {
  Text word;
  Action action;
  Argument argument;
};

// Words match exactly, case included. "type" and "key" both give Key steps and differ only in how
// their argument is read.
constexpr Command kCommands[] = {
    {"run", Action::Run, Argument::Text},     {"shell", Action::Shell, Argument::Text},
    {"wait", Action::Wait, Argument::Text},   {"idle", Action::Idle, Argument::None},
    {"pause", Action::Pause, Argument::Number}, {"pace", Action::Pace, Argument::Number},
    {"type", Action::Key, Argument::Keys},    {"key", Action::Key, Argument::KeyName},
    {"snap", Action::Snap, Argument::OptionalText},
};

Text Slice(Text text, uint16_t from, uint16_t to) { return Text(text.data + from, uint16_t(to - from)); }

bool ParseNumber(Text text, uint16_t& value) {
  // At most four digits, so the value never passes 9999 and the 16-bit sum cannot overflow;
  // "12345" is refused by its length alone.
  if (text.length == 0 || text.length > 4) return false;
  value = 0;
  for (uint16_t i = 0; i < text.length; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = uint16_t(value * 10 + (text[i] - '0'));
  }
  return true;
}

const Command* FindCommand(Text word) {
  for (const Command& command : kCommands)
    if (SameText(command.word, word)) return &command;
  return nullptr;
}

// Collects the steps of one script; each Add* returns the error it meets.
class Builder {
 public:
  Builder(Step* steps, uint16_t capacity) : steps_(steps), capacity_(capacity) {}

  ScriptError AddLine(Text line) {
    uint16_t blank = 0;
    while (blank < line.length && line[blank] != ' ') ++blank;
    const Command* command = FindCommand(Slice(line, 0, blank));
    if (!command) return ScriptError::UnknownCommand;
    // Only the one blank after the word is dropped: "wait  x" waits for " x", and trailing blanks
    // stay in the text. "wait" and "wait " both give an empty argument.
    const Text argument = blank < line.length ? Slice(line, uint16_t(blank + 1), line.length) : Text();
    if (!StartsProgram(command->action) && !started_) return ScriptError::NoProgram;
    switch (command->argument) {
      case Argument::None:
        if (argument.length) return ScriptError::UnexpectedText;
        return Add({command->action, 0, Text()});
      case Argument::Text:
        if (argument.length == 0) return ScriptError::MissingText;
        // Set only once the text is known to be there, and never cleared: after the first run or
        // shell, later steps pass the NoProgram check.
        if (StartsProgram(command->action)) started_ = true;
        return Add({command->action, 0, argument});
      case Argument::OptionalText:
        return Add({command->action, 0, argument});
      case Argument::Number: {
        uint16_t value;
        if (!ParseNumber(argument, value)) return ScriptError::BadNumber;
        return Add({command->action, value, Text()});
      }
      case Argument::KeyName: {
        const uint16_t key = KeyForName(argument);
        if (!key) return ScriptError::UnknownKey;
        return Add({Action::Key, key, Text()});
      }
      case Argument::Keys:
        if (argument.length == 0) return ScriptError::MissingText;
        // Keys are added as they are looked up, so an unknown character in the middle leaves the
        // keys before it stored and counted.
        for (uint16_t i = 0; i < argument.length; ++i) {
          const uint16_t key = KeyForCharacter(argument[i]);
          if (!key) return ScriptError::UnknownKey;
          if (ScriptError e = Add({Action::Key, key, Text()}); e != ScriptError::None) return e;
        }
        return ScriptError::None;
    }
    return ScriptError::UnknownCommand;
  }

  uint16_t count() const { return count_; }

 private:
  ScriptError Add(const Step& step) {
    // Tested before the write, so a full array is never written past its end.
    if (count_ == capacity_) return ScriptError::TooManySteps;
    steps_[count_++] = step;
    return ScriptError::None;
  }

  Step* steps_;
  uint16_t capacity_;
  uint16_t count_ = 0;
  bool started_ = false;
};

}  // namespace

ParseResult ParseScript(Text script, Step* steps, uint16_t capacity) {
  Builder builder(steps, capacity);
  ParseResult result;
  uint16_t start = 0;
  // Skipped lines are numbered too, so the reported line is the one an editor shows.
  for (uint16_t number = 1; start < script.length; ++number) {
    uint16_t end = start;
    while (end < script.length && script[end] != '\n') ++end;
    uint16_t last = end;
    // Drops one CR before the line end; the test against start keeps an empty line from looking at
    // the character before it.
    if (last > start && script[last - 1] == '\r') --last;
    const Text line = Slice(script, start, last);
    start = uint16_t(end + 1);
    if (line.length == 0 || line[0] == ';') continue;
    if (ScriptError e = builder.AddLine(line); e != ScriptError::None) {
      result.error = e;
      result.line = number;
      break;
    }
  }
  result.count = builder.count();
  return result;
}

void SplitRun(Text text, Text& path, Text& tail) {
  uint16_t blank = 0;
  while (blank < text.length && text[blank] != ' ') ++blank;
  // Without a blank the path is the whole text and the tail is empty.
  path = Slice(text, 0, blank);
  tail = Slice(text, blank, text.length);
}

}  // namespace pilot
