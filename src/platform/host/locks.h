#pragma once

#include <cstdint>

#include "platform/host/result.h"

// Sharing modes and range locks, both made of open-file-description locks. They therefore hold between the handles
// of one process as well as between processes, end with their holder, and travel over network file systems.

namespace quorvel::host {

enum class Access { kRead, kReadWrite };
enum class Sharing { kShared, kDenyAll };

struct ByteRange {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;

  constexpr std::uint64_t end() const { return offset + length; }
  constexpr bool Overlaps(const ByteRange& other) const { return offset < other.end() && other.offset < end(); }
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

/// Whether this host offers range locks at all.
bool RangeLocksAvailable();

namespace internal {

/// Locks a range, which must not be empty, against every other descriptor. Never waits.
Error LockRange(int descriptor, Access access, ByteRange range);
Error UnlockRange(int descriptor, ByteRange range);

/// kLockViolation while another descriptor holds a write lock in the range.
Error CheckNoWriteLock(int descriptor, ByteRange range);

/// Marks the file as open in this mode until the descriptor is closed, or fails with kSharingViolation.
Error ClaimSharing(int descriptor, Access access, Sharing sharing);

}  // namespace internal
}  // namespace quorvel::host
