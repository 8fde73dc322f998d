/*
 * Hands out and takes back numbered slots of a file, reusing freed ones before the file grows.
 * Taking a slot needs two calls: NextSlot reads and checks, and TakeSlot then changes the counts
 * in memory, which cannot fail. Links are written to the file here, but the counts belong to the
 * caller's header, and storing them is left to the caller.
 */
#include "engine/files/free_chain.h"

#include <limits>

#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

constexpr std::size_t kFreeHeadAt = 0;
constexpr std::size_t kFreeCountAt = 4;
constexpr std::size_t kSlotCountAt = 8;

// Leaves room to count the header's slot as well.
constexpr SlotNumber kLastSlot = std::numeric_limits<SlotNumber>::max() - 1;

}  // namespace

SlotUsage SlotUsage::Load(ByteView header) {
  return {.free_head = LoadLittleEndian<std::int32_t>(header, kFreeHeadAt),
          .free_count = LoadLittleEndian<std::int32_t>(header, kFreeCountAt),
          .slot_count = LoadLittleEndian<std::int32_t>(header, kSlotCountAt)};
}

void SlotUsage::Store(ByteSpan header) const {
  StoreLittleEndian<std::int32_t>(header, kFreeHeadAt, free_head);
  StoreLittleEndian<std::int32_t>(header, kFreeCountAt, free_count);
  StoreLittleEndian<std::int32_t>(header, kSlotCountAt, slot_count);
}

bool SlotUsage::IsPlausible() const { return free_count >= 0 && free_count <= slot_count && slot_count <= kLastSlot; }

LinkBytes EncodeLink(SlotNumber link) {
  LinkBytes bytes;
  StoreLittleEndian<std::int32_t>(bytes, 0, link);
  return bytes;
}

std::optional<FreeChain::Offer> FreeChain::NextSlot() const {
  const SlotNumber head = usage_.free_head;
  if (head == kEndOfChain) {
    if (usage_.slot_count == kLastSlot) return NothingBecause(ErrorNumber::kWriteError);
    return Offer{.slot = usage_.slot_count + 1};
  }
  if (!usage_.Contains(head) || usage_.free_count == 0) return NothingBecause(ErrorNumber::kConsistencyEndangered);
  const std::optional<SlotNumber> link = ReadLink(head);
  if (!link) return std::nullopt;
  // The link becomes the next head, so it is checked before the slot is offered. A slot that
  // linked to itself would be offered again after TakeSlot.
  if (*link == head || (*link != kEndOfChain && !usage_.Contains(*link))) {
    return NothingBecause(ErrorNumber::kConsistencyEndangered);
  }
  return Offer{head, link};
}

// Expects the latest offer, with no change to the chain since. With 5 slots, of which only slot 3
// is free, the first offer is slot 3 with link -1, and the next is slot 6.
void FreeChain::TakeSlot(const Offer& offer) {
  if (offer.link) {
    usage_.free_head = *offer.link;
    --usage_.free_count;
  } else {
    ++usage_.slot_count;
  }
}

bool FreeChain::GiveSlot(SlotNumber slot) {
  if (usage_.free_count == usage_.slot_count) return FailWith(ErrorNumber::kConsistencyEndangered);
  // A head of 0 would make the slot look as if it were in use.
  if (usage_.free_head == 0) return FailWith(ErrorNumber::kConsistencyEndangered);
  // The link goes out before the head moves, so a failed write leaves the chain as it was. With
  // head 3, giving back slot 5 writes 3 into it and makes 5 the head.
  if (!file_.WriteAt(grid_.OffsetOf(slot), EncodeLink(usage_.free_head))) return false;
  usage_.free_head = slot;
  ++usage_.free_count;
  return true;
}

std::optional<SlotNumber> FreeChain::ReadLink(SlotNumber slot) const {
  LinkBytes bytes;
  if (!file_.ReadAt(grid_.OffsetOf(slot), bytes)) return std::nullopt;
  return LoadLittleEndian<std::int32_t>(bytes);
}

}  // namespace quorvel::engine
