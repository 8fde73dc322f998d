#pragma once

#include <array>
#include <string>
#include <string_view>

// The files of a database share the path of its data file, but for the extension.

namespace quorvel {

/// The records, the settings and the layout; then the logs and save files of a rebuild.
inline constexpr std::array<std::string_view, 11> kDatabaseExtensions = {".dat", ".ix",  ".dia", ".ini", ".ldb", ".lix",
                                                                         ".ldi", ".msg", ".sav", ".lmg", ".lsv"};

/// Marks a database whose layout somebody is changing.
inline constexpr std::string_view kLayoutLockExtension = ".lay";

/// Marks a backup folder whose work has not ended yet.
inline constexpr std::string_view kBackupJobExtension = ".job";

/// `database` is the path of any of its files. The result has its name in lower case.
std::string FileOfDatabase(std::string_view database, std::string_view extension);

/// Whether the database's records are on disk: in its data file or, after an interrupted rebuild, in its save file.
bool HoldsRecords(std::string_view database);

/// Whether this program or another station has the database open, or is rebuilding it.
bool IsDatabaseInUse(std::string_view database);

/// Whether the path names a file of a database that is in use, even a file that does not exist just now.
bool BelongsToDatabaseInUse(std::string_view path);

}  // namespace quorvel
