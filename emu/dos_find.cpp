// INT 21h directory search: the disk transfer area (1Ah), find first (4Eh)
// and find next (4Fh). As in DOS the search goes on from the DTA it was
// started in; the PC keeps each search's state by DTA address.
#include "emu/dos.h"
#include "emu/layout.h"

namespace emu {

namespace {
constexpr uint8_t kLocalDrive = 0x80;  // bit 7 of the DTA's drive byte: a local drive
}

Outcome Dos::set_dta(Registers& r) {
  dta_ = linear(r.ds, r.dx);
  return Outcome::Done;
}

void Dos::fill_dta(const FindState& state, const FindResult& found) {
  memory_.set_byte(dta_ + dta::kDrive, uint8_t(kLocalDrive | (DosDisk::kDriveNumber + 1)));
  memory_.write(dta_ + dta::kSearchName, state.pattern.data(), state.pattern.size());
  memory_.set_byte(dta_ + dta::kSearchAttributes, uint8_t(state.search_attributes));
  memory_.set_byte(dta_ + dta::kAttributes, found.attributes);
  memory_.set_word(dta_ + dta::kTime, found.time);
  memory_.set_word(dta_ + dta::kDate, found.date);
  memory_.set_dword(dta_ + dta::kSize, found.size);
  memory_.fill(dta_ + dta::kName, 0, dta::kNameBytes);
  memory_.set_asciz(dta_ + dta::kName, found.name.substr(0, dta::kNameBytes - 1));
}

Outcome Dos::find_first(Registers& r) {
  FindState state;
  FindResult found;
  return disk_call(r, [&] { return disk_.find_first(path_at(r.ds, r.dx), r.cx, state, found); },
                   [&] {
                     searches_[dta_] = state;
                     fill_dta(state, found);
                   });
}

Outcome Dos::find_next(Registers& r) {
  const auto search = searches_.find(dta_);
  if (search == searches_.end()) return fail(r, DosError::NoMoreFiles);
  FindResult found;
  return disk_call(r, [&] { return disk_.find_next(search->second, found); },
                   [&] { fill_dta(search->second, found); });
}

}  // namespace emu
