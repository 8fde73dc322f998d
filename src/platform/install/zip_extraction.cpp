#include "platform/install/zip_extraction.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/host/ascii.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/host/whole_file.h"

namespace quorvel::install {
namespace {

namespace fs = std::filesystem;

/// Every file gets these, or the next installation could not replace it.
constexpr unsigned kOwnerReadsAndWrites = 0600;

ZipResult ResultOf(host::Status status) {
  if (status) return ZipResult::kSuccess;
  return status.error() == host::Error::kDiskFull ? ZipResult::kDiskFull : ZipResult::kFileSystemError;
}

fs::path AsPath(std::string name) {
  std::ranges::replace_if(name, host::IsSeparator, '/');
  return name;
}

bool StaysInside(const ZipEntry& entry) {
  if (entry.kind == host::FileKind::kOther || entry.name.empty() || host::IsRooted(entry.name)) return false;
  return std::ranges::count(AsPath(entry.name), "..") == 0;
}

/// Only folders matter: a link in the file's own place is replaced, never followed.
bool LeadsThroughLink(std::string_view folder, const ZipEntry& entry) {
  std::string path(folder);
  for (const fs::path& step : AsPath(entry.name).parent_path()) {
    path = host::Join(path, step.native());
    const host::Result<std::string> on_disk = host::HostPath(path);
    std::error_code missing;
    if (on_disk && fs::is_symlink(*on_disk, missing)) return true;
  }
  return false;
}

ZipResult CheckEntries(const ZipArchive& archive, std::string_view folder) {
  // Names are looked up without regard to case, so two that differ in case alone would land in one file.
  std::set<std::string> files;
  for (const ZipEntry& entry : archive.entries()) {
    if (!StaysInside(entry)) return ZipResult::kBadStructure;
    if (LeadsThroughLink(folder, entry)) return ZipResult::kFileSystemError;
    if (entry.kind != host::FileKind::kFile) continue;
    std::string name = AsPath(entry.name).lexically_normal();
    std::ranges::transform(name, name.begin(), AsciiLower);
    if (!files.insert(std::move(name)).second) return ZipResult::kNameRepeated;
  }
  return ZipResult::kSuccess;
}

ZipResult ExtractFile(const ZipArchive& archive, const ZipEntry& entry, const std::string& target, ZipEvents& events) {
  if (!events.Status(entry, 0)) return ZipResult::kCancelled;
  if (const host::Status made = host::MakeFolders(host::FolderPart(target)); !made) return ResultOf(made);
  host::Result<host::ReplacementFile> file = host::ReplacementFile::Create(target);
  if (!file) return ResultOf(file.error());

  std::uint64_t done = 0;
  const ZipResult result = archive.Read(entry, [&](ByteView piece) {
    if (const host::Status written = file->Append(piece); !written) return ResultOf(written);
    return events.Status(entry, done += piece.size()) ? ZipResult::kSuccess : ZipResult::kCancelled;
  });
  if (result != ZipResult::kSuccess) return result;

  if (entry.permissions) file->SetPermissions(*entry.permissions | kOwnerReadsAndWrites);
  const host::Status dated = file->SetModifiedTime(entry.modified);
  return ResultOf(dated ? file->Publish() : dated);
}

}  // namespace

ZipResult ExtractAll(const ZipArchive& archive, std::string_view folder, ZipEvents& events) {
  if (const ZipResult checked = CheckEntries(archive, folder); checked != ZipResult::kSuccess) return checked;
  for (const ZipEntry& entry : archive.entries()) {
    const std::string target = host::Join(folder, entry.name);
    const bool is_file = entry.kind == host::FileKind::kFile;
    if (is_file && host::GetInfo(target) && !events.Replace(target)) continue;
    events.Extracting();
    const ZipResult result =
        is_file ? ExtractFile(archive, entry, target, events) : ResultOf(host::MakeFolders(target));
    if (result != ZipResult::kSuccess) return result;
  }
  return ZipResult::kSuccess;
}

}  // namespace quorvel::install
