#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/files/engine_file.h"
#include "engine/key.h"

namespace quorvel::engine {

/// The headers that were changed: bit 0 for the data header, bit k for that of index k.
using ChangeSet = std::bitset<kMaxKeyCount + 1>;

/// The station slots, through which a writer tells the others what to read again. Between changes they fill the dialog
/// file: the filler byte, the word 2000, then one slot for each station number from 0.
///
/// A slot is a ChangeSet of keys + 1 bits, and one more bit without which it is ignored. A reader locks its own slot,
/// a writer all of them.
class SlotArea {
 public:
  /// The first byte of slot 0, which belongs to no station. Whoever opens the fileblock locks it, and so keeps out
  /// writers and other opens.
  static constexpr host::ByteRange kOpenLock{3, 1};

  SlotArea(EngineFile& dialog, int key_count, int highest_station);

  /// The highest station number of an area in a file of this size, if there can be such an area.
  static std::optional<int> HighestStationFor(std::uint64_t file_size, int key_count);

  int highest_station() const { return highest_station_; }

  host::ByteRange SlotOf(int station) const { return Slots(station, station); }
  host::ByteRange Slots(int first, int last) const;
  host::ByteRange AllSlots() const { return Slots(0, highest_station_); }

  /// False, without an error, when a journal or nothing stands in the area's place.
  std::optional<bool> IsPresent();

  /// The same, and reads the slots that the caller has locked. A file server would refuse it those of another reader.
  std::optional<bool> Read(host::ByteRange slots);

  // The next three work on what was read, which the caller's lock has kept true.

  /// Nothing when the slot is to be ignored.
  std::optional<ChangeSet> ChangesFor(int station) const;
  bool ClearSlot(int station);
  bool PublishToOtherSlots(int own_station, const ChangeSet& changes);

  /// Writes the area afresh: the other stations must read everything again.
  bool PublishEverything(int own_station);

 private:
  ByteSpan BytesOf(host::ByteRange range);
  ByteSpan BytesOf(int station) { return BytesOf(SlotOf(station)); }

  /// False when the file ends too soon.
  std::optional<bool> ReadPart(host::ByteRange range);
  bool Write();

  EngineFile& dialog_;
  std::size_t key_count_;
  int highest_station_;
  std::vector<std::uint8_t> bytes_;  ///< The file from its start.
};

}  // namespace quorvel::engine
