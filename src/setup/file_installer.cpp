#include "setup/file_installer.h"

#include "platform/host/ascii.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "setup/crc32.h"
#include "shared/file_copy.h"
#include "shared/file_names.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

bool Matches(std::string_view name, std::string_view mask) {
  return mask.starts_with('*') ? EqualsIgnoringCase(host::Extension(name), mask.substr(1))
                               : EqualsIgnoringCase(name, mask);
}

bool AreIdentical(std::string_view first, std::string_view second) {
  const std::optional<std::uint32_t> crc = FileCrc32(first);
  return crc && crc == FileCrc32(second);
}

/// Empty when all nine are taken.
std::string FreeBackupName(std::string_view target) {
  for (char number = '1'; number <= '9'; ++number) {
    if (std::string backup = PathWithoutExt(target) + ".RW" + number; !IsFile(backup)) return backup;
  }
  return {};
}

/// Every file on a disc is read-only, and a read-only copy would refuse the next installation.
void LetOwnerWrite(std::string_view name) {
  constexpr unsigned kOwnerWrites = 0200;
  if (const auto info = host::GetInfo(name); info && info->read_only) {
    static_cast<void>(host::SetPermissions(name, info->permissions | kOwnerWrites));
  }
}

/// CopyFileChecked by way of a second name, since a failed copy would take the older target with it.
CopyCode CopyAllOrNothing(const std::string& source, const std::string& target, PathCode& path_code) {
  if (IsSameFile(source, target, path_code) || path_code != PathCode::kNone) return CopyCode::kSameFileOrBadPath;
  if (const auto older = host::GetInfo(target); older && older->read_only) return CopyCode::kTargetNotCreated;

  const std::string draft = host::FolderPart(target) + ".setup-" + host::NamePart(target) + ".tmp";
  const auto discard_draft = [&] { static_cast<void>(host::Delete(draft)); };
  discard_draft();  // An installer that was killed may have left one.
  CopyCode code = CopyFileChecked(source, draft, path_code);
  LetOwnerWrite(draft);
  if (code == CopyCode::kCopied && !host::Replace(draft, target)) code = CopyCode::kTargetNotCreated;
  if (code != CopyCode::kCopied) discard_draft();
  return code;
}

}  // namespace

FileInstaller::FileInstaller(const Installation& installation, OverwritePolicy& overwrite,
                             std::function<void()> serve_events)
    : dest_dir_(installation.dest_dir),
      log_(installation.log_file_name()),
      overwrite_(overwrite),
      serve_events_(std::move(serve_events)) {}

bool FileInstaller::CopyInstallFile(const std::string& source, const std::string& target) {
  serve_events_();
  if (!IsFile(source)) return Fail("File not found: " + host::LowerCasePath(source));
  PathCode path_code = PathCode::kNone;
  if (const CopyCode code = CopyAllOrNothing(source, target, path_code); code != CopyCode::kCopied) {
    return Fail("Error copying file " + target, CopyErrorText(code, path_code));
  }
  log_.LogFileCopied(target);
  return true;
}

void FileInstaller::MoveFilesToDirectory(std::string_view mask, const std::string& target_dir) {
  const host::Result<std::vector<std::string>> names = host::ListFolder(dest_dir_);
  if (!names) {
    Fail("Error reading directory " + dest_dir_, host::ErrorText(names.error()));
    return;
  }
  for (const std::string& name : *names) {
    const std::string source = dest_dir_ + name;
    if (Matches(name, mask) && IsFile(source)) MoveSharedFile(source, target_dir + name);
  }
}

void FileInstaller::MoveSharedFile(const std::string& source, const std::string& target) {
  PathCode path_code = PathCode::kNone;
  if (IsSameFile(source, target, path_code)) return;  // It is in its place, and it is the only copy.
  if (path_code != PathCode::kNone) {
    Fail("Error copying file " + target, CopyErrorText(CopyCode::kSameFileOrBadPath, path_code));
  } else if (PlaceSharedFile(source, target)) {
    // The copy's name must be on disk before the only other one goes. If it cannot be, the user hears of it.
    if (const host::Status committed = host::CommitFolder(host::FolderPart(target)); !committed) {
      Fail("Error copying file " + target, host::ErrorText(committed.error()));
    }
  }
  // Placed or not, the file leaves the destination folder, where a later mask would find it again.
  EraseFile(source);
}

bool FileInstaller::PlaceSharedFile(const std::string& source, const std::string& target) {
  if (!IsFile(target)) return CopyInstallFile(source, target);
  if (AreIdentical(source, target) || !overwrite_.ShouldReplace(target, source)) return true;
  return ReplaceWithBackup(source, target);
}

bool FileInstaller::ReplaceWithBackup(const std::string& source, const std::string& target) {
  const std::string backup = FreeBackupName(target);
  if (backup.empty()) return CopyInstallFile(source, target);
  if (!RenameFileChecked(target, backup)) return false;
  if (CopyInstallFile(source, target)) return true;
  RenameFileChecked(backup, target);
  return false;
}

bool FileInstaller::RenameFileChecked(const std::string& old_name, const std::string& new_name) {
  if (const host::Status renamed = host::Rename(old_name, new_name); !renamed) {
    return Fail("Error renaming file " + old_name + " to " + new_name, host::ErrorText(renamed.error()));
  }
  log_.LogFileRenamed(old_name, new_name);
  return true;
}

bool FileInstaller::Fail(const std::string& what, std::string_view why) {
  ShowMessageBox("Error", why.empty() ? what : what + ".  " + std::string(why));
  failed_ = true;
  return false;
}

}  // namespace quorvel
