/*
 * Builds a loadable program around a flat guest image and runs it on an emulated PC in a sandbox
 * folder. Starting a guest wraps its image in an MZ header, writes it as PROG.EXE and loads it,
 * without executing it yet. A list of calls is then written into the loaded program's segment as
 * fixed records, and the registers after each call are read back from a results table there.
 * Memory can therefore be reached only after a start.
 */
#include "guest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "emu/layout.h"

namespace emu_test {

namespace {

void put_word(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char(value >> 8);
}

// Two paragraphs are 32 bytes: the header fields up to 1Ch and room for one relocation entry of
// four bytes.
constexpr uint16_t kHeaderParagraphs = 2;
constexpr uint16_t kSegmentParagraphs = 0x1000;

}  // namespace

std::string guest_image(std::string_view name) {
  std::ifstream in(std::string(GUEST_DIR) + "/" + std::string(name) + ".bin", std::ios::binary);
  if (!in) throw std::runtime_error("guest image missing: " + std::string(name));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string mz_file(std::string_view image, const MzOptions& options) {
  std::string file(kHeaderParagraphs * 16, '\0');
  file += image;
  const auto size = uint32_t(file.size());
  const auto image_paragraphs = uint16_t((image.size() + 15) / 16);
  // PSP, image and this allocation together make 1000h paragraphs. An image of 100 bytes takes 7,
  // which leaves FE9h.
  const auto min_alloc = uint16_t(kSegmentParagraphs - emu::psp::kParagraphs - image_paragraphs);
  file[0] = 'M';
  file[1] = 'Z';
  // Bytes used in the last 512-byte page, where 0 means a full page.
  put_word(file, 2, uint16_t(size % 512));
  put_word(file, 4, uint16_t((size + 511) / 512));
  put_word(file, 8, kHeaderParagraphs);
  put_word(file, 10, min_alloc);
  put_word(file, 12, options.max_alloc.value_or(min_alloc));
  // Relative to the load segment, which is 10h above the PSP; adding FFF0h wraps round to the PSP
  // itself.
  put_word(file, 14, 0xFFF0);  // SS
  put_word(file, 16, 0xFFFE);  // SP
  put_word(file, 20, 0x0100);  // IP
  put_word(file, 22, 0xFFF0);  // CS
  put_word(file, 24, 0x001C);  // relocation table (empty)
  // Added after the size was taken, so the header does not cover it.
  return file + options.trailing;
}

GuestRun::GuestRun() { settings.sandbox = sandbox_.path(); }

GuestRun::~GuestRun() = default;

void GuestRun::make_pc() {
  // An existing PC is kept, so files written before start() stay.
  if (!pc_) pc_ = std::make_unique<emu::PC>(settings);
}

void GuestRun::start(std::string_view guest, std::string_view tail, const MzOptions& options) {
  make_pc();
  pc_->write_file("PROG.EXE", mz_file(guest_image(guest), options));
  pc_->start("C:\\PROG.EXE", tail);
}

void GuestRun::start_calls(const std::vector<Call>& calls, const MzOptions& options) {
  start("caller", "", options);
  std::string requests;
  for (const Call& c : calls) {
    // A record is the vector, an unused byte and six words.
    std::string record(14, '\0');
    record[0] = char(c.vector);
    const uint16_t words[] = {c.ax, c.bx, c.cx, c.dx, c.si, c.di};
    for (size_t i = 0; i < 6; ++i) put_word(record, 2 + 2 * i, words[i]);
    requests += record;
  }
  // A record of zeros ends the list.
  requests += std::string(14, '\0');
  put(caller::kRequests, requests);
}

void GuestRun::put(uint16_t offset, std::string_view bytes) {
  pc_->memory().write(emu::linear(pc_->psp(), offset), bytes.data(), bytes.size());
}

std::string GuestRun::get(uint16_t offset, size_t size) {
  const auto bytes = pc_->memory().bytes(emu::linear(pc_->psp(), offset), size);
  return {bytes.begin(), bytes.end()};
}

Result GuestRun::result(size_t index) {
  // Each result is eight words, in the order of Result's fields.
  const uint32_t at = emu::linear(pc_->psp(), uint16_t(caller::kResults + 16 * index));
  const emu::Memory& m = pc_->memory();
  return {m.word(at), m.word(at + 2), m.word(at + 4), m.word(at + 6),
          m.word(at + 8), m.word(at + 10), m.word(at + 12), m.word(at + 14)};
}

std::vector<Result> GuestRun::run_calls(size_t count) {
  const emu::Stop stop = pc_->run(kBudget);
  // Not an ASSERT, so the results are still gathered after a failure.
  EXPECT_EQ(stop, emu::Stop::Exited) << pc_->fault();
  std::vector<Result> results;
  for (size_t i = 0; i < count; ++i) results.push_back(result(i));
  return results;
}

}  // namespace emu_test
