// Error numbers: DOS codes mapped to the maker's numbers, the message table
// and the jump back to the restart point.
#include "maker/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace maker {
namespace {

// The length bounds the copy, so the text needs no closing NUL.
std::string AsString(console::Text text) { return std::string(text.data, text.length); }

struct Mapping {
  uint16_t dos_code;
  uint8_t number;
};

class MapDosErrorTest : public testing::TestWithParam<Mapping> {};

TEST_P(MapDosErrorTest, GivesTheMakersNumber) { EXPECT_EQ(MapDosError(GetParam().dos_code), GetParam().number); }

// The results serve as numbers for the message table: code 2 becomes 53, the file that was not
// found. Codes 4 and 15 become 67 and 68, which have no row there and show the undefined text.
// Codes outside the mapping come back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, MapDosErrorTest,
                         testing::Values(Mapping{1, 54}, Mapping{2, 53}, Mapping{3, 76}, Mapping{4, 67},
                                         Mapping{5, 75}, Mapping{6, 52}, Mapping{15, 68},
                                         // any other code keeps its value
                                         Mapping{8, 8}, Mapping{7, 7}, Mapping{16, 16}, Mapping{0x53, 0x53}));

struct Message {
  uint8_t number;
  const char* text;
};

class ErrorMessageTest : public testing::TestWithParam<Message> {};

// Compared as whole strings, so a wrong length in the table fails as well as a wrong letter.
TEST_P(ErrorMessageTest, LooksUpTheNumber) { EXPECT_EQ(AsString(ErrorMessage(GetParam().number)), GetParam().text); }

constexpr const char* kUndefined = "Undefined, Write down ERROR Number";

// The table takes the maker's numbers, not raw DOS codes: 1 is undefined here, while 54, which
// MapDosError makes of it, has a message. 71 and 72 share one text.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorMessageTest,
    testing::Values(Message{52, "Bad File name or Number"}, Message{53, "File not Found, may not Exist"},
                    Message{54, "Bad File mode, File Creation Error"},
                    Message{57, "Device In/Out Error, Check Drive"}, Message{61, "Disk Full... Can't Write File"},
                    Message{64, "Bad File name, possible illegal Name"},
                    Message{71, "Disk not Ready, Disk-media error"}, Message{72, "Disk not Ready, Disk-media error"},
                    Message{75, "Path/File access error"}, Message{76, "Path not found, illegal Drive or Directory"},
                    Message{99, "Wow!!! Can't Find PAGINOR.COM, =BIG= ERROR!"},
                    Message{100, "** ZERO ** Length File, Can NOT Store it"},
                    Message{101, "An *.EXE File with that name -EXISTS- in this Directory"},
                    Message{102, "No COMSPEC: command interpreter not found"},
                    Message{103, "Path or command too long for DOS"},
                    Message{104, "Directory name unsafe in a command, use another"},
                    Message{150, "Executable File Created has INVALID FILE LENGTH..."},
                    // numbers without a row of their own
                    Message{67, kUndefined}, Message{68, kUndefined}, Message{8, kUndefined}, Message{1, kUndefined},
                    Message{255, kUndefined}, Message{0, kUndefined}));

TEST(ErrorNumbers, OwnNumbersDoNotCollideWithMappedDosCodes) {
  // 102, 103 and 104 must not be reachable from the DOS codes the maker meets
  // with their own meaning: they are not in the table of mapped numbers.
  for (uint8_t number : {error::NoCommandInterpreter, error::PathTooLong, error::UnsafeDirectory}) {
    // A clash would show the maker's own message for an ordinary DOS failure.
    for (uint16_t code : {1, 2, 3, 4, 5, 6, 15}) EXPECT_NE(MapDosError(code), number);
    // The error box cuts messages to 70 characters, so a longer one would lose its end.
    EXPECT_LE(ErrorMessage(number).length, 70);
  }
}

// Sets the restart point and raises the error within one call, because the jump is valid only
// while the function that called __builtin_setjmp is still active. The first pass gets 0 and goes
// on to RaiseError; the jump then makes the same call return nonzero, and the number is handed
// back. Control doesn't come back from RaiseError, so no return follows it.
int ReachedHandler() {
  // Cleared first, so that the 100 expected below can only have been stored by RaiseError.
  error_number = 0;
  if (__builtin_setjmp(restart_point)) return error_number;
  RaiseError(error::EmptyTextFile);
}

TEST(RaiseError, JumpsBackToTheRestartPointWithTheNumber) { EXPECT_EQ(ReachedHandler(), 100); }

}  // namespace
}  // namespace maker
