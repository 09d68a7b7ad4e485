/*
 * Keeps the one pending error and supplies its text. RaiseError stores the number and jumps to the
 * setjmp in ProgramMain, which shows the box and clears the number before starting over. DOS codes
 * go through MapDosError first, so that both kinds share one numbering.
 */
#include "maker/errors.h"

namespace maker {

uint8_t error_number = 0;
// The five words __builtin_setjmp fills. ProgramMain does this before anything else, since a jump
// through an unfilled buffer would go astray.
void* restart_point[5] = {};

void RaiseError(uint8_t number) {
  error_number = number;
  // The jump runs no destructors in the frames it leaves, so callers release what they hold
  // beforehand, as FileLength closes its handle. The builtin accepts no second argument but 1.
  __builtin_longjmp(restart_point, 1);
}

namespace {

struct DosErrorMapping {
  uint16_t dos_code;
  uint8_t number;
};
constexpr DosErrorMapping kDosErrors[] = {
    {1, 54},   // invalid function
    {2, 53},   // file not found
    {3, 76},   // path not found
    {4, 67},   // too many open files
    {5, 75},   // access denied
    {6, 52},   // invalid handle
    {15, 68},  // invalid drive
};

constexpr console::Text kDiskNotReady = "Disk not Ready, Disk-media error";

struct ErrorMessageRow {
  uint8_t number;
  console::Text message;
};
constexpr ErrorMessageRow kMessages[] = {
    {error::BadFileName, "Bad File name or Number"},
    {53, "File not Found, may not Exist"},
    {54, "Bad File mode, File Creation Error"},
    {57, "Device In/Out Error, Check Drive"},
    {61, "Disk Full... Can't Write File"},
    {64, "Bad File name, possible illegal Name"},
    {71, kDiskNotReady},
    {72, kDiskNotReady},
    {75, "Path/File access error"},
    {76, "Path not found, illegal Drive or Directory"},
    {error::StubMissing, "Wow!!! Can't Find PAGINOR.COM, =BIG= ERROR!"},
    {error::EmptyTextFile, "** ZERO ** Length File, Can NOT Store it"},
    {error::ExecutableExists, "An *.EXE File with that name -EXISTS- in this Directory"},
    {error::NoCommandInterpreter, "No COMSPEC: command interpreter not found"},
    {error::PathTooLong, "Path or command too long for DOS"},
    {error::UnsafeDirectory, "Directory name unsafe in a command, use another"},
    {error::BadLength, "Executable File Created has INVALID FILE LENGTH..."},
};
constexpr console::Text kUndefined = "Undefined, Write down ERROR Number";

}  // namespace

uint8_t MapDosError(uint16_t dos_code) {
  for (const DosErrorMapping& row : kDosErrors)
    if (row.dos_code == dos_code) return row.number;
  // Code 18, for example, stays 18, has no row in kMessages and so shows kUndefined.
  return uint8_t(dos_code);
}

console::Text ErrorMessage(uint8_t number) {
  for (const ErrorMessageRow& row : kMessages)
    if (row.number == number) return row.message;
  return kUndefined;
}

}  // namespace maker
