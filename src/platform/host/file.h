#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/bytes.h"
#include "platform/host/clock.h"
#include "platform/host/locks.h"
#include "platform/host/posix.h"
#include "platform/host/result.h"

namespace quorvel::host {

/// An open file. It has no position: every transfer names its offset.
///
/// A deny-all open fails while any other handle has the file open, and every open fails while a deny-all handle
/// exists (kSharingViolation), between processes and within one. Only ordinary files open, and a read-only file never
/// opens for writing, not even for root (kAccessDenied).
class File {
 public:
  /// Of a new file, before the umask: everybody may read and write it, or its owner alone.
  static constexpr unsigned kEveryone = 0666;
  static constexpr unsigned kOwnerOnly = 0600;

  /// A file that is not open; every call on it fails with kInvalidHandle.
  File() = default;

  static Result<File> Open(std::string_view path, Access access, Sharing sharing);

  /// Makes the file anew, read-write and deny-all. A file or link of that name is deleted first and never followed,
  /// unless it is open (kSharingViolation), read-only or a folder (kAccessDenied). Fails with kFileExists rather than
  /// open anything that takes the name meanwhile.
  static Result<File> Create(std::string_view path);

  /// Like Create, but fails with kFileExists when the name is taken. Of several rivals exactly one succeeds. The file
  /// gets the permissions less the umask's.
  static Result<File> CreateNew(std::string_view path, Sharing sharing = Sharing::kDenyAll,
                                unsigned permissions = kEveryone);

  /// A read-write file without a name in the folder, which nobody else can open. It is gone once it is closed, also
  /// when the process is killed. Where the file system cannot make a file without a name, it is made under a new one
  /// that is removed at once.
  static Result<File> CreateScratch(std::string_view folder);

  /// A deny-all file without a name in the folder, until Link gives it one. Fails on a file system that cannot make
  /// such files.
  static Result<File> CreateUnnamed(std::string_view folder, unsigned permissions = kEveryone);

  bool is_open() const { return descriptor_.is_open(); }

  /// The host path under which the file was opened.
  const std::string& path() const { return path_; }

  /// Returns the number of bytes read, which is less than asked only at the end of the file.
  Result<std::size_t> ReadAt(std::uint64_t offset, ByteSpan buffer) const;

  /// Writes everything or fails; after a failure (kDiskFull, above all) a part may have been written.
  Status WriteAt(std::uint64_t offset, ByteView data);

  Result<std::uint64_t> Size() const;
  Status Truncate(std::uint64_t size);

  /// Forces the file's data to disk. A new file's name needs CommitFolder as well.
  Status Commit();

  Result<Timestamp> ModifiedTime() const;
  Status SetModifiedTime(Timestamp time);

  /// Sets the nine ordinary permission bits of the file that is open, whatever has its name by now.
  Status SetPermissions(unsigned permissions);

  /// Locks a range against every other lock, this handle's own included (kLockViolation). Never waits, and works on a
  /// read-only handle too. Locks hold up other locks only, not transfers. An empty range locks nothing and succeeds.
  Status Lock(ByteRange range);

  /// Releases exactly a range that Lock took; any other fails with kLockViolation.
  Status Unlock(ByteRange range);

  /// Fails with kLockViolation while another handle has a lock in the range that a read-only handle could not take.
  /// Takes nothing itself, so that two stations that look at once do not see each other.
  Status CheckUnlocked(ByteRange range) const;

  /// Gives a file that CreateUnnamed made the name, which must be free (kFileExists).
  Status Link(std::string_view path);

  /// Releases the handle and its locks, whatever the outcome. The destructor does the same without a report.
  Status Close();

 private:
  enum class Disposition { kExisting, kNew };

  static Result<File> OpenAs(std::string_view path, Disposition disposition, Access access, Sharing sharing,
                             unsigned permissions = kEveryone);
  Error Attach(Disposition disposition, Sharing sharing, unsigned permissions);
  /// Deletes the name of a file that this handle holds deny-all.
  Status RemoveName();

  internal::Descriptor descriptor_;
  std::string path_;
  Access access_ = Access::kRead;
  /// The host would merge a handle's overlapping locks, and one unlock would then drop both.
  std::vector<ByteRange> locks_;
};

}  // namespace quorvel::host
