/*
 * Reads small files in one go, and replaces files by writing a new one beside the target and
 * renaming it over. Create checks the target and notes its permissions, Beside opens the new file,
 * and Publish commits it and gives it the target's name. An empty temporary_ means that there is
 * no name to clean up, either because the file has none yet or because it has become the target.
 */
#include "platform/host/whole_file.h"

#include <utility>

#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/host/temporary_files.h"

namespace quorvel::host {
namespace {

/// Beside the target, since a rename cannot leave its file system.
std::string FolderOf(const std::string& target) {
  std::string folder = FolderPart(target);
  // A bare "notes.txt" has no folder part and lies in the current folder.
  return folder.empty() ? "." : folder;
}

}  // namespace

Result<std::string> ReadWholeFile(std::string_view path, std::uint64_t max_size) {
  const Result<File> file = File::Open(path, Access::kRead, Sharing::kShared);
  if (!file) return file.error();
  const Result<std::uint64_t> size = file->Size();
  if (!size) return size.error();
  if (*size > max_size) return Error::kGeneralFailure;
  std::vector<std::uint8_t> bytes(*size);
  const Result<std::size_t> count = file->ReadAt(0, bytes);
  if (!count) return count.error();
  // The file may have shrunk since its size was asked, so only the bytes that were read count.
  return std::string(AsText(bytes).substr(0, *count));
}

Result<ReplacementFile> ReplacementFile::Create(std::string_view path) {
  Result<std::string> target = HostPath(path);
  if (!target) return target.error();
  // Stays empty when there is no older file; Publish then leaves the permissions as they were
  // made, unless SetPermissions gives some.
  std::optional<unsigned> permissions;
  if (const Result<FileInfo> older = GetInfo(*target)) {
    if (older->kind != FileKind::kFile || older->read_only) return Error::kAccessDenied;
    permissions = older->permissions;
  } else if (older.error() != Error::kFileNotFound) {
    return older.error();
  }
  return Beside(std::move(*target), permissions);
}

Result<ReplacementFile> ReplacementFile::Beside(std::string target, std::optional<unsigned> permissions) {
  const std::string folder = FolderOf(target);
  RemoveLeftTemporaries(folder);
  // Without a name where the file system allows it, so that a kill leaves nothing.
  if (Result<File> unnamed = File::CreateUnnamed(folder)) {
    return ReplacementFile(std::move(*unnamed), {}, std::move(target), permissions);
  }
  Result<File> named = CreateTemporary(folder);
  if (!named) return named.error();
  std::string temporary = named->path();
  return ReplacementFile(std::move(*named), std::move(temporary), std::move(target), permissions);
}

ReplacementFile::ReplacementFile(File file, std::string temporary, std::string target,
                                 std::optional<unsigned> permissions)
    : file_(std::move(file)), temporary_(std::move(temporary)), target_(std::move(target)), permissions_(permissions) {}

// A moved-from string may keep its text, so temporary_ is emptied explicitly: the destructor of
// `other` would otherwise delete the file that this object now owns.
ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : file_(std::move(other.file_)),
      temporary_(std::exchange(other.temporary_, {})),
      target_(std::move(other.target_)),
      permissions_(other.permissions_) {}

ReplacementFile::~ReplacementFile() {
  file_.file() = File();
  if (!temporary_.empty()) static_cast<void>(Delete(temporary_));
}

Status ReplacementFile::Publish() {
  File& file = file_.file();
  // A file system without permission bits refuses this, and the file is no worse for it.
  if (permissions_) static_cast<void>(file.SetPermissions(*permissions_));
  // The contents reach the disk before the name changes hands. In the other order a power failure
  // could leave the target's name on an incomplete file.
  if (const Status committed = file.Commit(); !committed) return committed;
  if (temporary_.empty()) {
    // A hard link cannot take a name that is in use, so the unnamed file gets a temporary one
    // first, which can then be renamed over the target.
    const std::string name = TemporaryName(FolderOf(target_));
    if (const Status named = file.Link(name); !named) return named;
    // From here the destructor removes the name if the replacement fails.
    temporary_ = name;
  }
  // Still held, so that no other program takes the file for left behind.
  if (const Status replaced = Replace(temporary_, target_); !replaced) return replaced;
  // The rename used up this name. A failure below is still reported, but the older file is already
  // replaced.
  temporary_.clear();
  if (const Status closed = file.Close(); !closed) return closed;
  return CommitFolder(FolderPart(target_));
}

Status WriteWholeFile(std::string_view path, std::string_view contents) {
  Result<ReplacementFile> file = ReplacementFile::Create(path);
  if (!file) return file.error();
  // On failure the destructor drops the new file, and the target is untouched.
  if (const Status written = file->Append(AsBytes(contents)); !written) return written;
  return file->Publish();
}

}  // namespace quorvel::host
