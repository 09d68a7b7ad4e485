/*
 * Ties CPU, memory, disk, screen, keyboard, clock and DOS services into one machine that runs a
 * single program. The constructor prepares guest memory, start loads the program, and the run
 * methods share run_for, which executes the CPU in slices and updates the clock between them.
 * While a slice runs, the CPU calls back for interrupts and port accesses; these handlers leave
 * their reason in pause_ and ask the CPU to stop, and run_for turns that reason into a Stop. The
 * first fault is kept and ends every later run at once.
 */
#include "emu/pc.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "emu/bios_data_area.h"
#include "emu/layout.h"

namespace emu {

namespace {

constexpr uint8_t kIntOpcode = 0xCD, kIretOpcode = 0xCF, kNop = 0x90;
constexpr uint8_t kVideo = 0x10, kKeyboard = 0x16, kDos = 0x21;
constexpr Cell kBlank{' ', 0x07};

int screen_rows(const Settings& s) {
  // The row count is checked even without an EGA, where the screen then has 25 rows regardless.
  if (s.rows != 25 && s.rows != 43 && s.rows != 50)
    throw std::invalid_argument("screen rows must be 25, 43 or 50");
  return s.ega ? s.rows : 25;
}

bool absolute_dos_path(std::string_view path) {
  return path.size() >= 3 && path[1] == ':' && path[2] == '\\';
}

std::string hex_address(uint16_t segment, uint16_t offset) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", segment, offset);
  return text;
}

}  // namespace

PC::PC(Settings settings)
    : settings_(std::move(settings)),
      cpu_(settings_.cpu, *this),
      arena_(memory_map::kArenaStart, memory_map::kArenaEnd),
      disk_(settings_.sandbox),
      screen_(cpu_.memory(), settings_.colour, screen_rows(settings_)),
      video_(screen_, settings_),
      keyboard_(keys_),
      clock_(cpu_.memory(), settings_),
      dos_({cpu_.memory(), disk_, keys_, video_, arena_, settings_}) {
  // The vectors must be in guest memory before start, because the loader copies three of them into
  // the PSP.
  install_rom();
  init_bios_data_area(cpu_.memory(), settings_, screen_.rows());
  for (int row = 0; row < screen_.rows(); ++row)
    for (int column = 0; column < screen_.columns(); ++column) screen_.set_cell(row, column, kBlank);

  for (const auto& failure : settings_.faults.read_failures) disk_.fail_reads_at(failure.file, failure.offset);
  if (settings_.faults.disk_full_after) disk_.disk_full_after(*settings_.faults.disk_full_after);
  disk_.set_not_ready(settings_.faults.drive_not_ready);
  if (!settings_.current_directory.empty() &&
      disk_.change_directory("\\" + settings_.current_directory) != DosError::None)
    throw std::invalid_argument("no such directory on C: " + settings_.current_directory);
}

PC::~PC() = default;

// Every vector points at its own INT n / IRET stub; the critical-error trap
// and the block device header that INT 24h handlers are shown come after.
void PC::install_rom() {
  Memory& memory = cpu_.memory();
  for (int vector = 0; vector < 256; ++vector) {
    const uint16_t offset = memory_map::stub_offset(uint8_t(vector));
    // The NOP pads each stub to 4 bytes, matching stub_offset. Vector 21h has its stub at
    // F000:0084, and the 256 stubs end just below the critical-error trap at 0400h.
    const uint8_t stub[] = {kIntOpcode, uint8_t(vector), kIretOpcode, kNop};
    memory.write(linear(memory_map::kRomSegment, offset), stub, sizeof stub);
    memory.set_word(linear(memory_map::kVectorSegment, uint16_t(vector * 4)), offset);
    memory.set_word(linear(memory_map::kVectorSegment, uint16_t(vector * 4 + 2)), memory_map::kRomSegment);
  }
  // The trap has no IRET behind it; on_interrupt recognises it by its address and passes it to
  // critical_return.
  const uint8_t trap[] = {kIntOpcode, memory_map::kCriticalReturnVector};
  memory.write(linear(memory_map::kRomSegment, memory_map::kCriticalReturnOffset), trap, sizeof trap);

  constexpr uint16_t kNoNextDevice = 0xFFFF, kBlockDevice = 0x0000;
  constexpr uint8_t kOneUnit = 1;
  const uint32_t header = linear(memory_map::kDosDataSegment, 0);
  memory.set_word(header + 0, kNoNextDevice);
  memory.set_word(header + 2, kNoNextDevice);
  memory.set_word(header + 4, kBlockDevice);
  memory.set_byte(header + 10, kOneUnit);
}

