/*
 * Decides which file on disk stands for a name spelled in another case, and remembers which sets
 * must not be mixed up. KeepSetApart records a set under its folder's resolved spelling, and
 * IsKeptApart looks it up there. Both share one process-wide record behind a mutex.
 */
#include "platform/host/file_sets.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/host/ascii.h"
#include "platform/host/path.h"
#include "platform/host/places.h"

namespace quorvel::host {

bool IsRecordsFileName(std::string_view name) {
  const std::string extension = Extension(name);
  return std::ranges::any_of(kRecordsExtensions,
                             [&](std::string_view records) { return EqualsIgnoringCase(extension, records); });
}

std::optional<std::string> NamesakeOnDisk(std::string_view name, std::span<const std::string> names) {
  const std::string base = BaseName(name);
  std::set<std::string> founded;  // The spellings of the base name that are sets of their own.
  std::set<std::string> candidates;
  for (const std::string& other : names) {
    if (!EqualsIgnoringCase(BaseName(other), base)) continue;
    if (IsRecordsFileName(other)) founded.insert(BaseName(other));
    if (EqualsIgnoringCase(other, name)) candidates.insert(other);
  }
  // Both searches run over a sorted set, which gives the first name in byte order. Asked for
  // "Sales.idx" among "SALES.DAT", "SALES.IDX" and "sales.idx", this one finds nothing spelled
  // "Sales"; the next passes over "SALES.IDX", whose base has a records file, and takes
  // "sales.idx".
  const auto same_set =
      std::ranges::find_if(candidates, [&](const std::string& other) { return BaseName(other) == base; });
  if (same_set != candidates.end()) return *same_set;
  const auto unclaimed =
      std::ranges::find_if(candidates, [&](const std::string& other) { return !founded.contains(BaseName(other)); });
  if (unclaimed != candidates.end()) return *unclaimed;
  return std::nullopt;
}

namespace {

struct KeptApart {
  std::mutex mutex;
  std::set<std::string, std::less<>> bases;  ///< Their folders as on disk.
  std::set<std::string, std::less<>> given;  ///< Rooted, as the callers gave them: those need no look at the disk.
};

KeptApart& Kept() {
  static KeptApart kept;
  return kept;
}

}  // namespace

void KeepSetApart(std::string_view base) {
  KeptApart& kept = Kept();
  const bool rooted = IsRooted(base);
  {
    const std::lock_guard lock(kept.mutex);
    // Only rooted paths take this shortcut: what a relative one means changes with the current
    // folder.
    if (rooted && kept.given.contains(base)) return;
  }
  // Outside the lock: the lookup of the folder asks IsKeptApart.
  const Result<std::string> folder = HostPath(AbsolutePath(FolderPart(base)));
  // Nothing is recorded when the folder cannot be resolved, so a later call tries again.
  if (!folder) return;
  const std::lock_guard lock(kept.mutex);
  // Two threads may both get this far for one base; inserting it twice changes nothing.
  kept.bases.insert(WithSeparator(*folder) + NamePart(base));
  if (rooted) kept.given.emplace(base);
}

bool IsKeptApart(std::string_view folder, std::string_view base) {
  KeptApart& kept = Kept();
  const std::lock_guard lock(kept.mutex);
  return kept.bases.contains(std::string(folder).append(base));
}

}  // namespace quorvel::host
