#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/shared_read_lock.h"
#include "engine/engine.h"

namespace quorvel {

/// 0 for success, 1 for "nothing there", and from 2 on the engine's class of a failure.
using RowResult = ErrorClass;
inline constexpr RowResult kRowOk = ErrorClass::kNone;
inline constexpr RowResult kNoRow = ErrorClass::kNotFound;

constexpr bool IsFailure(RowResult result) { return result > kNoRow; }

/// Where a row stands in the order. In record order the key is empty.
struct RowPlace {
  static RowPlace BeforeAll() { return {}; }
  static RowPlace AfterAll();

  friend auto operator<=>(const RowPlace&, const RowPlace&) = default;

  IndexKey key;
  RecordRef ref = 0;
};

/// A key is inside when, cut to the length of each limit, it lies between them. Empty limits let every key through.
struct KeyLimits {
  bool Contain(const IndexKey& key) const;

  /// The place itself when it is inside, else the nearer end.
  RowPlace Clamp(const RowPlace& place) const;

  RowPlace Lowest() const { return {low, 0}; }
  RowPlace Highest() const;

  IndexKey low;
  IndexKey high;
};

/// What a filter makes of a row.
enum class FilterVerdict { kAccept, kReject, kGiveUp };

/// Reads a browser's rows straight from the engine, in the order of one index, within key limits and through a filter.
/// Lock conflicts are waited out for about a second. On a network, a long fill holds one read lock and lets it go now
/// and then, as SharedReadLock tells, so that the other stations can write meanwhile.
class TFileblockRowModel {
 public:
  /// Key number 0 is the order of the records' references, in which the limits do not apply.
  TFileblockRowModel(TFileblock* fileblock, int key_number);

  bool shared() const { return shared_; }

  /// Runs `work` under the read lock. The lock is released afterwards unless this station held one before, and the
  /// first failure is the one in the result and in the engine's result state.
  RowResult WhileReading(const std::function<RowResult()>& work);

  /// Moves `place` to the row itself or else to its neighbour in that direction.
  RowResult FindRow(RowPlace& place, ScanDirection direction);

  /// The row after, or before, one that was found just now.
  RowResult StepRow(RowPlace& place, ScanDirection direction);

  /// The first row beyond `place`, which need not exist any more.
  RowResult FindRowBeyond(RowPlace& place, ScanDirection direction);

  /// FindRow without limits and filter.
  RowResult SearchRow(RowPlace& place, ScanDirection direction);

  /// Into record(); kNoRow when the record has been deleted.
  RowResult ReadRowRecord(RecordRef ref);
  ByteView record() const { return record_; }

  // Estimates over the whole index.
  RowResult CountRows(std::int32_t& count);
  RowResult RelPosToRow(std::uint16_t position, std::uint16_t scale, RowPlace& place);
  RowResult RowToRelPos(std::uint16_t& position, std::uint16_t scale, const RowPlace& place);

  int key_nr;
  KeyLimits limits;
  std::function<FilterVerdict(RecordRef)> filter;  ///< Empty accepts every row.

 private:
  RowResult StepOnce(RowPlace& place, ScanDirection direction);
  RowResult SkipRejected(RowResult found, RowPlace& place, ScanDirection direction);

  TFileblock* fileblock_;
  bool shared_;
  std::vector<std::uint8_t> record_;
  SharedReadLock lock_;
};

}  // namespace quorvel
