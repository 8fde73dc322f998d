/*
 * Finds the backup jobs in the TEMP folders of the data folder and pairs each with the copies that
 * lie beside it. The entries of the data folder are narrowed to real TEMP folders, each of these
 * is read once, and that one listing serves all its jobs. Nothing is locked or changed here, so a
 * result only tells how things stood at the time of the look.
 */
#include "database/backup_folders.h"

#include <algorithm>

#include "database/file_set.h"
#include "database/settings.h"
#include "platform/host/ascii.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "shared/files.h"

namespace quorvel {
namespace {

// A folder that cannot be read counts as empty, so the callers find no jobs in it and report no
// error.
std::vector<host::FolderEntry> EntriesOf(std::string_view folder) {
  host::Result<std::vector<host::FolderEntry>> entries = host::ReadFolder(folder);
  return entries ? std::move(*entries) : std::vector<host::FolderEntry>();
}

/// A backup folder holds the files of one database, so a copy's name may differ from the job's in case.
bool IsFileNamed(const host::FolderEntry& entry, std::string_view name) {
  return entry.info.kind == host::FileKind::kFile && EqualsIgnoringCase(entry.name, name);
}

/// What a folder holds of the database of one job.
void SightCopies(std::span<const host::FolderEntry> entries, BackupSighting& sighting) {
  // Builds the name from the base name at the time of the call, which is still the job's spelling
  // until a copy of the records is found.
  const auto copy = [&](std::string_view extension) {
    const std::string name = sighting.base_name + std::string(extension);
    return std::ranges::find_if(entries, [&](const host::FolderEntry& entry) { return IsFileNamed(entry, name); });
  };
  sighting.whole = copy(kLayoutExtension) != entries.end();
  // The data file's copy wins over the save file. With neither, the base name stays the job's and
  // the size stays 0.
  for (const std::string_view records : {kDataExtension, std::string_view(".sav")}) {
    if (const auto found = copy(records); found != entries.end()) {
      // For a job ORDERS beside only orders.sav, the base name becomes orders.
      sighting.base_name = host::BaseName(found->name);
      sighting.records_size = found->info.size;
      sighting.records_modified = found->info.modified;
      return;
    }
  }
}

void SightJobsIn(const std::string& folder, std::vector<BackupSighting>& sightings) {
  const std::vector<host::FolderEntry> entries = EntriesOf(folder);
  // Taken over all entries, not just the jobs, because one link anywhere marks every sighting of
  // this folder.
  const bool holds_links = std::ranges::any_of(entries, &host::FolderEntry::is_link);
  for (const host::FolderEntry& entry : entries) {
    const std::string& name = entry.name;
    const bool is_job = EqualsIgnoringCase(host::Extension(name), kBackupJobExtension);
    if (entry.is_link || entry.info.kind != host::FileKind::kFile || !is_job) continue;
    BackupSighting sighting{.folder = folder,
                            .job_file = host::Join(folder, name),
                            .base_name = host::BaseName(name),
                            .holds_links = holds_links};
    std::optional<BackupJob::Sighting> job = BackupJob::Look(sighting.job_file);
    // A job file that cannot be read, perhaps because it was deleted since the listing, is left
    // out. One that can be read but names no database is still listed.
    if (!job) continue;
    sighting.job = std::move(*job);
    SightCopies(entries, sighting);
    sightings.push_back(std::move(sighting));
  }
}

std::vector<std::string> TempFoldersAmong(std::span<const host::FolderEntry> data_folder) {
  std::vector<std::string> folders;
  for (const host::FolderEntry& entry : data_folder) {
    if (IsTempDirectoryName(entry.name) && !entry.is_link && entry.info.kind == host::FileKind::kFolder) {
      folders.push_back(host::Join(DataFolder, entry.name));
    }
  }
  return folders;
}

}  // namespace

bool ServesUnfinishedWork(bool whole, BackupJob::Stage stage) { return whole && stage != BackupJob::Stage::kOver; }

// The namespace is needed: inside the class the bare name finds this member, which takes no
// arguments.
bool BackupSighting::ServesUnfinishedWork() const { return quorvel::ServesUnfinishedWork(whole, job.stage); }

std::vector<std::string> TempFolders() { return TempFoldersAmong(EntriesOf(DataFolder)); }

std::vector<BackupSighting> SightBackups() { return SightBackups(EntriesOf(DataFolder)); }

std::vector<BackupSighting> SightBackups(std::span<const host::FolderEntry> data_folder) {
  std::vector<BackupSighting> sightings;
  for (const std::string& folder : TempFoldersAmong(data_folder)) SightJobsIn(folder, sightings);
  return sightings;
}

}  // namespace quorvel
