#include "platform/host/whole_file.h"

#include <random>
#include <utility>

#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"

namespace quorvel::host {
namespace {

/// Beside the target, since a rename cannot leave its file system; random, since stations share folders.
std::string TemporaryNameFor(const std::string& target) {
  return FolderPart(target) + ".quorvel-" + std::to_string(std::random_device()()) + ".tmp";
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
  return std::string(AsText(bytes).substr(0, *count));
}

Result<ReplacementFile> ReplacementFile::Create(std::string_view path) {
  Result<std::string> target = HostPath(path);
  if (!target) return target.error();
  std::optional<unsigned> permissions;
  if (const Result<FileInfo> older = GetInfo(*target)) {
    if (older->kind != FileKind::kFile || older->read_only) return Error::kAccessDenied;
    permissions = older->permissions;
  } else if (older.error() != Error::kFileNotFound) {
    return older.error();
  }
  Result<File> file = File::Create(TemporaryNameFor(*target));
  if (!file) return file.error();
  return ReplacementFile(std::move(*file), std::move(*target), permissions);
}

ReplacementFile::ReplacementFile(File file, std::string target, std::optional<unsigned> permissions)
    : file_(std::move(file)), temporary_(file_.path()), target_(std::move(target)), permissions_(permissions) {}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : file_(std::move(other.file_)),
      temporary_(std::exchange(other.temporary_, {})),
      target_(std::move(other.target_)),
      permissions_(other.permissions_),
      size_(other.size_) {}

ReplacementFile::~ReplacementFile() {
  if (temporary_.empty()) return;
  file_ = File();
  static_cast<void>(Delete(temporary_));
}

Status ReplacementFile::Append(ByteView data) {
  const Status status = file_.WriteAt(size_, data);
  if (status) size_ += data.size();
  return status;
}

Status ReplacementFile::Publish() {
  // A file system without permission bits refuses this, and the file is no worse for it.
  if (permissions_) static_cast<void>(file_.SetPermissions(*permissions_));
  if (const Status committed = file_.Commit(); !committed) return committed;
  if (const Status closed = file_.Close(); !closed) return closed;
  if (const Status replaced = Replace(temporary_, target_); !replaced) return replaced;
  temporary_.clear();
  return CommitFolder(FolderPart(target_));
}

Status WriteWholeFile(std::string_view path, std::string_view contents) {
  Result<ReplacementFile> file = ReplacementFile::Create(path);
  if (!file) return file.error();
  if (const Status written = file->Append(AsBytes(contents)); !written) return written;
  return file->Publish();
}

}  // namespace quorvel::host
