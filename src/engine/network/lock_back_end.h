#pragma once

#include <chrono>

#include "engine/engine.h"
#include "platform/host/file.h"

namespace quorvel::engine {

inline constexpr int kMaxStations = 250;

inline constexpr std::chrono::milliseconds kLockTimeout{768};
inline constexpr std::chrono::milliseconds kLockRetryStep{64};
inline constexpr int kWriteLockFactor = 4;

inline constexpr LockWait kReadLockWait{kLockTimeout, kLockRetryStep};
inline constexpr LockWait kWriteLockWait{kLockTimeout * kWriteLockFactor, kLockRetryStep};

/// How one kind of network locks a range. A failure leaves its cause in EngineDosError, but no engine error.
struct LockBackEnd {
  int station_count;  ///< 0 without a network, where every lock succeeds.
  bool (*lock)(host::File& file, host::ByteRange range, LockWait wait);
  bool (*unlock)(host::File& file, host::ByteRange range);
};

/// Null when the type is unknown or its network is not found.
const LockBackEnd* SelectNetworkBackEnd(NetworkType type);

}  // namespace quorvel::engine
