#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/files/engine_file.h"
#include "engine/types.h"

namespace quorvel::engine {

/// How much a restructure or a rebuild reads or writes at once.
inline constexpr std::size_t kBatchSize = 32768;

inline constexpr std::size_t kMaxRebuildRecordLength = 65535;

/// kSectionTooLong for slots that a restructure or a rebuild cannot work on.
bool CheckSlotLength(std::int32_t length, bool variable_length);

/// Reads a data file from its first record to its end, whatever its header says, since after a crash that is behind.
class RecordReader {
 public:
  RecordReader(EngineFile& file, std::size_t slot_length, bool variable_length);

  /// Goes to the next slot, used or not. Of variable-length records, goes to the next one in use whose chain is sound.
  /// False at the end of the file; nothing when reading failed.
  std::optional<bool> Next();

  RecordRef ref() const { return ref_; }
  ByteView record() const { return record_; }

  /// The slots that the record takes.
  const std::vector<RecordRef>& slots() const { return slots_; }

 private:
  std::optional<bool> NextSlot();
  std::optional<bool> ReadNextVarRecord();
  bool ReadSection(RecordRef ref, ByteSpan section);

  /// Empty when the slot is not in the batch that was read last.
  ByteView Loaded(RecordRef ref) const;

  EngineFile& file_;
  std::size_t slot_length_;
  bool variable_length_;

  std::vector<std::uint8_t> batch_;
  RecordRef batch_start_ = 1;
  std::size_t batch_slots_ = 0;

  RecordRef ref_ = 0;
  ByteView record_;
  std::vector<RecordRef> slots_;
  std::vector<std::uint8_t> section_;
  std::vector<std::uint8_t> joined_;
};

}  // namespace quorvel::engine
