// INT 10h: the video BIOS functions our programs call, on a text screen.
#pragma once

#include <cstdint>
#include <string>

#include "emu/registers.h"
#include "emu/screen.h"
#include "emu/service.h"
#include "emu/settings.h"

namespace emu {

class BiosVideo {
 public:
  BiosVideo(Screen& screen, const Settings& settings);

  Outcome handle(Registers& r);

  // The teletype (AH = 0Eh); DOS writes its console output through it too.
  void teletype(uint8_t character);

  int column() const { return screen_.cursor_column(); }
  uint8_t border() const { return border_; }
  int bells() const { return bells_; }
  const std::string& teletype_log() const { return teletype_log_; }

 private:
  void line_feed(int& row, int column);
  void set_cursor_shape(Registers& r);
  void set_cursor(Registers& r);
  void get_cursor(Registers& r);
  void scroll_up(Registers& r);
  void write_cells(Registers& r);
  void get_mode(Registers& r);
  void ega_information(Registers& r);
  void set_border(Registers& r);

  Screen& screen_;
  const Settings& settings_;
  uint8_t border_ = 0;
  int bells_ = 0;
  std::string teletype_log_;
};

}  // namespace emu
