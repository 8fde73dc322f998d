#include "database/upkeep/database_names.h"

#include <algorithm>
#include <array>
#include <map>

#include "database/backup_folders.h"
#include "database/file_set.h"
#include "database/settings.h"
#include "database/stopped_work.h"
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

/// The size of the records in the backups of unfinished work of the databases in a folder, by their base names.
using UnfinishedBackups = std::map<std::string, std::uint64_t>;

/// `entries` are the folder's: the TEMP folders are in the data folder, which is most often the one listed.
UnfinishedBackups UnfinishedBackupsOf(std::string_view folder, std::span<const host::FolderEntry> entries) {
  UnfinishedBackups backups;
  const host::Result<host::FileInfo> listed = host::GetInfo(folder);
  const host::Result<host::FileInfo> data_folder = host::GetInfo(DataFolder);
  const bool is_data_folder = listed && data_folder && listed->identity == data_folder->identity;
  if (!listed) return backups;
  for (const BackupSighting& sighting : is_data_folder ? SightBackups(entries) : SightBackups()) {
    const std::string& database = sighting.job.database;
    const bool named_alike = host::NamePart(FileOfDatabase(database, "")) == sighting.base_name;
    if (sighting.holds_links || !sighting.ServesUnfinishedWork() || !named_alike) continue;
    // Only the folders that the jobs name are looked at.
    const host::Result<host::FileInfo> its_folder = host::GetInfo(host::FolderPart(database));
    if (its_folder && its_folder->identity == listed->identity) {
      backups.emplace(sighting.base_name, sighting.records_size);
    }
  }
  return backups;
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
    const std::string name = host::LowerCasePath(entry.name);
    const std::string extension = host::Extension(name);
    const auto rank = std::ranges::find(kListedExtensions, extension);
    if (entry.info.kind != host::FileKind::kFile || rank == kListedExtensions.end()) continue;
    FilesOfOne& files = databases[host::BaseName(name)];
    // In byte order, so of the names that differ in case alone the first one stays.
    const auto slot = static_cast<std::size_t>(rank - kListedExtensions.begin());
    if (files[slot] == nullptr) files[slot] = &entry;
  }
  databases.erase("");
  const UnfinishedBackups backups = UnfinishedBackupsOf(folder, *entries);

  std::vector<ListedDatabase> listed;
  for (const auto& [base_name, files] : databases) {
    const auto shown_by = std::ranges::find_if(files, [](const host::FolderEntry* file) { return file != nullptr; });
    const host::FolderEntry* const records = files[0] != nullptr ? files[0] : files[kSaveSlot];
    const auto backup = backups.find(base_name);
    if (records == nullptr && backup == backups.end()) continue;
    listed.push_back({.base_name = base_name,
                      .data_file = host::Join(folder, base_name + std::string(kDataExtension)),
                      .shown_by = host::Join(folder, (*shown_by)->name),
                      .size = records != nullptr ? records->info.size : backup->second});
  }
  return listed;
}

bool IsSameDatabase(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  const std::string first = FileOfDatabase(host::AbsolutePath(a), kDataExtension);
  const std::string second = FileOfDatabase(host::AbsolutePath(b), kDataExtension);
  if (IsSameFile(first, second)) return true;
  return host::NamePart(first) == host::NamePart(second) &&
         IsSameFile(host::FolderPart(first), host::FolderPart(second));
}

std::vector<std::string> StartupDatabases(std::span<const std::string> arguments) {
  std::vector<std::string> names;
  for (const std::string& argument : arguments) names.push_back(FileOfArgument(argument));
  if (arguments.empty()) names.push_back(host::AbsolutePath(ProgramSettings.startup_database));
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
  // Whatever extension was typed, this is the file that will be made.
  return FileOfDatabase(name, kDataExtension);
}

}  // namespace quorvel
