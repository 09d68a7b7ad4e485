// DOS memory bookkeeping: the blocks handed out between the end of DOS and
// 640 KB. As in DOS, each block is preceded by one paragraph of control
// block, and free memory is the gaps between blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace emu {

class Memory;

class Arena {
 public:
  struct Block {
    uint16_t segment;     // first paragraph the owner may use
    uint16_t paragraphs;  // size
    uint16_t owner;       // PSP segment
  };
  enum class Resize { Done, NotABlock, TooBig };

  Arena(uint16_t first, uint16_t end) : first_(first), end_(end) {}

  // First fit, as DOS allocates by default.
  std::optional<uint16_t> allocate(uint16_t paragraphs, uint16_t owner);
  // The largest block allocate() could hand out now.
  uint16_t largest_free() const;
  // Grows or shrinks the block in place; when it cannot grow that far,
  // `largest` is the most it could have.
  Resize resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest);
  void set_owner(uint16_t segment, uint16_t owner);
  void release_owned_by(uint16_t owner);
  const Block* block(uint16_t segment) const;

  // Writes the chain of memory control blocks into guest memory as DOS
  // keeps it: one per block and one per free gap ('M', the owner word, the
  // size in paragraphs), the last one marked 'Z'.  Programs read them, for
  // instance to learn how far their environment reaches.
  void write_control_blocks(Memory& memory) const;

 private:
  struct Gap {
    uint16_t segment, paragraphs;  // where a new block would start, and its most
    size_t index;                  // place in blocks_
  };
  std::vector<Gap> gaps() const;
  // Paragraphs from `from` (a control block's place) to the next block's
  // control block or the end of the arena.
  uint16_t room_after(uint32_t from) const;

  uint16_t first_, end_;
  std::vector<Block> blocks_;  // sorted by segment
};

}  // namespace emu
