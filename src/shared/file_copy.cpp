/*
 * Copies a file and puts the outcome into words. CopyFileChecked compares the two paths with
 * IsSameFile and then lends CopyFileData a buffer. CopyFileData opens both files, lets
 * CopyContents move the bytes and the time, and keeps or deletes the target by the code it gets
 * back. A PathCode tells of trouble with the paths and a CopyCode of trouble with the copy, and
 * CopyErrorText takes both.
 */
#include "shared/file_copy.h"

#include <vector>

#include "platform/host/file.h"
#include "platform/host/file_system.h"

namespace quorvel {
namespace {

constexpr std::size_t kCopyBufferSize = 64 << 10;

CopyCode CopyContents(const host::File& source, host::File& target, ByteSpan buffer) {
  // The offset moves by what was really read, so short reads do no harm. A count of 0 is taken for
  // the end of the file, so the buffer must not be empty.
  for (std::uint64_t offset = 0;;) {
    const host::Result<std::size_t> count = source.ReadAt(offset, buffer);
    if (!count) return CopyCode::kReadFailed;
    if (*count == 0) break;
    if (!target.WriteAt(offset, buffer.first(*count))) return CopyCode::kWriteFailed;
    offset += *count;
  }
  // The time is set after the last write, since a write would change it again.
  const host::Result<host::Timestamp> modified = source.ModifiedTime();
  if (!modified) return CopyCode::kTimeNotRead;
  if (!target.SetModifiedTime(*modified)) return CopyCode::kTimeNotSet;
  // A failed Commit counts as a failed write, so CopyFileData deletes the target.
  return target.Commit() ? CopyCode::kCopied : CopyCode::kWriteFailed;
}

std::string_view PathErrorText(PathCode code) {
  switch (code) {
    case PathCode::kBadSource:
      return "The source path was invalid!";
    case PathCode::kBadTarget:
      return "The target path was invalid!";
    case PathCode::kAttributesFailed:
      return "Could not get/set file attributes!";
    default:
      return "Unknown Error!";
  }
}

}  // namespace

bool IsSameFile(std::string_view first, std::string_view second, PathCode& path_code) {
  // Clears whatever an earlier call left in the caller's variable.
  path_code = PathCode::kNone;
  const host::Result<host::FileInfo> first_info = host::GetInfo(first);
  if (!first_info) {
    path_code = PathCode::kBadSource;
    return false;
  }
  const host::Result<host::FileInfo> second_info = host::GetInfo(second);
  // A target that is not found gives false with kNone, and CopyFileChecked goes on to create it.
  if (!second_info && second_info.error() != host::Error::kFileNotFound) path_code = PathCode::kBadTarget;
  // Identities are compared and not names, so two different paths can still match.
  return second_info && first_info->identity == second_info->identity;
}

bool IsSameFile(std::string_view first, std::string_view second) {
  PathCode ignored = PathCode::kNone;
  return IsSameFile(first, second, ignored);
}

CopyCode CopyFileData(std::string_view source, std::string_view target, ByteSpan buffer) {
  const host::Result<host::FileInfo> info = host::GetInfo(source);
  const host::Result<host::File> from = host::File::Open(source, host::Access::kRead, host::Sharing::kShared);
  if (!info || !from) return CopyCode::kSourceNotOpened;
  // Comes after the source has opened, so a source that cannot be read leaves an existing target
  // untouched.
  host::Result<host::File> to = host::File::Create(target);
  if (!to) return CopyCode::kTargetNotCreated;

  const CopyCode code = CopyContents(*from, *to, buffer);
  // Through the handle, since by now the name could be somebody else's link.
  if (code == CopyCode::kCopied) static_cast<void>(to->SetPermissions(info->permissions));
  // Closed before any deletion, because Windows does not normally delete a file that is open.
  const host::Status closed = to->Close();
  if (code != CopyCode::kCopied) {
    static_cast<void>(host::Delete(target));
    return code;
  }
  return closed ? CopyCode::kCopied : CopyCode::kCloseFailed;
}

CopyCode CopyFileChecked(std::string_view source, std::string_view target, PathCode& path_code) {
  // False alone does not clear the way, since a bad path gives false too. The call must come
  // first, as it sets path_code.
  if (IsSameFile(source, target, path_code) || path_code != PathCode::kNone) return CopyCode::kSameFileOrBadPath;
  std::vector<std::uint8_t> buffer(kCopyBufferSize);
  return CopyFileData(source, target, buffer);
}

std::string_view CopyErrorText(CopyCode copy_code, PathCode path_code) {
  if (path_code != PathCode::kNone) return PathErrorText(path_code);
  switch (copy_code) {
    case CopyCode::kCopied:
      return "No error.";
    case CopyCode::kSourceNotOpened:
      return "Unable to open source file!";
    case CopyCode::kTargetNotCreated:
      return "Unable to open target file!";
    case CopyCode::kReadFailed:
      return "Error reading source file!";
    case CopyCode::kTimeNotRead:
      return "Error getting date/time stamp from source file!";
    case CopyCode::kTimeNotSet:
      return "Error setting date/time on target file!";
    case CopyCode::kCloseFailed:
      return "Error closing target file!";
    // Path problems were dealt with above, so after CopyFileChecked this means that both paths
    // reach one file.
    case CopyCode::kSameFileOrBadPath:
      return "Same file or other error!";
    default:
      return "Unknown Copying Error!";
  }
}

}  // namespace quorvel
