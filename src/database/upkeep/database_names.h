#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/file_set.h"
#include "platform/host/clock.h"

// Finding databases by name. A database is named by the full path of its data file.

namespace quorvel {

/// A database that an open can reach (HasRecordsToOpen), as a listing of its folder found it.
struct ListedDatabase {
  std::string base_name;  ///< Spelled as its data file's, or as what stands in for that.
  std::string data_file;  ///< Its path, which names the database even while the file is missing.
  /// The path of the one file that shows the database in the folder: its data file or, while that is missing, the first
  /// of its other files in the order of kDataFileStandIns, of those whose extensions differ in case alone the first in
  /// byte order. Empty when nothing of it is left beside its backup.
  std::string shown_by;
  std::uint64_t size = 0;  ///< Of its records: the data file, the save file, or the copy in the backup that holds them.
  host::Timestamp modified;  ///< Of that same file.
};

/// The databases of a folder, sorted by name and each once, from one read of the folder and of the TEMP folders. Two
/// whose names differ in case alone are two databases.
std::vector<ListedDatabase> ListDatabases(std::string_view folder);

/// The files that may show a database whose data file is missing: any other of its files, and the layout marker.
inline constexpr auto kDataFileStandIns = [] {
  std::array<std::string_view, kDatabaseExtensions.size()> stand_ins{};
  std::ranges::copy(kDatabaseExtensions | std::views::drop(1), stand_ins.begin());
  stand_ins.back() = kLayoutLockExtension;
  return stand_ins;
}();

/// Whether two paths stand for one database, whatever their extensions and however their folders are spelled. It need
/// not exist yet. The base names must be spelled alike: one in another case is another database's.
bool IsSameDatabase(std::string_view a, std::string_view b);

/// The data file of the database that a name that the user gave means, spelled as the database is: the one spelled
/// exactly so or, where there is none, the only one whose name differs in case alone. When two or more differ so, tells
/// the user and gives nothing. A name that no database answers is given back as it is.
std::optional<std::string> DatabaseNamed(std::string_view name);

/// The databases to open at start-up: those that the command line names or, with no arguments, the startup database.
/// An argument with a "/" is a host path; any other is a database's name, as if typed. Missing ones are left out.
std::vector<std::string> StartupDatabases(std::span<const std::string> arguments);

/// The data file for a name that the user typed to make or rename a database. Tells the user when that is no name, or
/// its folder does not exist.
std::optional<std::string> NewDatabaseName(std::string_view typed);

}  // namespace quorvel
