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

/// These are only right for the very data file that they were written with.
constexpr std::array<std::string_view, 4> kIndexAndDialogExtensions = {".ix", ".dia", ".lix", ".ldi"};

bool ReportCopyError(CopyCode code, PathCode path_code = PathCode::kNone) {
  ShowMessageBox("Error", CopyErrorText(code, path_code));
  return false;
}

bool CopyWhole(const std::string& source, const std::string& target) {
  const std::string partial = target + ".tmp";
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

}  // namespace

std::optional<DatabaseBackup> DatabaseBackup::BackupDatabaseFiles(std::string_view name) {
  std::string folder_name;
  if (!MakeTempDirectory(DataFolder, folder_name)) {
    ShowMessageBox("Error", "Could not create temporary directory for backup database.");
    return std::nullopt;
  }
  DatabaseBackup backup(name, host::Join(DataFolder, folder_name));
  if (!backup.CopyFilesIn()) return std::nullopt;
  return backup;
}

DatabaseBackup::DatabaseBackup(std::string_view name, std::string folder) : name_(name), folder_(std::move(folder)) {}

std::string DatabaseBackup::WhereItIs() const {
  return "A copy of the database as it was before has been kept in the directory " + folder_ + ".";
}

bool DatabaseBackup::RestoreDatabaseFiles() {
  if (!CopyFilesBack()) return false;
  DeleteDatabaseBackup();
  return true;
}

bool DatabaseBackup::DeleteDatabaseBackup() {
  for (const std::string_view extension : copied_) EraseFile(Copy(extension));
  if (RemoveDirIfPresent(folder_)) return true;
  ShowMessageBox("Error", "The backup directory " + folder_ + " could not be deleted.");
  return false;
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
