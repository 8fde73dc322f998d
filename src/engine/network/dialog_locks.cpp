#include "engine/network/dialog_locks.h"

#include <algorithm>
#include <random>
#include <utility>

namespace quorvel::engine {
namespace {

constexpr host::ByteRange kAllStationBytes{0x7FFF0001, 0xFFFF};

host::ByteRange StationByte(int station) { return {static_cast<std::uint64_t>(0x7FFFFFFF - station), 1}; }

}  // namespace

bool DialogLocks::Lock(host::ByteRange range, LockWait wait) {
  if (!back_end_.lock(dialog_, range, wait)) return false;
  held_.push_back(range);
  return true;
}

bool DialogLocks::ReleaseAllBut(std::optional<host::ByteRange> kept) {
  std::erase_if(held_, [&](host::ByteRange range) { return range != kept && back_end_.unlock(dialog_, range); });
  return std::ranges::all_of(held_, [&](host::ByteRange range) { return range == kept; });
}

bool DialogLocks::AcquireStationNumber(int highest) {
  const int count = std::min(highest, back_end_.station_count);
  // Stations that open at the same moment seldom try the same number first.
  const int start = static_cast<int>(std::random_device()() % kMaxStations);
  for (int tried = 0; tried < count; ++tried) {
    const int station = (start + count - tried) % count + 1;
    if (back_end_.lock(dialog_, StationByte(station), {})) {
      station_ = station;
      return true;
    }
  }
  return FailWith(ErrorNumber::kTooManyStations);
}

bool DialogLocks::ReleaseStationNumber() {
  return station_ == 0 || back_end_.unlock(dialog_, StationByte(std::exchange(station_, 0)));
}

bool DialogLocks::IsExclusivelyUsed() {
  return back_end_.lock(dialog_, kAllStationBytes, {}) && back_end_.unlock(dialog_, kAllStationBytes);
}

std::optional<int> DialogLocks::CountActiveStations() {
  int count = 0;
  for (int station = 1; station <= kMaxStations; ++station) {
    if (!back_end_.lock(dialog_, StationByte(station), {})) {
      ++count;
    } else if (!back_end_.unlock(dialog_, StationByte(station))) {
      return NothingBecause(ErrorNumber::kReleaseFailed);
    }
  }
  return count;
}

}  // namespace quorvel::engine
