#include "database/database_backup.h"

#include <algorithm>
#include <array>
#include <functional>

#include "database/backup_folders.h"
#include "database/file_set.h"
#include "database/settings.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "shared/file_copy.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace quorvel {
namespace {

constexpr std::string_view kSaveExtension = ".sav";
/// The layout last: see IsWhole.
constexpr auto& kExtensions = kBackedUpExtensions;

/// Of a copy that is not whole yet.
constexpr std::string_view kPartialExtension = ".tmp";

/// These are only right for the very data file that they were written with.
constexpr std::array<std::string_view, 4> kIndexAndDialogExtensions = {".ix", ".dia", ".lix", ".ldi"};

struct CopyResult {
  CopyCode code = CopyCode::kCopied;
  PathCode path_code = PathCode::kNone;

  explicit operator bool() const { return code == CopyCode::kCopied && path_code == PathCode::kNone; }
};

bool ReportCopyError(CopyResult result) {
  ShowMessageBox("Error", CopyErrorText(result.code, result.path_code));
  return false;
}

/// The copy takes the target's name, in the place of any file of that name, only once it is whole.
CopyResult CopyWhole(const std::string& source, const std::string& target) {
  const std::string partial = target + std::string(kPartialExtension);
  CopyResult result;
  // Whatever has that name is left over, or somebody else's: it goes, and a link there is not followed.
  if (!host::FreeName(partial, host::ReadOnlyFiles::kDelete)) return {.code = CopyCode::kTargetNotCreated};
  result.code = CopyFileChecked(source, partial, result.path_code);
  if (result && !host::ReplaceUnopened(partial, target)) result.code = CopyCode::kTargetNotCreated;
  if (!result) static_cast<void>(host::Delete(partial));
  return result;
}

bool CommitNames(std::string_view folder) {
  return host::CommitFolder(folder) || ReportCopyError({.code = CopyCode::kWriteFailed});
}

/// The copy of one file of the database in a backup folder.
std::string CopyIn(std::string_view folder, std::string_view name, std::string_view extension) {
  return host::Join(folder, host::NamePart(FileOfDatabase(name, extension)));
}

/// The path spelled as the file of that name is on disk or, when there is none, as `other` is: the copy of a file has
/// the file's own name, and a file put back the copy's.
std::string SpelledLike(const std::string& path, const std::string& other) {
  std::optional<std::string> own = host::NameOnDisk(path);
  if (!own) own = host::NameOnDisk(other);
  return own ? host::FolderPart(path) + *own : path;
}

/// A file's name in the wait window, which shows them in lower case whatever their case on disk.
std::string Shown(std::string_view path) { return host::LowerCasePath(path); }

std::string JobFile(std::string_view name, std::string_view folder) {
  return CopyIn(folder, name, kBackupJobExtension);
}

host::Timestamp ModifiedTime(std::string_view path) {
  const host::Result<host::FileInfo> info = host::GetInfo(path);
  return info ? info->modified : host::Timestamp();
}

std::vector<std::string> NamesIn(std::string_view folder) {
  host::Result<std::vector<std::string>> names = host::ListFolder(folder);
  return names ? std::move(*names) : std::vector<std::string>();
}

/// Whether a job is this database's: it names the database's folder, and the copies are spelled as the database is.
/// Older versions wrote the job's name in lower case, so its own spelling does not count where a copy has one.
bool IsJobOf(std::string_view name, std::string_view job_database, std::string_view base_name) {
  return base_name == host::BaseName(name) &&
         IsSameFile(host::FolderPart(host::AbsolutePath(job_database)), host::FolderPart(host::AbsolutePath(name)));
}

bool IsJobOf(std::string_view name, const BackupSighting& sighting) {
  return !sighting.holds_links && IsJobOf(name, sighting.job.database, sighting.base_name);
}

bool AnyJobOf(std::string_view name, const std::function<bool(const BackupSighting&)>& wanted) {
  return std::ranges::any_of(
      SightBackups(), [&](const BackupSighting& sighting) { return IsJobOf(name, sighting) && wanted(sighting); });
}

/// What a backup that was stopped before its job said whose it is leaves: a folder that is empty, or holds nothing but
/// a job that names nobody. One in use is never like that for long.
void RemoveIfStillborn(const std::string& folder) {
  const std::vector<std::string> names = NamesIn(folder);
  if (names.size() == 1 && host::Extension(names.front()) == kBackupJobExtension) {
    const std::string job = host::Join(folder, names.front());
    const std::optional<BackupJob::Sighting> sighting = host::IsLink(job) ? std::nullopt : BackupJob::Look(job);
    if (!sighting || sighting->held || !sighting->database.empty()) return;
    static_cast<void>(host::Delete(job));
  }
  static_cast<void>(host::RemoveFolder(folder));
}

}  // namespace

