#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/backup_job.h"

namespace quorvel {

/// A copy of a closed database's files in a new folder inside the data folder. The folder outlives the object unless it
/// is deleted. Every failure is told to the user.
///
/// A file takes its name only once it is whole, on the way in and on the way back, and the layout is copied last and
/// deleted first. So a folder that holds the layout holds the database, wherever the process was stopped. Until the
/// work that made the backup has ended, the folder also holds a job (BackupJob) that names the database: one that
/// nobody holds tells the next station that the work was cut short.
class DatabaseBackup {
 public:
  /// `name` is the path of the data file. The copy is on disk when this returns it.
  static std::optional<DatabaseBackup> BackupDatabaseFiles(std::string_view name);

  /// The backups of this database whose work was cut short, the newest first, each with its job taken over. Those of
  /// other databases, whatever their names, and folders that are or hold symbolic links are never touched.
  static std::vector<DatabaseBackup> FindStopped(std::string_view name);

  /// A folder with a job and no copy, which keeps the other stations out while this one rebuilds the database's files
  /// from what they hold themselves. Nothing, quietly, when it cannot be made.
  static std::optional<DatabaseBackup> AnnounceWork(std::string_view name);

  /// Whether a running station, this one included, has work under way on the database that a backup serves.
  static bool IsAtWork(std::string_view name);

  /// The same, but for the work of this process.
  static bool IsAtWorkElsewhere(std::string_view name);

  /// Whether a whole backup of the database names work that was cut short, which only the backup can finish or undo.
  /// Looks only: FindStopped takes such work over.
  static bool HasStopped(std::string_view name);

  /// The same, for such work whether a station is at it or not: the database's records can be reached through it,
  /// since its open either takes the work up or is told who has it.
  static bool HoldsUnfinishedWork(std::string_view name);

  const std::string& folder() const { return folder_; }

  /// Whether the folder holds the database; else the backup was stopped before it was done, or while it was deleted.
  bool IsWhole() const;

  /// Whether the database was being put back from here when the work stopped. Then only this copy counts.
  bool WasBeingRestored() const { return job_ && job_->stage() == BackupJob::Stage::kRestoring; }

  /// Whether the backup holds the database for work that has not ended. Any other may go without a question.
  bool ServesUnfinishedWork() const;

  /// A sentence that names the folder, for a message after which the user may need it.
  std::string WhereItIs() const;

  /// The same after a restore that stopped, whose work the next open of the database takes up.
  std::string WhereItWaits() const;

  /// Puts the database back as it was, and deletes the backup once that is on disk. The database keeps each of its
  /// files until the copy is whole beside it, so that a restore that is cut short can be done again.
  [[nodiscard]] bool RestoreDatabaseFiles();

  /// The backup is no longer needed. What cannot be deleted now is told of, and deleted by the database's next open.
  bool DeleteDatabaseBackup();

  /// The work has ended well, and the user keeps the copy.
  bool Keep();

 private:
  DatabaseBackup(std::string_view name, std::string folder, BackupJob job);

  std::string Original(std::string_view extension) const;
  std::string Copy(std::string_view extension) const;

  /// Why not every file could be copied, in a sentence for the user.
  std::optional<std::string_view> CopyFilesIn();
  bool CopyFilesBack();
  bool CopyFileBack(std::string_view extension);

  std::string name_;
  std::string folder_;
  std::optional<BackupJob> job_;
  std::vector<std::string_view> copied_;  ///< Extensions.
};

}  // namespace quorvel
