#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/data_file.h"

namespace quorvel::engine {

/// Fills a new data file, a batch of slots at a time.
class RecordAppender {
 public:
  explicit RecordAppender(DataFile& data) : data_(data), section_(data.record_length()) {}

  /// Of exactly one slot's length.
  bool AppendRecord(ByteView record);

  /// As a chain of sections in neighbouring slots.
  bool WriteVarRecord(ByteView record);

  bool Flush();

 private:
  DataFile& data_;
  std::vector<std::uint8_t> batch_;
  std::vector<std::uint8_t> section_;
  RecordRef next_slot_ = 1;
};

}  // namespace quorvel::engine
