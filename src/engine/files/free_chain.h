#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/files/engine_file.h"

// What the data file and each index have in common: numbered slots, of which the free ones form a chain.

namespace quorvel::engine {

/// A record reference or a page number.
using SlotNumber = std::int32_t;

inline constexpr SlotNumber kEndOfChain = -1;

/// The first twelve bytes of the data header and of a key header.
struct SlotUsage {
  SlotNumber free_head = kEndOfChain;
  std::int32_t free_count = 0;
  std::int32_t slot_count = 0;  ///< The highest slot number, in use or free.

  static SlotUsage Load(ByteView header);
  void Store(ByteSpan header) const;

  bool Contains(SlotNumber slot) const { return slot >= 1 && slot <= slot_count; }
  bool IsPlausible() const;
};

/// Where the slots lie in their file.
struct SlotGrid {
  std::uint64_t stride = 0;
  std::uint64_t origin = 0;

  std::uint64_t OffsetOf(SlotNumber slot) const { return origin + static_cast<std::uint64_t>(slot) * stride; }
};

/// The first four bytes of a slot.
using LinkBytes = std::array<std::uint8_t, 4>;
LinkBytes EncodeLink(SlotNumber link);

/// The free slots, kept as a stack that is threaded through the slots' first four bytes.
/// Invariant: every link is kEndOfChain or a slot number in 1..slot_count.
class FreeChain {
 public:
  struct Offer {
    SlotNumber slot;
    std::optional<SlotNumber> link;  ///< What a free slot holds; nothing for a new one behind the last.
  };

  FreeChain(EngineFile& file, SlotGrid grid, SlotUsage& usage) : file_(file), grid_(grid), usage_(usage) {}

  /// The slot freed last, or a new one. Changes nothing; kConsistencyEndangered when the chain is damaged.
  std::optional<Offer> NextSlot() const;

  /// Counts the slot as taken, once nothing can fail any more.
  void TakeSlot(const Offer& offer);

  /// Counts the slot as free only when its link has been written.
  bool GiveSlot(SlotNumber slot);

  std::optional<SlotNumber> ReadLink(SlotNumber slot) const;

 private:
  EngineFile& file_;
  SlotGrid grid_;
  SlotUsage& usage_;
};

}  // namespace quorvel::engine
