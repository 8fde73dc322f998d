#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Finding databases by name. A database is named by the full path of its data file.

namespace quorvel {

/// The base names of the databases in a folder that can be opened: in lower case, sorted, and each once.
std::vector<std::string> ListDatabases(std::string_view folder);

/// The files that may be left of a database without its data file, in the order in which they stand for it: the
/// records first, then the layout.
inline constexpr std::array<std::string_view, 11> kDataFileStandIns = {".sav", ".ldb", ".lsv", ".ix",  ".dia", ".ini",
                                                                       ".lix", ".ldi", ".lay", ".msg", ".lmg"};

/// For a file of a database whose data file is missing, the data file that it stands for while an open can still reach
/// the records (HasRecordsToOpen). Of the files of one database only one stands for it, so that it is listed once.
std::optional<std::string> DataFileStoodForBy(std::string_view path);

/// Whether two paths, however they are spelled, stand for one database. It need not exist yet.
bool IsSameDatabase(std::string_view a, std::string_view b);

/// The databases to open at start-up: those that the command line names or, with no arguments, the startup database.
/// An argument with a "/" is a host path; any other is a database's name, as if typed. Missing ones are left out.
std::vector<std::string> StartupDatabases(std::span<const std::string> arguments);

/// The data file for a name that the user typed to make or rename a database. Tells the user when that is no name, or
/// its folder does not exist.
std::optional<std::string> NewDatabaseName(std::string_view typed);

}  // namespace quorvel
