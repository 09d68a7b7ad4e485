#include "viewer/payload.h"

#include "dos/files.h"
#include "dos/intcall.h"
#include "viewer/payload_start.h"

namespace viewer {
namespace {

// The longest line read whole, and the bytes asked from DOS at a time.
constexpr uint16_t kLineStore = 32768;
constexpr uint16_t kReadAhead = 8192;

dos::Handle payload_file;  // 0 until the open worked

uint16_t ReadPayload(char* to, uint16_t count) {
  uint16_t done = 0;
  if (payload_file) dos::Read(payload_file, to, count, done);
  return done;
}

constinit LineReader<kLineStore, kReadAhead, ReadPayload> reader;

// DOS function 3Dh with the path where it lies; read access only, so that
// read-only files and write-protected disks work and nothing is written.
bool OpenForReading(const ProgramPath& path) {
  dos::Registers r = dos::Call(dos::Pair(0x3D, dos::access::Read));
  r.ds = path.start.segment;
  r.dx = path.start.offset;
  dos::IntCall(dos::Interrupt::Dos, r);
  if (r.carry()) return false;
  payload_file = r.ax;
  return true;
}

}  // namespace

void OpenPayload(const ProgramPath& path) {
  if (!path.length || !OpenForReading(path)) return;
  MzSizeFields header{};
  ReadPayload(reinterpret_cast<char*>(&header), sizeof header);
  // Reading on past the rest of the stub costs no more than a seek, and the
  // read-ahead then holds the start of the text.  (A header that claims
  // less than its own six bytes wraps round to the end: no text.)
  reader.Skip(PayloadStart(header) - sizeof header);
}

Line ReadTextLine() { return reader.Next(); }

}  // namespace viewer
