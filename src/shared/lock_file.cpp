#include "shared/lock_file.h"

#include "platform/host/file_system.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {

// The holder's handle is deny-all, so that every other open fails for as long as it lives.

std::optional<LockFile> LockFile::Create(std::string_view name) {
  host::Result<host::File> file = host::File::CreateNew(name);
  if (!file) return std::nullopt;
  SetReadOnly(name);
  return LockFile(name, std::move(*file));
}

host::Result<LockFile> LockFile::TakeOver(std::string_view name) {
  host::Result<host::File> file = host::File::Open(name, host::Access::kRead, host::Sharing::kDenyAll);
  if (!file) return file.error();
  return LockFile(name, std::move(*file));
}

bool LockFile::IsHeld(std::string_view name) {
  return host::CheckNotOpen(name).error() == host::Error::kSharingViolation;
}

bool LockFile::Erase() {
  if (!file_.Close()) {
    ShowMessageBox("Error!", "An error occurred attempting to close an atomic lock file.");
    return false;
  }
  // A station that takes it over in the moment between will erase it itself.
  return IsHeld(name_) || EraseFile(name_);
}

}  // namespace quorvel
