#include "database/upkeep/database_names.h"

#include <algorithm>
#include <array>
#include <map>

#include "database/backup_folders.h"
#include "database/file_set.h"
#include "database/settings.h"
#include "database/stopped_work.h"
#include "platform/host/ascii.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/text/trim.h"
#include "shared/file_copy.h"
#include "shared/file_names.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

/// The data file, then whatever may stand for it.
constexpr auto kListedExtensions = [] {
  std::array<std::string_view, kDataFileStandIns.size() + 1> extensions{kDataExtension};
  std::ranges::copy(kDataFileStandIns, extensions.begin() + 1);
  return extensions;
}();

constexpr std::size_t kSaveSlot =
    std::ranges::find(kListedExtensions, std::string_view(".sav")) - kListedExtensions.begin();

/// The files of one database that a folder holds, by their places in kListedExtensions.
using FilesOfOne = std::array<const host::FolderEntry*, kListedExtensions.size()>;

/// The records in the backups of unfinished work of the databases in a folder, by their base names.
struct BackupRecords {
  std::uint64_t size = 0;
  host::Timestamp modified;
};
using UnfinishedBackups = std::map<std::string, BackupRecords>;

/// `entries` are the folder's: the TEMP folders are in the data folder, which is most often the one listed.
UnfinishedBackups UnfinishedBackupsOf(std::string_view folder, std::span<const host::FolderEntry> entries) {
  UnfinishedBackups backups;
  const host::Result<host::FileInfo> listed = host::GetInfo(folder);
  const host::Result<host::FileInfo> data_folder = host::GetInfo(DataFolder);
  const bool is_data_folder = listed && data_folder && listed->identity == data_folder->identity;
  if (!listed) return backups;
  for (const BackupSighting& sighting : is_data_folder ? SightBackups(entries) : SightBackups()) {
    if (sighting.holds_links || !sighting.ServesUnfinishedWork()) continue;
    // Only the folders that the jobs name are looked at.
    const host::Result<host::FileInfo> its_folder = host::GetInfo(host::FolderPart(sighting.job.database));
    if (its_folder && its_folder->identity == listed->identity) {
      backups.emplace(sighting.base_name, BackupRecords{sighting.records_size, sighting.records_modified});
    }
  }
  return backups;
}

/// The databases of the folder that `data_file` names whose names differ from its own in case alone.
std::vector<std::string> NamesakesOf(const std::string& data_file) {
  std::vector<std::string> namesakes;
  const std::string base = host::BaseName(data_file);
  for (const ListedDatabase& database : ListDatabases(host::FolderPart(host::AbsolutePath(data_file)))) {
    if (EqualsIgnoringCase(database.base_name, base)) {
      namesakes.push_back(host::FolderPart(data_file) + database.base_name + std::string(kDataExtension));
    }
  }
  return namesakes;
}

void ReportAmbiguity(std::string_view name, std::span<const std::string> namesakes) {
  std::string listed;
  for (const std::string& namesake : namesakes) listed += (listed.empty() ? "" : ", ") + namesake;
  ShowMessageBox("Error", "More than one database has the name " + std::string(name) + " in another letter case: " +
                              listed + ".  Please give the name exactly as it is spelled.");
}

std::string FileOfArgument(const std::string& argument) {
  if (argument.find('/') == std::string::npos) return BuildFileName(argument, DataFolder, kDataExtension);
  return host::AbsolutePath(argument).append(host::Extension(argument).empty() ? kDataExtension : "");
}

}  // namespace