std::optional<DatabaseBackup> DatabaseBackup::AnnounceWork(std::string_view name) {
  const std::string database = host::AbsolutePath(FileOfDatabase(name, ".dat"));
  std::string folder_name;
  // A station that opens a database meanwhile removes a TEMP folder that is still empty.
  for (int tries = 3; tries > 0 && MakeTempDirectory(DataFolder, folder_name); --tries) {
    const std::string folder = host::Join(DataFolder, folder_name);
    if (std::optional<BackupJob> job = BackupJob::Create(JobFile(name, folder), database)) {
      return DatabaseBackup(name, folder, std::move(*job));
    }
    static_cast<void>(RemoveDirIfPresent(folder));
  }
  return std::nullopt;
}

std::optional<DatabaseBackup> DatabaseBackup::BackupDatabaseFiles(std::string_view name) {
  std::optional<DatabaseBackup> backup = AnnounceWork(name);
  if (!backup) {
    ShowMessageBox("Error", "Could not create temporary directory for backup database.");
    return std::nullopt;
  }
  const std::optional<std::string_view> failure = backup->CopyFilesIn();
  if (!failure) return backup;
  // Taken back before the user hears of it: nothing was changed yet, and the copies would only take the room that the
  // next try needs.
  backup->DeleteDatabaseBackup();
  ShowMessageBox("Error", *failure);
  return std::nullopt;
}

std::vector<DatabaseBackup> DatabaseBackup::FindStopped(std::string_view name) {
  std::vector<DatabaseBackup> stopped;
  for (const std::string& folder : TempFolders()) RemoveIfStillborn(folder);
  for (const BackupSighting& sighting : SightBackups()) {
    if (sighting.job.held || !IsJobOf(name, sighting)) continue;
    const std::string& folder = sighting.folder;
    std::optional<BackupJob> job = BackupJob::TakeOver(sighting.job_file);
    if (!job || !IsJobOf(name, job->database(), sighting.base_name)) continue;
    DatabaseBackup& backup = stopped.emplace_back(DatabaseBackup(name, folder, std::move(*job)));
    std::ranges::copy_if(kExtensions, std::back_inserter(backup.copied_),
                         [&](std::string_view extension) { return IsFile(backup.Copy(extension)); });
  }
  std::ranges::sort(stopped, std::ranges::greater(),
                    [](const DatabaseBackup& backup) { return ModifiedTime(backup.folder_); });
  return stopped;
}

bool DatabaseBackup::IsAtWork(std::string_view name) {
  return AnyJobOf(name, [](const BackupSighting& sighting) { return sighting.job.held; });
}

bool DatabaseBackup::IsAtWorkElsewhere(std::string_view name) {
  return AnyJobOf(name, [](const BackupSighting& sighting) { return sighting.job.held && !sighting.job.held_here; });
}

bool DatabaseBackup::HasStopped(std::string_view name) {
  return AnyJobOf(name, &BackupSighting::ServesInterruptedWork);
}

bool DatabaseBackup::HoldsUnfinishedWork(std::string_view name) {
  return AnyJobOf(name, &BackupSighting::ServesUnfinishedWork);
}

bool DatabaseBackup::ServesUnfinishedWork() const {
  return job_ && quorvel::ServesUnfinishedWork(IsWhole(), job_->stage());
}

