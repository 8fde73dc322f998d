#pragma once

#include <optional>
#include <vector>

#include "engine/network/lock_back_end.h"

namespace quorvel::engine {

/// This station's locks on a dialog file.
///
/// Station n holds the byte at 7FFFFFFFh - n for as long as it has the fileblock open. All other locks lie in the slot
/// area and are released together.
class DialogLocks {
 public:
  DialogLocks(const LockBackEnd& back_end, host::File& dialog) : back_end_(back_end), dialog_(dialog) {}

  bool Lock(host::ByteRange range, LockWait wait = {});

  /// What cannot be released stays held, for the next try.
  bool ReleaseAll() { return held_.empty() || ReleaseAllBut(std::nullopt); }
  bool ReleaseAllBut(std::optional<host::ByteRange> kept);

  /// Takes a free number from 1 to `highest`; kTooManyStations.
  bool AcquireStationNumber(int highest);
  bool ReleaseStationNumber();

  /// 0 while no number is taken.
  int station() const { return station_; }

  /// Whether no station, not this one either, has a number.
  bool IsExclusivelyUsed();

  /// Fails with kReleaseFailed.
  std::optional<int> CountActiveStations();

 private:
  const LockBackEnd& back_end_;
  host::File& dialog_;
  std::vector<host::ByteRange> held_;
  int station_ = 0;
};

}  // namespace quorvel::engine
