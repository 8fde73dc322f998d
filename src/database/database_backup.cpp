#include "database/database_backup.h"

#include <algorithm>
#include <array>

#include "database/file_set.h"
#include "database/settings.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "shared/file_copy.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace quorvel {
namespace {

constexpr std::string_view kSaveExtension = ".sav";
constexpr std::array<std::string_view, 8> kExtensions = {".dat", kSaveExtension, ".ix",  ".dia",
                                                         ".ini", ".ldb",         ".lix", ".ldi"};

/// Of a copy that is not whole yet.
constexpr std::string_view kPartialExtension = ".tmp";

/// These are only right for the very data file that they were written with.
constexpr std::array<std::string_view, 4> kIndexAndDialogExtensions = {".ix", ".dia", ".lix", ".ldi"};

bool ReportCopyError(CopyCode code, PathCode path_code = PathCode::kNone) {
  ShowMessageBox("Error", CopyErrorText(code, path_code));
  return false;
}

bool CopyWhole(const std::string& source, const std::string& target) {
  const std::string partial = target + std::string(kPartialExtension);
  PathCode path_code = PathCode::kNone;
  CopyCode code = CopyFileChecked(source, partial, path_code);
  if (code == CopyCode::kCopied && !host::Rename(partial, target)) code = CopyCode::kTargetNotCreated;
  if (code == CopyCode::kCopied) return true;
  static_cast<void>(host::Delete(partial));
  return ReportCopyError(code, path_code);
}

bool CommitNames(std::string_view folder) {
  return host::CommitFolder(folder) || ReportCopyError(CopyCode::kWriteFailed);
}

std::string JobFile(std::string_view name, std::string_view folder) {
  return host::Join(folder, host::NamePart(FileOfDatabase(name, kBackupJobExtension)));
}

host::Timestamp ModifiedTime(std::string_view path) {
  const host::Result<host::FileInfo> info = host::GetInfo(path);
  return info ? info->modified : host::Timestamp();
}

}  // namespace

std::optional<DatabaseBackup> DatabaseBackup::BackupDatabaseFiles(std::string_view name) {
  std::string folder_name;
  std::optional<LockFile> job;
  // A station that opens a database meanwhile removes a TEMP folder that is still empty.
  for (int tries = 3; !job && tries > 0 && MakeTempDirectory(DataFolder, folder_name); --tries) {
    job = LockFile::Create(JobFile(name, host::Join(DataFolder, folder_name)));
    if (!job) static_cast<void>(RemoveDirIfPresent(host::Join(DataFolder, folder_name)));
  }
  if (!job) {
    ShowMessageBox("Error", "Could not create temporary directory for backup database.");
    return std::nullopt;
  }
  DatabaseBackup backup(name, host::Join(DataFolder, folder_name), std::move(*job));
  if (!backup.CopyFilesIn()) return std::nullopt;
  return backup;
}

std::vector<DatabaseBackup> DatabaseBackup::FindStopped(std::string_view name) {
  std::vector<DatabaseBackup> stopped;
  const host::Result<std::vector<std::string>> entries = host::ListFolder(DataFolder);
  for (const std::string& entry : entries ? *entries : std::vector<std::string>()) {
    if (!IsTempDirectoryName(entry)) continue;
    const std::string folder = host::Join(DataFolder, entry);
    // What a backup that was stopped before its lock file was made leaves. One in use is never empty for long.
    static_cast<void>(host::RemoveFolder(folder));
    if (!IsFile(JobFile(name, folder))) continue;
    std::optional<LockFile> job = LockFile::TakeOver(JobFile(name, folder));
    if (!job) continue;
    DatabaseBackup& backup = stopped.emplace_back(DatabaseBackup(name, folder, std::move(*job)));
    std::ranges::copy_if(kExtensions, std::back_inserter(backup.copied_),
                         [&](std::string_view extension) { return IsFile(backup.Copy(extension)); });
  }
  std::ranges::sort(stopped, std::ranges::greater(),
                    [](const DatabaseBackup& backup) { return ModifiedTime(backup.folder_); });
  return stopped;
}

DatabaseBackup::DatabaseBackup(std::string_view name, std::string folder, LockFile job)
    : name_(name), folder_(std::move(folder)), job_(std::move(job)) {}

bool DatabaseBackup::IsWhole() const { return IsFile(Copy(".ldb")); }

std::string DatabaseBackup::WhereItIs() const {
  return "A copy of the database as it was before has been kept in the directory " + folder_ + ".";
}

bool DatabaseBackup::RestoreDatabaseFiles() {
  if (!CopyFilesBack()) return false;
  DeleteDatabaseBackup();
  return true;
}

bool DatabaseBackup::DeleteDatabaseBackup() {
  // The layout goes first, so that a deletion that is cut short leaves no folder that looks whole.
  const auto erase = [this](std::string_view extension) {
    return EraseFile(Copy(extension)) && EraseFile(Copy(extension).append(kPartialExtension));
  };
  if (!std::all_of(kExtensions.rbegin(), kExtensions.rend(), erase)) return false;
  if (job_ && !job_->Erase()) return false;
  job_.reset();
  if (RemoveDirIfPresent(folder_)) return true;
  ShowMessageBox("Error", "The backup directory " + folder_ + " could not be deleted.");
  return false;
}

bool DatabaseBackup::Keep() {
  const bool erased = !job_ || job_->Erase();
  job_.reset();
  return erased;
}

std::string DatabaseBackup::Original(std::string_view extension) const { return FileOfDatabase(name_, extension); }

std::string DatabaseBackup::Copy(std::string_view extension) const {
  return host::Join(folder_, host::NamePart(Original(extension)));
}

bool DatabaseBackup::CopyFilesIn() {
  const std::unique_ptr<WaitDisplay> wait = OpenWaitDisplay();
  for (const std::string_view extension : kExtensions) {
    if (IsMissing(Original(extension))) continue;
    wait->ShowLines("Backing Up File " + Original(extension), "To " + Copy(extension));
    if (!CopyWhole(Original(extension), Copy(extension))) return false;
    copied_.push_back(extension);
  }
  return CommitNames(folder_) && CommitNames(DataFolder);
}

bool DatabaseBackup::CopyFilesBack() {
  const std::unique_ptr<WaitDisplay> wait = OpenWaitDisplay();
  const auto erase = [this](std::string_view extension) { return EraseFile(Original(extension)); };
  if (!std::ranges::all_of(kIndexAndDialogExtensions, erase)) return false;
  for (const std::string_view extension : copied_) {
    wait->ShowLines("Restoring File " + Original(extension), "From " + Copy(extension));
    // Erased first, since a full disk is the likeliest reason to be here.
    if (!erase(extension) || !CopyWhole(Copy(extension), Original(extension))) return false;
  }
  // A save file that the failed work left behind would keep everybody out.
  const bool had_save_file = std::ranges::count(copied_, kSaveExtension) > 0;
  return (had_save_file || erase(kSaveExtension)) && CommitNames(host::FolderPart(name_));
}

}  // namespace quorvel
