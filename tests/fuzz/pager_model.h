// What the viewer must hand the BIOS teletype for a payload, stated from the
// rules of the text and of the pager, independently of the viewer's code.
//
// The viewer writes every byte through the teletype (INT 10h AH = 0Eh): an
// empty line first (CR LF, so the top row stays empty), then for every line
// of the text the line's bytes followed by CR LF, and, in front of a line
// that fills the screen, the more prompt "more... " and its wipe, eight
// times BS blank BS.  Nothing else.  Since a line never holds a CR (a CR
// always ends a line), every CR in the log is one the pager put there, and
// the log can be predicted byte for byte:
//
//   log = CR LF  { [ "more... " (BS " " BS) x 8 ]  line  CR LF }
//
// The lines are the payload's bytes before its first Ctrl-Z, cut:
//   - at a CR, which is consumed with an LF right behind it; a lone LF, and
//     every other byte (NUL, tab, BS, BEL, Esc, 80h-FFh), belongs to its
//     line unchanged;
//   - a CR that is the last byte of the text (or stands right before the
//     Ctrl-Z) ends the last line; after CR LF or any other line, the text
//     goes on, so a text that ends in CR LF has one more, empty, line;
//   - a line longer than the line store is shown in pieces of the store's
//     size, each a line of its own, the last piece holding the rest.
// The prompt comes in front of a line when the rows charged since the last
// pause (each line length / columns + 1 rows) reach the screen's rows - 1;
// the count then starts again at 0.
//
// So the payload's bytes before the first Ctrl-Z are exactly the log with
// the prompts, the first CR LF and the CR LF behind each line taken out,
// once the payload's own line ends (each CR, and an LF right after a CR)
// are taken out too.  Comparing the whole log checks that and where every
// line end and prompt falls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The longest line the viewer shows whole (its line store).
constexpr size_t kLineStore = 32768;

struct Screen {
  int rows = 25;
  int columns = 80;
};

// The prompt as the teletype receives it, with its wipe.
std::string PromptAndWipe();

// The lines the viewer shows for the payload, in order.
std::vector<std::string> ShownLines(std::string_view payload);

// The whole teletype log the viewer must produce for the payload when it
// is paged to the end.
std::string ExpectedTeletype(std::string_view payload, Screen screen);

// The payload's bytes before its first Ctrl-Z.
std::string_view TextOf(std::string_view payload);

}  // namespace fuzz
