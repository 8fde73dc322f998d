#include "platform/host/locks.h"

#include <fcntl.h>

#include "platform/host/posix.h"

namespace quorvel::host {
namespace {

// Two bytes far beyond any data or lock of a file's users. Every handle holds the first; a deny-all handle holds both.
constexpr std::uint64_t kSharingBytes = std::uint64_t{1} << 62;
constexpr ByteRange kOpenByte{kSharingBytes, 1};
constexpr ByteRange kDenyAllByte{kSharingBytes + 1, 1};
constexpr ByteRange kBothSharingBytes{kSharingBytes, 2};

struct flock Describe(short type, ByteRange range) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(range.offset);
  lock.l_len = static_cast<off_t>(range.length);
  return lock;
}

Error SetLock(int descriptor, short type, ByteRange range) {
  struct flock lock = Describe(type, range);
  if (internal::RetryInterrupted([&] { return ::fcntl(descriptor, F_OFD_SETLK, &lock); }) == 0) return Error::kNone;
  return errno == EAGAIN || errno == EACCES ? Error::kLockViolation : internal::LastError();
}

Error CheckNoConflict(int descriptor, short type, ByteRange range) {
  struct flock lock = Describe(type, range);
  if (::fcntl(descriptor, F_OFD_GETLK, &lock) != 0) return internal::LastError();
  return lock.l_type == F_UNLCK ? Error::kNone : Error::kLockViolation;
}

Error CheckNoOtherHolder(int descriptor, ByteRange range) { return CheckNoConflict(descriptor, F_WRLCK, range); }

// Takes before it looks, so of two rivals at least one sees the other.
Error ShareUnlessHeld(int descriptor, ByteRange taken, ByteRange must_be_free) {
  if (const Error error = SetLock(descriptor, F_RDLCK, taken); error != Error::kNone) return error;
  const Error error = CheckNoOtherHolder(descriptor, must_be_free);
  if (error != Error::kNone) SetLock(descriptor, F_UNLCK, taken);
  return error;
}

}  // namespace

bool RangeLocksAvailable() {
  const Result<internal::Descriptor> probe = internal::Descriptor::Open("/dev/null", O_RDONLY);
  return probe && CheckNoOtherHolder(probe->number(), kDenyAllByte) == Error::kNone;
}

Error internal::LockRange(int descriptor, Access access, ByteRange range) {
  // A read-only descriptor cannot take a write lock; a read lock that nobody else shares excludes just as well.
  return access == Access::kRead ? ShareUnlessHeld(descriptor, range, range) : SetLock(descriptor, F_WRLCK, range);
}

Error internal::UnlockRange(int descriptor, ByteRange range) { return SetLock(descriptor, F_UNLCK, range); }

Error internal::CheckNoWriteLock(int descriptor, ByteRange range) {
  return CheckNoConflict(descriptor, F_RDLCK, range);
}

Error internal::ClaimSharing(int descriptor, Access access, Sharing sharing) {
  const Error error = sharing == Sharing::kDenyAll ? LockRange(descriptor, access, kBothSharingBytes)
                                                   : ShareUnlessHeld(descriptor, kOpenByte, kDenyAllByte);
  return error == Error::kLockViolation ? Error::kSharingViolation : error;
}

}  // namespace quorvel::host
