#include "emu/bios_video.h"

#include "emu/bios_data_area.h"

namespace emu {

namespace {

constexpr uint8_t kBell = 0x07, kBackspace = 0x08, kLineFeed = 0x0A, kReturn = 0x0D;
constexpr uint8_t kEgaQuery = 0x10;     // AH = 12h, BL = 10h
constexpr uint8_t kSetOverscan = 0x01;  // AH = 10h, AL = 01h
constexpr uint8_t kEgaMemory256K = 0x03;

}  // namespace

BiosVideo::BiosVideo(Screen& screen, const Settings& settings) : screen_(screen), settings_(settings) {}

Outcome BiosVideo::handle(Registers& r) {
  switch (r.ah()) {
    case 0x01: set_cursor_shape(r); break;
    case 0x02: set_cursor(r); break;
    case 0x03: get_cursor(r); break;
    case 0x06: scroll_up(r); break;
    case 0x09: write_cells(r); break;
    case 0x0E: teletype(r.al()); break;
    case 0x0F: get_mode(r); break;
    case 0x10: set_border(r); break;
    case 0x12: ega_information(r); break;
    default: throw NotImplemented::named("AH=%02Xh", r.ah());
  }
  return Outcome::Done;
}

// Control codes 7, 8, 10 and 13 act; every other byte is shown as its glyph
// in the attribute the cell already has, on the page shown (BH is not used). Writing into the last column moves
// to the next row, and moving down from the bottom row scrolls the screen.
void BiosVideo::teletype(uint8_t character) {
  teletype_log_.push_back(char(character));
  int row = screen_.cursor_row(), column = screen_.cursor_column();
  switch (character) {
    case kBell: ++bells_; break;
    case kBackspace: if (column > 0) --column; break;
    case kLineFeed: line_feed(row, column); break;
    case kReturn: column = 0; break;
    default:
      screen_.set_cell(row, column, {character, screen_.cell(row, column).attribute});
      if (++column == screen_.columns()) {
        column = 0;
        line_feed(row, column);
      }
  }
  screen_.set_cursor(row, column);
}

// On the bottom row the screen scrolls up; the new row takes the attribute
// of the cell under the cursor.
void BiosVideo::line_feed(int& row, int column) {
  if (row < screen_.rows() - 1) {
    ++row;
    return;
  }
  const uint8_t attribute = screen_.cell(row, column).attribute;
  screen_.scroll_up(0, 0, screen_.rows() - 1, screen_.columns() - 1, 1, attribute);
}

void BiosVideo::set_cursor_shape(Registers& r) { screen_.set_cursor_shape(r.cx); }

// Every page keeps its own cursor in the BIOS data area; page 0 is shown.
void BiosVideo::set_cursor(Registers& r) { screen_.set_cursor(r.dh(), r.dl(), r.bh()); }

void BiosVideo::get_cursor(Registers& r) {
  r.set_dh(uint8_t(screen_.cursor_row(r.bh())));
  r.set_dl(uint8_t(screen_.cursor_column(r.bh())));
  r.cx = screen_.cursor_shape();
}

void BiosVideo::scroll_up(Registers& r) {
  screen_.scroll_up(r.ch(), r.cl(), r.dh(), r.dl(), r.al(), r.bh());
}

// AH = 09h: the character and attribute CX times from the cursor on; the
// cursor stays.
void BiosVideo::write_cells(Registers& r) {
  if (r.bh() != 0) throw NotImplemented::named("AH=09h on page %u", r.bh());
  int position = screen_.cursor_row() * screen_.columns() + screen_.cursor_column();
  const int end = screen_.rows() * screen_.columns();
  for (unsigned n = 0; n < r.cx && position < end; ++n, ++position)
    screen_.set_cell(position / screen_.columns(), position % screen_.columns(), {r.al(), r.bl()});
}

void BiosVideo::get_mode(Registers& r) {
  r.set_al(settings_.colour ? video_mode::kColourText : video_mode::kMonoText);
  r.set_ah(uint8_t(screen_.columns()));
  r.set_bh(0);
}

// AH = 12h, BL = 10h: only an EGA or later answers; otherwise BL stays 10h.
void BiosVideo::ega_information(Registers& r) {
  if (r.bl() != kEgaQuery) throw NotImplemented::named("AH=12h BL=%02Xh", r.bl());
  if (!settings_.ega) return;
  r.set_bh(settings_.colour ? 0 : 1);
  r.set_bl(kEgaMemory256K);
  r.set_ch(0);
  r.set_cl(settings_.colour ? 0x09 : 0x0B);
}

// AX = 1001h: the border (overscan) colour. A CGA or MDA BIOS has no
// function 10h and changes nothing.
void BiosVideo::set_border(Registers& r) {
  if (r.al() != kSetOverscan) throw NotImplemented::named("AX=10%02Xh", r.al());
  if (settings_.ega) border_ = r.bh();
}

}  // namespace emu
