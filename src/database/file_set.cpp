/*
 * Derives the paths of a database's files by exchanging the extension, and tests those paths to
 * tell whether its records exist and whether it is in use.
 */
#include "database/file_set.h"

#include <algorithm>

#include "platform/host/file_sets.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "shared/file_names.h"
#include "shared/files.h"

namespace quorvel {

std::string FileOfDatabase(std::string_view database, std::string_view extension) {
  std::string base = PathWithoutExt(database);
  host::KeepSetApart(base);
  return base.append(extension);
}

bool HoldsRecords(std::string_view database) {
  return std::ranges::any_of(host::kRecordsExtensions,
                             [&](std::string_view records) { return IsFile(FileOfDatabase(database, records)); });
}

bool IsDatabaseInUse(std::string_view database) {
  return std::ranges::any_of(std::array{".dat", ".ldb", ".sav", ".lsv"}, [&](std::string_view extension) {
    // Only a sharing violation counts as use. Any other outcome, such as a missing file, moves on
    // to the next extension.
    return host::CheckNotOpen(FileOfDatabase(database, extension)).error() == host::Error::kSharingViolation;
  });
}

bool BelongsToDatabaseInUse(std::string_view path) {
  const std::string extension = host::LowerCasePath(host::Extension(path));
  // The lists hold lower-case extensions, so ".DAT" has to be lowered before it can match.
  const bool of_a_database =
      extension == kLayoutLockExtension || std::ranges::count(kDatabaseExtensions, extension) > 0;
  return of_a_database && IsDatabaseInUse(path);
}

}  // namespace quorvel