DatabaseBackup::DatabaseBackup(std::string_view name, std::string folder, BackupJob job)
    : name_(name), folder_(std::move(folder)), job_(std::move(job)) {}

bool DatabaseBackup::IsWhole() const { return IsFile(Copy(kLayoutExtension)); }

std::string DatabaseBackup::WhereItIs() const {
  return "A copy of the database as it was before has been kept in the directory " + folder_ + ".";
}

std::string DatabaseBackup::WhereItWaits() const {
  return "Nothing was lost: its backup stays in the directory " + folder_ +
         ", and the next open of the database will finish the work or undo it.";
}

bool DatabaseBackup::RestoreDatabaseFiles() {
  if (!CopyFilesBack()) return false;
  DeleteDatabaseBackup();
  return true;
}

bool DatabaseBackup::DeleteDatabaseBackup() {
  // Marked first, so that whatever cannot be deleted is known for a leftover. The layout still goes first, for older
  // versions, whose jobs have no such mark: to them a folder without it does not look whole.
  if (job_) static_cast<void>(job_->MarkOver());
  const auto erase = [this](std::string_view extension) {
    return EraseFile(Copy(extension)) && EraseFile(Copy(extension).append(kPartialExtension));
  };
  if (!std::all_of(kExtensions.rbegin(), kExtensions.rend(), erase)) return false;
  if (job_) static_cast<void>(job_->Erase());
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

std::string DatabaseBackup::Original(std::string_view extension) const {
  return SpelledLike(FileOfDatabase(name_, extension), CopyIn(folder_, name_, extension));
}

std::string DatabaseBackup::Copy(std::string_view extension) const {
  return SpelledLike(CopyIn(folder_, name_, extension), FileOfDatabase(name_, extension));
}

std::optional<std::string_view> DatabaseBackup::CopyFilesIn() {
  const std::unique_ptr<WaitDisplay> wait = OpenWaitDisplay();
  for (const std::string_view extension : kExtensions) {
    if (IsMissing(Original(extension))) continue;
    wait->ShowLines("Backing Up File " + Shown(Original(extension)), "To " + Shown(Copy(extension)));
    if (const CopyResult result = CopyWhole(Original(extension), Copy(extension)); !result) {
      return CopyErrorText(result.code, result.path_code);
    }
    copied_.push_back(extension);
  }
  if (host::CommitFolder(folder_) && host::CommitFolder(DataFolder)) return std::nullopt;
  return CopyErrorText(CopyCode::kWriteFailed, PathCode::kNone);
}

bool DatabaseBackup::CopyFilesBack() {
  if (!job_ || !job_->MarkRestoring()) return ReportCopyError({.code = CopyCode::kWriteFailed});
  const std::unique_ptr<WaitDisplay> wait = OpenWaitDisplay();
  const auto kept = [this](std::string_view extension) { return std::ranges::count(copied_, extension) > 0; };
  const auto erase = [this](std::string_view extension) { return EraseFile(Original(extension)); };
  for (const std::string_view extension : kIndexAndDialogExtensions) {
    if (!kept(extension) && !erase(extension)) return false;
  }
  for (const std::string_view extension : copied_) {
    wait->ShowLines("Restoring File " + Shown(Original(extension)), "From " + Shown(Copy(extension)));
    if (!CopyFileBack(extension)) return false;
  }
  // A save file that the failed work left behind would keep everybody out.
  return (kept(kSaveExtension) || erase(kSaveExtension)) && CommitNames(host::FolderPart(name_));
}

bool DatabaseBackup::CopyFileBack(std::string_view extension) {
  CopyResult result = CopyWhole(Copy(extension), Original(extension));
  // A full disk is the likeliest reason to be here. Then the file makes room for its copy: should the restore be cut
  // short now, the next open offers it again.
  if (result.code == CopyCode::kWriteFailed && EraseFile(Original(extension))) {
    result = CopyWhole(Copy(extension), Original(extension));
  }
  return result || ReportCopyError(result);
}

}  // namespace quorvel
