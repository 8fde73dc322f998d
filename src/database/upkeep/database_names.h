#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Finding databases by name. A database is named by the full path of its data file.

namespace quorvel {

/// The base names of the data files in a folder: in lower case, sorted, and each once.
std::vector<std::string> ListDatabases(std::string_view folder);

/// Whether two paths, however they are spelled, stand for one database. It need not exist yet.
bool IsSameDatabase(std::string_view a, std::string_view b);

/// The databases to open at start-up: those that the command line names or, with no arguments, the startup database.
/// An argument with a "/" is a host path; any other is a database's name, as if typed. Missing ones are left out.
std::vector<std::string> StartupDatabases(std::span<const std::string> arguments);

/// The data file for a name that the user typed to make or rename a database. Tells the user when that is no name, or
/// its folder does not exist.
std::optional<std::string> NewDatabaseName(std::string_view typed);

}  // namespace quorvel
