#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/host/file_sets.h"

// The files of a database share the path of its data file, but for the extension.

namespace quorvel {

/// The files of a database: the records, the settings and the layout; then the logs and save files of a rebuild. Every
/// other list of them is made from this one.
inline constexpr std::array<std::string_view, 11> kDatabaseExtensions = {".dat", ".ix",  ".dia", ".ini", ".ldb", ".lix",
                                                                         ".ldi", ".msg", ".sav", ".lmg", ".lsv"};

inline constexpr std::string_view kDataExtension = kDatabaseExtensions[0];
static_assert(kDataExtension == host::kRecordsExtensions[0] && kDatabaseExtensions[8] == host::kRecordsExtensions[1]);
inline constexpr std::string_view kLayoutExtension = kDatabaseExtensions[4];

/// Marks a database whose layout somebody is changing.
inline constexpr std::string_view kLayoutLockExtension = ".lay";

/// What a backup of the database copies, the layout last (see DatabaseBackup): all but the logs of a rebuild, and the
/// layout's save file, which only a rebuild of the layout makes while the database is open.
inline constexpr auto kBackedUpExtensions = [] {
  constexpr std::array<std::string_view, 3> kLeftOut = {".msg", ".lmg", ".lsv"};
  std::array<std::string_view, kDatabaseExtensions.size() - kLeftOut.size()> copied{};
  auto next = copied.begin();
  for (const std::string_view extension : kDatabaseExtensions) {
    if (extension != kLayoutExtension && std::ranges::find(kLeftOut, extension) == kLeftOut.end()) *next++ = extension;
  }
  *next = kLayoutExtension;
  return copied;
}();

/// Marks a backup folder whose work has not ended yet.
inline constexpr std::string_view kBackupJobExtension = ".job";

/// `database` is the path of any of its files, its base name spelled as the database is. The file of that extension
/// has that spelling, and the host keeps the set apart: it finds the file in another case only where that case belongs
/// to no other database.
std::string FileOfDatabase(std::string_view database, std::string_view extension);

/// Whether the database's records are on disk: in its data file or, after an interrupted rebuild, in its save file.
bool HoldsRecords(std::string_view database);

/// Whether this program or another station has the database open, or is rebuilding it.
bool IsDatabaseInUse(std::string_view database);

/// Whether the path names a file of a database that is in use, even a file that does not exist just now.
bool BelongsToDatabaseInUse(std::string_view path);

}  // namespace quorvel
