#include "database/backup_job.h"

#include <set>
#include <utility>
#include <vector>

#include "platform/host/bytes.h"
#include "platform/host/clock.h"
#include "platform/host/file_system.h"
#include "shared/files.h"

namespace quorvel {
namespace {

/// Far beyond the bytes of the file, and apart from those that the host's sharing modes use.
constexpr host::ByteRange kHoldByte{std::uint64_t{1} << 61, 1};

constexpr char kRestoringMark = 'R';
constexpr char kOverMark = 'D';
constexpr std::uint64_t kLongestJob = 8192;

/// The jobs that this process holds: a look from here cannot tell its own locks from another station's.
std::set<std::string>& HeldHere() {
  static std::set<std::string> paths;
  return paths;
}

struct Contents {
  std::string database;
  BackupJob::Stage stage = BackupJob::Stage::kAtWork;
};

BackupJob::Stage StageOf(char mark) {
  if (mark == kRestoringMark) return BackupJob::Stage::kRestoring;
  return mark == kOverMark ? BackupJob::Stage::kOver : BackupJob::Stage::kAtWork;
}

std::optional<Contents> ReadContents(const host::File& file) {
  std::vector<std::uint8_t> buffer(kLongestJob);
  const host::Result<std::size_t> read = file.ReadAt(0, buffer);
  if (!read) return std::nullopt;
  std::string bytes(AsText(ByteView(buffer).first(*read)));
  // A folder's name may hold line feeds of its own, but a mark never does.
  const BackupJob::Stage stage = bytes.empty() ? BackupJob::Stage::kAtWork : StageOf(bytes.back());
  if (stage != BackupJob::Stage::kAtWork) bytes.pop_back();
  if (!bytes.ends_with('\n')) return Contents{};
  bytes.pop_back();
  return Contents{std::move(bytes), stage};
}

}  // namespace

BackupJob::BackupJob(std::string path, host::File file, std::string database, Stage stage)
    : path_(std::move(path)), file_(std::move(file)), database_(std::move(database)), stage_(stage) {
  HeldHere().insert(path_);
}

BackupJob::BackupJob(BackupJob&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      file_(std::move(other.file_)),
      database_(std::move(other.database_)),
      stage_(other.stage_) {}

BackupJob& BackupJob::operator=(BackupJob&& other) noexcept {
  if (this != &other) {
    LetGo();
    path_ = std::exchange(other.path_, {});
    file_ = std::move(other.file_);
    database_ = std::move(other.database_);
    stage_ = other.stage_;
  }
  return *this;
}

BackupJob::~BackupJob() { LetGo(); }

void BackupJob::LetGo() {
  if (!path_.empty()) HeldHere().erase(path_);
  file_ = {};
}

std::optional<BackupJob> BackupJob::Create(std::string_view path, std::string_view database) {
  host::Result<host::File> file = host::File::CreateNew(path, host::Sharing::kShared);
  if (!file) return std::nullopt;
  // Held before it says whose it is, so that nobody takes it for a stopped one.
  const std::string line = std::string(database) + "\n";
  if (!file->Lock(kHoldByte) || !file->WriteAt(0, AsBytes(line)) || !file->Commit()) {
    static_cast<void>(file->Close());
    static_cast<void>(host::Delete(path));
    return std::nullopt;
  }
  return BackupJob(std::string(path), std::move(*file), std::string(database), Stage::kAtWork);
}

std::optional<BackupJob::Sighting> BackupJob::Look(std::string_view path) {
  host::Result<host::File> file = host::File::Open(path, host::Access::kRead, host::Sharing::kShared);
  if (!file) return std::nullopt;
  const std::optional<Contents> contents = ReadContents(*file);
  if (!contents) return std::nullopt;
  const host::Status free = file->CheckUnlocked(kHoldByte);
  if (!free && free.error() != host::Error::kLockViolation) return std::nullopt;
  return Sighting{contents->database, contents->stage, !free, HeldHere().contains(std::string(path))};
}

std::optional<BackupJob> BackupJob::TakeOver(std::string_view path) {
  host::Result<host::File> file = host::File::Open(path, host::Access::kReadWrite, host::Sharing::kShared);
  if (!file || !file->Lock(kHoldByte)) return std::nullopt;
  std::optional<Contents> contents = ReadContents(*file);
  if (!contents) return std::nullopt;
  return BackupJob(std::string(path), std::move(*file), std::move(contents->database), contents->stage);
}

bool BackupJob::MarkRestoring() { return Mark(Stage::kRestoring); }

bool BackupJob::MarkOver() { return Mark(Stage::kOver); }

bool BackupJob::Mark(Stage stage) {
  if (stage_ == stage) return true;
  // Both marks take the one byte after the path, so that the later one replaces the earlier.
  const char mark = stage == Stage::kRestoring ? kRestoringMark : kOverMark;
  const std::uint64_t end = database_.size() + 1;
  if (!file_.WriteAt(end, AsBytes(std::string_view(&mark, 1))) || !file_.Commit()) return false;
  stage_ = stage;
  return true;
}

bool BackupJob::Erase() {
  // Emptied first: a job that names nobody is harmless, even when another station's look keeps it from going.
  const bool emptied = file_.Truncate(0) && file_.Commit();
  static_cast<void>(file_.Close());
  const std::string path = std::exchange(path_, {});
  HeldHere().erase(path);
  for (int tries = 0; tries < 50; ++tries) {
    const host::Status deleted = host::Delete(path);
    if (deleted || deleted.error() == host::Error::kFileNotFound) return true;
    if (deleted.error() != host::Error::kSharingViolation) break;
    host::Sleep(std::chrono::milliseconds(2));
  }
  // One that names nobody is harmless where it is; one that still names the database is tried once more, and told of.
  return emptied || EraseFile(path);
}

}  // namespace quorvel
