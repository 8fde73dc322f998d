/*
 * Passes notice of changed headers between stations as bits in the dialog file, of which bytes_
 * holds an image. With a range locked, a station calls Read; it then takes and clears its own
 * slot, or sets bits in the others' slots and writes the area back. ChangesFor, ClearSlot and
 * PublishToOtherSlots work on that image, so they need a Read that returned true.
 * PublishEverything fills the image itself and needs none.
 */
#include "engine/network/slot_area.h"

#include <algorithm>
#include <limits>

#include "engine/journal/journal.h"

namespace quorvel::engine {
namespace {

constexpr std::uint64_t kFirstSlotAt = SlotArea::kOpenLock.offset;

// Rounds key_count + 2 bits up to whole bytes: 6 keys need 8 bits, and (6 + 1) / 8 + 1 = 1 byte; 7
// keys need 9 bits, and so 2 bytes.
std::uint64_t SlotSize(std::size_t key_count) { return (key_count + 1) / 8 + 1; }

bool TestBit(ByteView slot, std::size_t bit) { return (slot[bit / 8] & (1U << (bit % 8))) != 0; }
void SetBit(ByteSpan slot, std::size_t bit) { slot[bit / 8] |= static_cast<std::uint8_t>(1U << (bit % 8)); }

}  // namespace

SlotArea::SlotArea(EngineFile& dialog, int key_count, int highest_station)
    : dialog_(dialog),
      key_count_(static_cast<std::size_t>(key_count)),
      highest_station_(highest_station),
      bytes_(AllSlots().end()) {}

std::optional<int> SlotArea::HighestStationFor(std::uint64_t file_size, int key_count) {
  const std::uint64_t slot_size = SlotSize(static_cast<std::size_t>(key_count));
  // An area has at least slot 0, which also keeps the - 1 below from wrapping. With 7 keys, a file
  // of 25 bytes gives (25 - 3) / 2 - 1 = 10.
  if (file_size <= kFirstSlotAt || (file_size - kFirstSlotAt) % slot_size != 0) return std::nullopt;
  const std::uint64_t highest = (file_size - kFirstSlotAt) / slot_size - 1;
  if (highest > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
  return static_cast<int>(highest);
}

host::ByteRange SlotArea::Slots(int first, int last) const {
  return {kFirstSlotAt + static_cast<std::uint64_t>(first) * SlotSize(key_count_),
          static_cast<std::uint64_t>(last + 1 - first) * SlotSize(key_count_)};
}

std::optional<bool> SlotArea::IsPresent() {
  const std::optional<bool> read = ReadPart({kJournalStart, sizeof kEndOfJournalWord});
  if (read != true) return read;
  return LoadLittleEndian<std::int16_t>(bytes_, kJournalStart) == kEndOfJournalWord;
}

std::optional<bool> SlotArea::Read(host::ByteRange slots) {
  const std::optional<bool> present = IsPresent();
  return present == true ? ReadPart(slots) : present;
}

std::optional<ChangeSet> SlotArea::ChangesFor(int station) const {
  const ByteView slot = ByteView(bytes_).subspan(SlotOf(station).offset);
  if (!TestBit(slot, key_count_ + 1)) return std::nullopt;
  ChangeSet changes;
  for (std::size_t header = 0; header <= key_count_; ++header) changes[header] = TestBit(slot, header);
  return changes;
}

bool SlotArea::ClearSlot(int station) {
  std::ranges::fill(BytesOf(station), 0);
  return dialog_.WriteAt(SlotOf(station).offset, BytesOf(station));
}

bool SlotArea::PublishToOtherSlots(int own_station, const ChangeSet& changes) {
  for (int station = 1; station <= highest_station_; ++station) {
    if (station == own_station) continue;
    const ByteSpan slot = BytesOf(station);
    // Bits are only added here, so changes that a station has not yet picked up stay in its slot.
    // Write puts back every slot, so all of them must have been read under the lock.
    SetBit(slot, key_count_ + 1);
    for (std::size_t header = 0; header <= key_count_; ++header) {
      if (changes[header]) SetBit(slot, header);
    }
  }
  return Write();
}

bool SlotArea::PublishEverything(int own_station) {
  std::ranges::fill(bytes_, 0xFF);
  for (const int station : {0, own_station}) std::ranges::fill(BytesOf(station), 0);
  // Must follow the fill, which has overwritten the word by which IsPresent knows the area.
  StoreLittleEndian<std::int16_t>(bytes_, kJournalStart, kEndOfJournalWord);
  return Write();
}

ByteSpan SlotArea::BytesOf(host::ByteRange range) { return ByteSpan(bytes_).subspan(range.offset, range.length); }

std::optional<bool> SlotArea::ReadPart(host::ByteRange range) {
  const std::optional<std::size_t> count = dialog_.ReadUpTo(range.offset, BytesOf(range));
  if (!count) return std::nullopt;
  return *count == range.length;
}

bool SlotArea::Write() { return dialog_.WriteAt(kJournalStart, ByteView(bytes_).subspan(kJournalStart)); }

}  // namespace quorvel::engine
