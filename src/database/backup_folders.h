#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/backup_job.h"
#include "platform/host/file_system.h"

namespace quorvel {

/// What the TEMP folders of the data folder hold: for each job, its folder and what the folder holds beside it.
struct BackupSighting {
  std::string folder;
  std::string job_file;  ///< Its path. Its name is the database's, with the job's extension.
  /// Of the database, spelled as the copy of its records is, else as the job's file is: a database's spelling is its
  /// data file's, and the copy keeps that while the data file is gone.
  std::string base_name;
  BackupJob::Sighting job;
  bool holds_links = false;          ///< Then the folder is somebody else's, and nothing of it counts.
  bool whole = false;                ///< It holds the copy of the layout, so of the whole database.
  std::uint64_t records_size = 0;    ///< Of the copy of the data file or, without one, of the save file.
  host::Timestamp records_modified;  ///< Of that copy.

  /// Whether the folder serves work that has not ended: only then does it hold what the database may need.
  bool ServesUnfinishedWork() const;

  /// The same, for work that nobody is at any more: it was cut short.
  bool ServesInterruptedWork() const { return !job.held && ServesUnfinishedWork(); }
};

/// The one rule of what a backup is good for: a whole copy, made for work that is not over.
bool ServesUnfinishedWork(bool whole, BackupJob::Stage stage);

/// The folders of the data folder that MakeTempDirectory can have made, but for links.
std::vector<std::string> TempFolders();

/// Every job in the TEMP folders, from one read of the data folder and of each TEMP folder, and one look at each job.
std::vector<BackupSighting> SightBackups();

/// The same, from the entries of the data folder as they were read.
std::vector<BackupSighting> SightBackups(std::span<const host::FolderEntry> data_folder);

}  // namespace quorvel
