#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace quorvel {

class TDatabaseFile;

enum class RecordRange : std::uint8_t { kCurrent = 0, kTagged = 1, kAll = 2 };

/// Brings the records of a range into the database's working buffer, one after another: the tagged ones in the order of
/// the tag list, passing over any that have been deleted, and all of them in the order of the sort field.
/// It leaves the database wherever it stopped.
class RangeWalk {
 public:
  RangeWalk(TDatabaseFile& database, RecordRange range);

  /// False at the end, and after an error that the user has been told of.
  bool Next();

  bool failed() const { return failed_; }

  /// For a progress display.
  std::int64_t done() const { return done_; }
  std::int64_t total() const { return total_; }

 private:
  bool NextTagged();
  bool NextOfAll();

  TDatabaseFile& database_;
  RecordRange range_;
  std::vector<RecordRef> tagged_;
  std::int64_t done_ = 0;
  std::int64_t total_ = 1;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace quorvel
