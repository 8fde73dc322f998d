#include "platform/install/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/host/path.h"
#include "platform/host/scope_guard.h"
#include "platform/host/whole_file.h"

namespace quorvel::install {
namespace {

constexpr std::uint64_t kMaxArchiveSize = 1 << 30;

ZipResult ResultOf(const zip_error_t* error) {
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY:
      return ZipResult::kNotEnoughMemory;
    case ZIP_ER_EOF:
      return ZipResult::kEndOfFile;
    default:
      return ZipResult::kBadStructure;
  }
}

/// 0 for an entry that was packed on a system without modes.
mode_t ModeOf(zip_t* archive, std::uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  const bool known = zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0;
  return known && system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
}

host::FileKind KindOf(std::string_view name, mode_t mode) {
  if ((mode & S_IFMT) != 0 && !S_ISREG(mode) && !S_ISDIR(mode)) return host::FileKind::kOther;
  return S_ISDIR(mode) || host::NamePart(name).empty() ? host::FileKind::kFolder : host::FileKind::kFile;
}

std::optional<ZipEntry> Describe(zip_t* archive, std::uint64_t index) {
  zip_stat_t info;
  if (zip_stat_index(archive, index, 0, &info) != 0 || info.name == nullptr) return std::nullopt;
  const mode_t mode = ModeOf(archive, index);
  ZipEntry entry{index, info.name, KindOf(info.name, mode), info.size,
                 host::Timestamp(std::chrono::seconds(info.mtime))};
  if (mode != 0) entry.permissions = mode & ACCESSPERMS;
  return entry;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string_view path) {
  host::Result<std::string> bytes = host::ReadWholeFile(path, kMaxArchiveSize);
  if (!bytes) return nullptr;
  std::unique_ptr<ZipArchive> archive(new ZipArchive(std::move(*bytes)));
  return archive->ReadDirectory() ? std::move(archive) : nullptr;
}

ZipArchive::~ZipArchive() {
  if (handle_ != nullptr) zip_discard(handle_);
}

bool ZipArchive::ReadDirectory() {
  zip_source_t* const source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, nullptr);
  if (source == nullptr) return false;
  handle_ = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  if (handle_ == nullptr) {
    zip_source_free(source);
    return false;
  }
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(handle_, 0));
  for (std::uint64_t index = 0; index < count; ++index) {
    std::optional<ZipEntry> entry = Describe(handle_, index);
    if (!entry) return false;
    entries_.push_back(std::move(*entry));
  }
  return true;
}

ZipResult ZipArchive::Read(const ZipEntry& entry, const Sink& sink) const {
  zip_file_t* const file = zip_fopen_index(handle_, entry.index, 0);
  if (file == nullptr) return ResultOf(zip_get_error(handle_));
  const ScopeGuard closer([file] { zip_fclose(file); });

  std::vector<std::uint8_t> piece(host::kFilePiece);
  for (std::uint64_t left = entry.size;;) {
    // The checksum is compared by the read that finds the end.
    const zip_int64_t count = zip_fread(file, piece.data(), piece.size());
    if (count < 0) return ResultOf(zip_file_get_error(file));
    if (count == 0) return left == 0 ? ZipResult::kSuccess : ZipResult::kEndOfFile;
    const ByteView data = ByteView(piece).first(static_cast<std::size_t>(count));
    if (data.size() > left) return ZipResult::kBadStructure;
    left -= data.size();
    if (const ZipResult result = sink(data); result != ZipResult::kSuccess) return result;
  }
}

}  // namespace quorvel::install
