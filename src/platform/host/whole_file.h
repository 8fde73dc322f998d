#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/file.h"

namespace quorvel::host {

/// Reads a small file, sharing it. Fails with kGeneralFailure when it is larger than `max_size`.
Result<std::string> ReadWholeFile(std::string_view path, std::uint64_t max_size);

/// A file that is written from start to end under a temporary name, and takes its real name only when it is whole and
/// on disk. Until then an older file of that name stays as it is; dropping the object leaves nothing behind.
class ReplacementFile {
 public:
  /// Fails with kAccessDenied when the name is taken by a folder or a read-only file.
  static Result<ReplacementFile> Create(std::string_view path);

  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ~ReplacementFile();

  Status Append(ByteView data);
  Status SetModifiedTime(Timestamp time) { return file_.SetModifiedTime(time); }

  /// In place of the older file's permissions, which are kept otherwise.
  void SetPermissions(unsigned permissions) { permissions_ = permissions; }

  Status Publish();

 private:
  ReplacementFile(File file, std::string target, std::optional<unsigned> permissions);

  File file_;
  std::string temporary_;  ///< Empty once there is nothing to clean up.
  std::string target_;
  std::optional<unsigned> permissions_;
  std::uint64_t size_ = 0;
};

/// Writes a small file through a ReplacementFile.
Status WriteWholeFile(std::string_view path, std::string_view contents);

}  // namespace quorvel::host
