/*
 * Makes files under random names of one pattern, and sweeps up those left behind. TemporaryName
 * and IsTemporaryName must agree on that pattern: a name that the second refuses is never swept.
 */
#include "platform/host/temporary_files.h"

#include <algorithm>
#include <random>

#include "platform/host/ascii.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"

namespace quorvel::host {
namespace {

constexpr std::string_view kPrefix = ".quorvel-";
constexpr std::string_view kSuffix = ".tmp";
constexpr int kTries = 4;

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  // The suffix holds no "-", so it cannot overlap the prefix and the length cannot wrap:
  // ".quorvel-.tmp" gives an empty number and is refused.
  const std::string_view number = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  return !number.empty() && std::ranges::all_of(number, IsDigit);
}

}  // namespace

std::string TemporaryName(std::string_view folder) {
  // Random, since stations share folders.
  std::random_device random;
  const std::uint64_t number = (std::uint64_t{random()} << 32) | random();
  return Join(folder, std::string(kPrefix) + std::to_string(number) + std::string(kSuffix));
}

Result<File> CreateTemporary(std::string_view folder, unsigned permissions) {
  // Another program's RemoveLeftTemporaries may delete the file between its making and its claim: a new name then.
  for (int tries = 1;; ++tries) {
    Result<File> file = File::CreateNew(TemporaryName(folder), Sharing::kDenyAll, permissions);
    // These two errors mean that the name was lost, and a new one may do. Any other error is
    // returned at once, and the last try returns whatever it got.
    const bool lost = !file && (file.error() == Error::kFileExists || file.error() == Error::kSharingViolation);
    if (!lost || tries == kTries) return file;
  }
}

void RemoveLeftTemporaries(std::string_view folder) {
  const Result<std::vector<std::string>> names = ListFolder(folder);
  if (!names) return;
  for (const std::string& name : *names) {
    if (IsTemporaryName(name)) static_cast<void>(FreeName(Join(folder, name), ReadOnlyFiles::kDelete));
  }
}

}  // namespace quorvel::host
