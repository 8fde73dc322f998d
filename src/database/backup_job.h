#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/file.h"

namespace quorvel {

/// The lock file of a backup folder. It names the database that the backup was made of, by the whole path of its data
/// file, and the station whose work needs the backup holds it until that work has ended. Unlike a marker beside a
/// database it can be read meanwhile, so that every station knows which database is at work.
///
/// Its bytes: the path in UTF-8 and a line feed; then "R" once the database is being put back from the backup, which
/// becomes "D" once the work is over and the backup is being deleted. The mark is a single byte, so that no write of it
/// can be torn. The path ends at the last line feed, since a folder's name may hold line feeds too. A job that names no
/// database (one of an older version, or one that was stopped while it was made) belongs to nobody, and is left alone.
class BackupJob {
 public:
  enum class Stage {
    kAtWork,     ///< The database may be changed, and the backup is needed if the work stops.
    kRestoring,  ///< The database is being put back from the backup: only the backup counts.
    kOver,       ///< Nothing needs the backup any more; what is left of it is to be deleted.
  };

  /// What a job file says, read without holding it.
  struct Sighting {
    std::string database;  ///< Empty when it names none.
    Stage stage = Stage::kAtWork;
    bool held = false;       ///< By a running station, this one included.
    bool held_here = false;  ///< By this process.
  };

  /// Makes the file, held and naming `database`, unless the name is taken.
  static std::optional<BackupJob> Create(std::string_view path, std::string_view database);

  /// Nothing when the file cannot be read.
  static std::optional<Sighting> Look(std::string_view path);

  /// Holds a job that a stopped station left. Nothing when a running station holds it, or when it cannot be read.
  static std::optional<BackupJob> TakeOver(std::string_view path);

  BackupJob(BackupJob&& other) noexcept;
  BackupJob& operator=(BackupJob&& other) noexcept;
  ~BackupJob();

  const std::string& database() const { return database_; }

  Stage stage() const { return stage_; }

  /// On disk before the first file is put back, so that a restore that is cut short is done again.
  [[nodiscard]] bool MarkRestoring();

  /// On disk before the first file of the backup is deleted, so that a deletion that is cut short, or a file that
  /// cannot be deleted, is never taken for work that still needs the backup.
  [[nodiscard]] bool MarkOver();

  /// Lets go of the job and deletes it. False, after a message, when it still names the database.
  bool Erase();

 private:
  BackupJob(std::string path, host::File file, std::string database, Stage stage);

  void LetGo();
  [[nodiscard]] bool Mark(Stage stage);

  std::string path_;
  host::File file_;
  std::string database_;
  Stage stage_ = Stage::kAtWork;
};

}  // namespace quorvel
