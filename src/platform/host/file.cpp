/*
 * Carries out a File's work on one host descriptor, running the host calls inside Perform and
 * returning their outcome as a Status or Result. Files with a name are opened through OpenAs,
 * which resolves the path and has Attach open, check and claim the file; CreateUnnamed makes its
 * own claim. Transfers pass explicit offsets, so they share no position. The state that changes
 * after opening is the descriptor, the path that Link replaces, and the list of held locks that
 * Lock, Unlock and Close keep in step with the host.
 */
#include "platform/host/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/host/seam.h"
#include "platform/host/temporary_files.h"

namespace quorvel::host {
namespace {

using internal::Check;
using internal::LastError;
using internal::Perform;
using internal::RetryInterrupted;

// Device and inode together identify a file, so another file that has taken over the name does not
// match. A name that is gone, or cannot be looked up, counts as no match too.
bool StillNames(const std::string& path, const struct stat& opened) {
  struct stat named {};
  return ::stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

Result<struct stat> Describe(CallKind kind, const std::string& path, int descriptor) {
  struct stat info {};
  const Status status = Perform({kind, path}, [&](const Call&) { return Check(::fstat(descriptor, &info)); });
  if (!status) return status.error();
  return info;
}

}  // namespace

Result<File> File::Open(std::string_view path, Access access, Sharing sharing) {
  return OpenAs(path, Disposition::kExisting, access, sharing);
}

Result<File> File::Create(std::string_view path) {
  // A name that nobody has counts as freed, so Create works whether or not the file existed.
  if (const Status freed = FreeName(path); !freed) return freed.error();
  return CreateNew(path);
}

Result<File> File::CreateNew(std::string_view path, Sharing sharing, unsigned permissions) {
  return OpenAs(path, Disposition::kNew, Access::kReadWrite, sharing, permissions);
}

Result<File> File::CreateScratch(std::string_view folder) {
  // Any failure leads on to the way with a name, not only a lack of support; the error reported is
  // then the one from there.
  if (Result<File> unnamed = CreateUnnamed(folder, kOwnerOnly)) return unnamed;
  // FAT and network file systems cannot: the name that it has for a moment is of a kind that the next one removes.
  RemoveLeftTemporaries(folder);
  Result<File> named = CreateTemporary(folder, kOwnerOnly);
  if (!named) return named.error();
  // Unlinking takes away only the name: the data stays until the descriptor is closed.
  if (const Status removed = named->RemoveName(); !removed) return removed.error();
  return named;
}

Result<File> File::CreateUnnamed(std::string_view folder, unsigned permissions) {
  Result<std::string> host_folder = HostPath(folder);
  if (!host_folder) return host_folder.error();
  File file;
  // Only a label for calls and messages, not a file on disk; Link puts the real path in its place.
  file.path_ = Join(*host_folder, "(unnamed)");
  file.access_ = Access::kReadWrite;
  const Status status = Perform({CallKind::kCreateUnnamed, *host_folder}, [&](const Call&) {
    Result<internal::Descriptor> opened = internal::Descriptor::Open(*host_folder, O_RDWR | O_TMPFILE, permissions);
    if (!opened) return opened.error();
    file.descriptor_ = std::move(*opened);
    // So that nobody takes it for left behind once it has a name.
    return internal::ClaimSharing(file.descriptor_.number(), file.access_, Sharing::kDenyAll);
  });
  if (!status) return status.error();
  return file;
}

Result<File> File::OpenAs(std::string_view path, Disposition disposition, Access access, Sharing sharing,
                          unsigned permissions) {
  Result<std::string> host_path = HostPath(path);
  if (!host_path) return host_path.error();
  // The path and the access have to be set before Attach runs, because it reads both. If it fails,
  // this local File goes out of scope and takes a descriptor that was already opened with it.
  File file;
  file.path_ = std::move(*host_path);
  file.access_ = access;
  const CallKind kind = disposition == Disposition::kExisting ? CallKind::kOpen : CallKind::kCreate;
  const Status status =
      Perform({kind, file.path_}, [&](const Call&) { return file.Attach(disposition, sharing, permissions); });
  if (!status) return status.error();
  return file;
}

// The order matters: the checks after the open ask the descriptor, not the name, so they concern
// the very file that was opened. The name is compared last, when the claim already keeps others
// from opening or deleting the file by way of a claim of their own.
Error File::Attach(Disposition disposition, Sharing sharing, unsigned permissions) {
  int flags = access_ == Access::kRead ? O_RDONLY : O_RDWR;
  // O_EXCL also refuses a link, even one that points nowhere, so a new file is never made through one.
  if (disposition == Disposition::kNew) flags |= O_CREAT | O_EXCL;
  Result<internal::Descriptor> opened = internal::Descriptor::Open(path_, flags, permissions);
  if (!opened) return opened.error();
  descriptor_ = std::move(*opened);

  struct stat info {};
  if (::fstat(descriptor_.number(), &info) != 0) return LastError();
  // Opening a folder for reading succeeds on the host, so the kind has to be tested separately.
  if (!S_ISREG(info.st_mode)) return Error::kAccessDenied;
  // The host lets root open a read-only file for writing, so the mode is looked at here as well.
  if (access_ == Access::kReadWrite && internal::IsReadOnly(info)) return Error::kAccessDenied;

  if (const Error error = internal::ClaimSharing(descriptor_.number(), access_, sharing); error != Error::kNone) {
    return error;
  }
  // Another station may have deleted or renamed the file between our open and our claim.
  return StillNames(path_, info) ? Error::kNone : Error::kSharingViolation;
}

// One pread may return less than asked before the end of the file, so the loop goes on until the
// buffer is full or nothing more comes. For 100 bytes at offset 100 of a 130-byte file, the first
// pread gives 30, the next gives 0, and the result is 30.
Result<std::size_t> File::ReadAt(std::uint64_t offset, ByteSpan buffer) const {
  std::size_t done = 0;
  const Call call{.kind = CallKind::kRead, .path = path_, .offset = offset, .length = buffer.size()};
  const Status status = Perform(call, [&](const Call&) {
    while (done < buffer.size()) {
      const ByteSpan rest = buffer.subspan(done);
      const auto position = static_cast<off_t>(offset + done);
      const ssize_t count =
          RetryInterrupted([&] { return ::pread(descriptor_.number(), rest.data(), rest.size(), position); });
      // 0 is the end of the file and no error; a negative count becomes the host's error.
      if (count <= 0) return Check(count);
      done += static_cast<std::size_t>(count);
    }
    return Error::kNone;
  });
  if (!status) return status.error();
  return done;
}

Status File::WriteAt(std::uint64_t offset, ByteView data) {
  // A File that was never opened has kRead as its access too, so without is_open() it would report
  // a denied access instead of a bad handle.
  if (is_open() && access_ == Access::kRead) return Error::kAccessDenied;
  return Perform({.kind = CallKind::kWrite, .path = path_, .offset = offset, .data = data}, [&](const Call& call) {
    // The bytes come from the Call that Perform hands in, not from the argument. A short pwrite is
    // continued where it stopped: after 40 of 100 bytes, the next one writes 60 at offset + 40.
    for (std::size_t done = 0; done < call.data.size();) {
      const ByteView rest = call.data.subspan(done);
      const auto position = static_cast<off_t>(offset + done);
      const ssize_t count =
          RetryInterrupted([&] { return ::pwrite(descriptor_.number(), rest.data(), rest.size(), position); });
      if (count < 0) return LastError();
      // A pwrite that takes nothing sets no errno, and repeating it could loop forever.
      if (count == 0) return Error::kDiskFull;
      done += static_cast<std::size_t>(count);
    }
    return Error::kNone;
  });
}

Result<std::uint64_t> File::Size() const {
  const Result<struct stat> info = Describe(CallKind::kSize, path_, descriptor_.number());
  if (!info) return info.error();
  return static_cast<std::uint64_t>(info->st_size);
}

Status File::Truncate(std::uint64_t size) {
  if (is_open() && access_ == Access::kRead) return Error::kAccessDenied;
  // The new length travels in the Call's offset.
  return Perform({.kind = CallKind::kTruncate, .path = path_, .offset = size}, [&](const Call&) {
    return Check(RetryInterrupted([&] { return ::ftruncate(descriptor_.number(), static_cast<off_t>(size)); }));
  });
}

Status File::Commit() {
  return Perform({CallKind::kCommit, path_}, [&](const Call&) {
    // fdatasync also forces a changed length, which is needed to read the data back, but may leave
    // out the times.
    return Check(RetryInterrupted([&] { return ::fdatasync(descriptor_.number()); }));
  });
}

Result<Timestamp> File::ModifiedTime() const {
  const Result<struct stat> info = Describe(CallKind::kGetInfo, path_, descriptor_.number());
  if (!info) return info.error();
  return internal::ModifiedTimeOf(*info);
}

Status File::SetModifiedTime(Timestamp time) {
  // tv_nsec must lie between 0 and 999999999, also before 1970: -0.25 s gives tv_sec -1 and
  // tv_nsec 750000000.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  // UTIME_OMIT leaves the access time as it is.
  const timespec accessed{.tv_nsec = UTIME_OMIT};
  const timespec modified{.tv_sec = seconds.time_since_epoch().count(), .tv_nsec = (time - seconds).count()};
  const std::array times{accessed, modified};
  return Perform({CallKind::kSetTime, path_},
                 [&](const Call&) { return Check(::futimens(descriptor_.number(), times.data())); });
}

Status File::SetPermissions(unsigned permissions) {
  // The mask drops the set-user-ID, set-group-ID and sticky bits.
  return Perform({CallKind::kSetPermissions, path_},
                 [&](const Call&) { return Check(::fchmod(descriptor_.number(), permissions & 0777)); });
}

Status File::Lock(ByteRange range) {
  // To the host a length of 0 means "up to the end".
  if (range.length == 0) return {};
  // This handle's own locks are compared here, before the host is asked: with bytes 0 to 9 held, a
  // request for 5 to 14 fails.
  if (std::ranges::any_of(locks_, [&](ByteRange held) { return held.Overlaps(range); })) return Error::kLockViolation;
  const Status status = Perform({.kind = CallKind::kLock, .path = path_, .offset = range.offset},
                                [&](const Call&) { return internal::LockRange(descriptor_.number(), access_, range); });
  // Only a lock that the host granted is noted; otherwise a later Lock of the same range would
  // fail against one that does not exist.
  if (status) locks_.push_back(range);
  return status;
}

Status File::Unlock(ByteRange range) {
  if (range.length == 0) return {};
  // The whole range has to match: with offset 0 and length 10 held, unlocking offset 0 and length
  // 5 is refused.
  const auto held = std::ranges::find(locks_, range);
  if (held == locks_.end()) return Error::kLockViolation;
  const Status status = Perform({.kind = CallKind::kUnlock, .path = path_, .offset = range.offset},
                                [&](const Call&) { return internal::UnlockRange(descriptor_.number(), range); });
  // If the host fails to unlock, the entry stays, so that Unlock can be called again for the same
  // range.
  if (status) locks_.erase(held);
  return status;
}

Status File::CheckUnlocked(ByteRange range) const {
  return Perform({.kind = CallKind::kLock, .path = path_, .offset = range.offset},
                 [&](const Call&) { return internal::CheckNoWriteLock(descriptor_.number(), range); });
}

Status File::Link(std::string_view path) {
  Result<std::string> host_path = HostPath(path);
  if (!host_path) return host_path.error();
  const Status status = Perform({.kind = CallKind::kLink, .path = path_, .new_path = *host_path}, [&](const Call&) {
    // Only a privileged process may link the descriptor itself, but anyone its entry here.
    const std::string entry = "/proc/self/fd/" + std::to_string(descriptor_.number());
    // The entry is a symbolic link, and AT_SYMLINK_FOLLOW makes the new name point to the open
    // file instead of to that link.
    return Check(::linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, host_path->c_str(), AT_SYMLINK_FOLLOW), *host_path);
  });
  if (status) path_ = std::move(*host_path);
  return status;
}

Status File::RemoveName() {
  // Delete would not do here: it opens the file a second time, and this handle's own deny-all
  // claim would refuse that.
  return Perform({CallKind::kDelete, path_}, [&](const Call&) { return Check(::unlink(path_.c_str()), path_); });
}

Status File::Close() {
  locks_.clear();
  // The descriptor is moved out first, so this File is no longer open even when closing reports an
  // error.
  internal::Descriptor closing = std::move(descriptor_);
  return Perform({CallKind::kClose, path_}, [&](const Call&) { return closing.Close(); });
}

}  // namespace quorvel::host
