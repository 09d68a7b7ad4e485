/*
 * Keeps a segment-sorted list of allocated blocks and works out free space from it on demand, so
 * freeing a block is just erasing it and neighbouring gaps merge by themselves. allocate and
 * largest_free both read gaps(), which sets aside one paragraph for a new block's control block.
 * write_control_blocks turns the same list into guest memory; later changes to the list show there
 * only when it is called again.
 */
#include "emu/arena.h"

#include <algorithm>

#include "emu/layout.h"
#include "emu/memory.h"

namespace emu {

namespace {
constexpr uint16_t kControlBlock = 1;  // paragraphs in front of each block
}

uint16_t Arena::room_after(uint32_t from) const {
  uint32_t next = end_;
  for (const Block& b : blocks_)
    if (uint32_t(b.segment - kControlBlock) >= from) {
      next = b.segment - kControlBlock;
      break;
    }
  return uint16_t(next > from ? next - from : 0);
}

std::vector<Arena::Gap> Arena::gaps() const {
  std::vector<Gap> out;
  uint32_t from = first_;
  for (size_t i = 0; i <= blocks_.size(); ++i) {
    const uint32_t next = i < blocks_.size() ? blocks_[i].segment - kControlBlock : end_;
    // With from at 1000h and next at 1100h, a block could start at 1001h and hold FFh paragraphs.
    // A one-paragraph gap is left out, since the control block would fill it.
    if (next > from + kControlBlock) out.push_back({uint16_t(from + kControlBlock), uint16_t(next - from - kControlBlock), i});
    if (i < blocks_.size()) from = uint32_t{blocks_[i].segment} + blocks_[i].paragraphs;
  }
  return out;
}

std::optional<uint16_t> Arena::allocate(uint16_t paragraphs, uint16_t owner) {
  for (const Gap& gap : gaps())
    if (gap.paragraphs >= paragraphs) {
      // Inserting at the gap's index keeps blocks_ sorted, which the gap and room scans rely on.
      blocks_.insert(blocks_.begin() + long(gap.index), Block{gap.segment, paragraphs, owner});
      return gap.segment;
    }
  return std::nullopt;
}

uint16_t Arena::largest_free() const {
  uint16_t largest = 0;
  for (const Gap& gap : gaps()) largest = std::max(largest, gap.paragraphs);
  return largest;
}

Arena::Resize Arena::resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest) {
  auto it = std::find_if(blocks_.begin(), blocks_.end(),
                         [&](const Block& b) { return b.segment == segment; });
  if (it == blocks_.end()) return Resize::NotABlock;
  // The block's own control block lies below segment, so the search passes over it and stops at
  // the next block.
  const uint16_t room = room_after(segment);
  if (paragraphs > room) {
    largest = room;
    return Resize::TooBig;
  }
  it->paragraphs = paragraphs;
  return Resize::Done;
}

void Arena::set_owner(uint16_t segment, uint16_t owner) {
  for (Block& b : blocks_)
    if (b.segment == segment) b.owner = owner;
}

void Arena::release_owned_by(uint16_t owner) {
  std::erase_if(blocks_, [&](const Block& b) { return b.owner == owner; });
}

void Arena::write_control_blocks(Memory& memory) const {
  struct Entry {
    uint16_t at, owner, paragraphs;
  };
  std::vector<Entry> chain;
  uint32_t from = first_;
  for (size_t i = 0; i <= blocks_.size(); ++i) {
    const uint32_t next = i < blocks_.size() ? blocks_[i].segment - kControlBlock : end_;
    // Owner 0 marks a free entry; a one-paragraph gap gets size 0, so each entry still ends where
    // the next begins.
    if (next > from) chain.push_back({uint16_t(from), 0, uint16_t(next - from - kControlBlock)});
    if (i == blocks_.size()) break;
    chain.push_back({uint16_t(next), blocks_[i].owner, blocks_[i].paragraphs});
    from = uint32_t{blocks_[i].segment} + blocks_[i].paragraphs;
  }
  for (size_t i = 0; i < chain.size(); ++i) {
    const uint32_t at = linear(chain[i].at, 0);
    memory.set_byte(at, i + 1 == chain.size() ? 'Z' : 'M');
    memory.set_word(at + 1, chain[i].owner);
    memory.set_word(at + 3, chain[i].paragraphs);
  }
}

const Arena::Block* Arena::block(uint16_t segment) const {
  for (const Block& b : blocks_)
    if (b.segment == segment) return &b;
  return nullptr;
}

}  // namespace emu