void PC::write_file(std::string_view relative, std::string_view bytes) {
  const std::filesystem::path path = settings_.sandbox / std::filesystem::path(relative);
  // Creates missing directories first, since opening the stream would not do so.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string PC::read_file(std::string_view relative) const {
  std::ifstream in(settings_.sandbox / std::filesystem::path(relative), std::ios::binary);
  if (!in) throw std::runtime_error("no such file in the sandbox: " + std::string(relative));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool PC::file_exists(std::string_view relative) const {
  return std::filesystem::exists(settings_.sandbox / std::filesystem::path(relative));
}

void PC::start(std::string_view dos_path, std::string_view tail) {
  // A second program is refused even after the first has ended.
  if (started_) throw std::logic_error("a PC runs one program");
  const std::string path(dos_path);
  const auto host = disk_.host_path(path);
  if (!host || !std::filesystem::is_regular_file(*host)) throw LoadError("no such program: " + path);
  std::ifstream in(*host, std::ios::binary);
  LoadRequest request{{std::istreambuf_iterator<char>(in), {}},
                      absolute_dos_path(path) ? path : disk_.full_path(path).value_or(path),
                      std::string(tail)};
  const LoadedProgram program = load_program(cpu_.memory(), arena_, settings_, request);
  dos_.start_program(program.psp);
  cpu_.load_registers(program.registers);
  clock_.update(0);
  // Set only once everything has succeeded, so that run_for still refuses to run after a failed
  // load.
  started_ = true;
}

Stop PC::run(uint64_t budget) { return run_for(budget, Goal::End); }
Stop PC::run_until_key_wait(uint64_t budget) { return run_for(budget, Goal::KeyWait); }
Stop PC::run_until_screen_shows(std::string_view text, uint64_t budget) {
  return run_for(budget, Goal::Screen, text);
}

Stop PC::run_for(uint64_t budget, Goal goal, std::string_view text) {
  if (!started_) throw std::logic_error("start() a program first");
  if (!fault_.empty()) return Stop::Fault;
  if (dos_.ended()) return Stop::Exited;
  // Only a plain run lets a program go on polling an empty keyboard; the other goals treat
  // repeated polling as a wait for a key.
  stop_on_polling_ = goal != Goal::End;
  // The budget counts from the present instruction count, so each run gets its full share.
  const uint64_t end = cpu_.instructions() + budget;
  for (;;) {
    clock_.update(cpu_.instructions());
    // Tested before the budget, so text already on the screen is found even with a budget of 0.
    if (goal == Goal::Screen && screen_shows(text)) return Stop::ScreenShows;
    if (cpu_.instructions() >= end) return Stop::BudgetSpent;
    // Cleared before each slice, so that a value found afterwards was set by a handler during that
    // slice.
    pause_ = Pause::None;
    // A slice ends at the clock's next boundary or at the end of the budget, whichever comes
    // first.
    const Cpu::Pause paused = cpu_.run(std::min(end, clock_.slice_end(cpu_.instructions())));
    if (paused == Cpu::Pause::Error || paused == Cpu::Pause::Halted) {
      const Registers r = cpu_.registers();
      set_fault(cpu_.error() + " at " + hex_address(r.cs, r.ip));
      return Stop::Fault;
    }
    // No handler asked to stop, so the slice simply ran out; the loop updates the clock and goes
    // on.
    if (pause_ == Pause::None) continue;
    if (pause_ == Pause::Fault) return Stop::Fault;
    // The text wins over the other reasons: a program that shows it and then exits or waits for a
    // key in the same slice still gives ScreenShows.
    if (goal == Goal::Screen && screen_shows(text)) return Stop::ScreenShows;
    return pause_ == Pause::Exited ? Stop::Exited : Stop::WaitingForKey;
  }
}

void PC::set_fault(const std::string& what) {
  // A later fault is often a consequence of the first, so only the first message is kept.
  if (fault_.empty()) fault_ = what;
  pause_ = Pause::Fault;
  cpu_.request_pause();
}

void PC::on_interrupt(uint8_t vector) {
  const Registers before = cpu_.registers();
  // The services change this copy. On a fault the method returns without writing it back, leaving
  // the registers as they were.
  Registers r = before;
  const uint32_t at = linear(r.cs, r.int_ip());
  const Memory& memory = cpu_.memory();
  // A software interrupt has the bytes CDh and its vector at int_ip. If they are not there, the
  // CPU raised the vector itself, as for a division by zero, and no service may answer it.
  if (memory.byte(at) != kIntOpcode || memory.byte(at + 1) != vector) {
    char text[64];
    std::snprintf(text, sizeof text, "CPU exception %u (interrupt %02Xh) near ", vector, vector);
    set_fault(text + hex_address(r.cs, r.ip));
    return;
  }
  Outcome outcome = Outcome::Done;
  char name[16];
  std::snprintf(name, sizeof name, "INT %02Xh", vector);
  try {
    const bool critical_return =
        vector == memory_map::kCriticalReturnVector &&
        at == linear(memory_map::kRomSegment, memory_map::kCriticalReturnOffset);
    if (vector == kVideo) outcome = video_.handle(r);
    else if (vector == kKeyboard) outcome = keyboard_.handle(r);
    else if (vector == kDos) outcome = dos_.handle(r);
    else if (critical_return) outcome = dos_.critical_return(r);
    else throw NotImplemented("");
  } catch (const NotImplemented& e) {
    const std::string what = e.what();
    set_fault(name + (what.empty() ? "" : " " + what) + " not implemented at " + hex_address(r.cs, r.int_ip()));
    return;
  } catch (const std::exception& e) {
    set_fault(name + std::string(" failed at ") + hex_address(r.cs, r.int_ip()) + ": " + e.what());
    return;
  }
  // Must come before the registers are written back, because waiting for a key moves r.ip back to
  // the INT.
  after_service(outcome, r);
  cpu_.set_registers(r, before);
}

void PC::after_service(Outcome outcome, Registers& r) {
  auto pause = [&](Pause why) {
    pause_ = why;
    cpu_.request_pause();
  };
  switch (outcome) {
    case Outcome::Done: empty_polls_ = 0; break;
    case Outcome::EmptyPoll:
      // The count goes up even when this run does not stop on polling. Only a completed service
      // resets it, so after such a stop a further empty poll can stop the next run straight away.
      if (++empty_polls_ >= kPollsMeaningWait && stop_on_polling_) pause(Pause::WaitingForKey);
      break;
    case Outcome::WaitForKey:
      r.ip = r.int_ip();  // the INT runs again when the PC goes on
      // The INT will be executed a second time, so this attempt is taken out of the instruction
      // count.
      cpu_.uncount_current();
      pause(Pause::WaitingForKey);
      break;
    case Outcome::Ended: pause(Pause::Exited); break;
  }
}

uint32_t PC::on_port_in(uint16_t port, int size) {
  // Only byte-wide reads reach the speaker; a wider read of the same port ends in the fault below.
  if (const auto value = speaker_.read(port); value && size == 1) return *value;
  char text[64];
  std::snprintf(text, sizeof text, "IN from port %Xh (%d bytes) not implemented near ", port, size);
  set_fault(text + hex_address(cpu_.registers().cs, cpu_.registers().ip));
  // The CPU callback needs some value even though the fault has already asked for a pause.
  return 0xFF;
}

void PC::on_port_out(uint16_t port, int size, uint32_t value) {
  if (Speaker::handles(port) && size == 1) {
    speaker_.write(port, uint8_t(value), cpu_.instructions(), clock_.ticks());
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "OUT to port %Xh (%d bytes) not implemented near ", port, size);
  set_fault(text + hex_address(cpu_.registers().cs, cpu_.registers().ip));
}

void PC::check_cell(int row, int column) const {
  // Rows and columns count from 1 here, while the screen counts from 0; cell and set_cell subtract
  // 1 after this check.
  if (row < 1 || row > rows() || column < 1 || column > columns())
    throw std::out_of_range("no such cell on the screen");
}

Cell PC::cell(int row, int column) const {
  check_cell(row, column);
  return screen_.cell(row - 1, column - 1);
}

void PC::set_cell(int row, int column, Cell cell) {
  check_cell(row, column);
  screen_.set_cell(row - 1, column - 1, cell);
}

std::string PC::row_text(int row) const {
  std::string text;
  for (int column = 1; column <= columns(); ++column) text.push_back(char(cell(row, column).character));
  return text;
}

std::string PC::screen_text() const {
  std::string text;
  // Every row keeps its full width and ends in a newline, so text that wraps from one row to the
  // next is not found by a search without that newline.
  for (int row = 1; row <= rows(); ++row) text += row_text(row) + "\n";
  return text;
}

// An empty text is found at once, whatever the screen holds.
bool PC::screen_shows(std::string_view text) const { return screen_text().find(text) != std::string::npos; }

std::vector<Tone> PC::tones() const { return speaker_.tones(cpu_.instructions(), clock_.ticks()); }

double PC::to_ticks(uint64_t instructions) const {
  // At 20000 instructions per tick, 50000 instructions give 2.5 ticks; a setting of 0 counts as 1
  // to avoid dividing by zero.
  return double(instructions) / double(std::max<uint64_t>(settings_.instructions_per_tick, 1));
}

}  // namespace emu
