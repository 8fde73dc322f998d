#pragma once

#include <cstdint>
#include <optional>

#include "engine/files/free_chain.h"
#include "engine/journal/journal.h"

namespace quorvel::engine {

/// The start of slot 0:  i32 free head, i32 free count, i32 slot count, i32 record length, i32 key count, u8 changed.
struct DataHeader {
  static constexpr std::size_t kSize = 21;
  static constexpr std::size_t kChangedFlagAt = 20;

  SlotUsage usage;
  std::int32_t record_length = 0;
  int key_count = 0;
  bool changed = false;

  static DataHeader Load(ByteView bytes);

  /// Takes the bytes as they are, sound or not.
  static std::optional<DataHeader> Read(EngineFile& file);

  HeaderImage Image() const;

  SlotGrid grid() const { return {.stride = static_cast<std::uint64_t>(record_length)}; }

  /// The size of a file with exactly this many slots.
  std::uint64_t FileSize() const { return grid().OffsetOf(usage.slot_count) + grid().stride; }

  /// Whether both can be states of one and the same file.
  bool HasShapeOf(const DataHeader& other) const {
    return record_length == other.record_length && key_count == other.key_count;
  }
};

}  // namespace quorvel::engine