std::vector<ListedDatabase> ListDatabases(std::string_view folder) {
  const host::Result<std::vector<host::FolderEntry>> entries = host::ReadFolder(folder);
  if (!entries) return {};
  std::map<std::string, FilesOfOne> databases;
  for (const host::FolderEntry& entry : *entries) {
    const std::string extension = host::LowerCasePath(host::Extension(entry.name));
    const auto rank = std::ranges::find(kListedExtensions, extension);
    if (entry.info.kind != host::FileKind::kFile || rank == kListedExtensions.end()) continue;
    FilesOfOne& files = databases[host::BaseName(entry.name)];
    // In byte order, so of the names whose extensions differ in case alone the first one stays.
    const auto slot = static_cast<std::size_t>(rank - kListedExtensions.begin());
    if (files[slot] == nullptr) files[slot] = &entry;
  }
  databases.erase("");
  const UnfinishedBackups backups = UnfinishedBackupsOf(folder, *entries);

  // A database may be kept in its backup alone, with nothing of it left beside.
  for (const auto& [base_name, records] : backups) databases.try_emplace(base_name);

  std::vector<ListedDatabase> listed;
  for (const auto& [base_name, files] : databases) {
    const auto shown_by = std::ranges::find_if(files, [](const host::FolderEntry* file) { return file != nullptr; });
    const host::FolderEntry* const records = files[0] != nullptr ? files[0] : files[kSaveSlot];
    const auto backup = backups.find(base_name);
    if (records == nullptr && backup == backups.end()) continue;
    listed.push_back({.base_name = base_name,
                      .data_file = host::Join(folder, base_name + std::string(kDataExtension)),
                      .shown_by = shown_by != files.end() ? host::Join(folder, (*shown_by)->name) : "",
                      .size = records != nullptr ? records->info.size : backup->second.size,
                      .modified = records != nullptr ? records->info.modified : backup->second.modified});
  }
  // By name whatever the case, and namesakes in byte order.
  std::ranges::stable_sort(listed, {},
                           [](const ListedDatabase& database) { return host::LowerCasePath(database.base_name); });
  return listed;
}

bool IsSameDatabase(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  const std::string first = FileOfDatabase(host::AbsolutePath(a), kDataExtension);
  const std::string second = FileOfDatabase(host::AbsolutePath(b), kDataExtension);
  if (host::NamePart(first) != host::NamePart(second)) return false;
  return IsSameFile(first, second) || IsSameFile(host::FolderPart(first), host::FolderPart(second));
}

std::optional<std::string> DatabaseNamed(std::string_view name) {
  const std::string data_file = FileOfDatabase(name, kDataExtension);
  if (HoldsRecords(data_file)) return data_file;  // Spelled exactly so: no other spelling is looked at.
  const std::vector<std::string> namesakes = NamesakesOf(data_file);
  const auto exact = std::ranges::find(namesakes, data_file);
  if (exact != namesakes.end() || namesakes.empty()) return data_file;
  if (namesakes.size() == 1) return namesakes.front();
  ReportAmbiguity(data_file, namesakes);
  return std::nullopt;
}

std::vector<std::string> StartupDatabases(std::span<const std::string> arguments) {
  std::vector<std::string> wanted;
  for (const std::string& argument : arguments) wanted.push_back(FileOfArgument(argument));
  if (arguments.empty() && !ProgramSettings.startup_database.empty()) {
    wanted.push_back(host::AbsolutePath(ProgramSettings.startup_database));
  }
  std::vector<std::string> names;
  for (const std::string& name : wanted) {
    if (std::optional<std::string> database = DatabaseNamed(name)) names.push_back(std::move(*database));
  }
  std::erase_if(names, [](const std::string& name) { return !HasRecordsToOpen(name); });
  return names;
}

std::optional<std::string> NewDatabaseName(std::string_view typed) {
  if (text::Trim(typed).empty()) {
    ShowMessageBox("Error", "The filename field cannot be blank.");
    return std::nullopt;
  }
  const std::string name = BuildFileName(text::Trim(typed), DataFolder, kDataExtension);
  if (host::BaseName(name).empty() || !IsDirectory(host::FolderPart(name))) {
    ShowMessageBox("Error", "You must enter a valid database filename.");
    return std::nullopt;
  }
  // Whatever extension was typed, this is the file that will be made: a new database is named in lower case.
  return FileOfDatabase(host::LowerCasePath(name), kDataExtension);
}

}  // namespace quorvel
