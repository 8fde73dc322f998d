#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/appending_file.h"

namespace quorvel::host {

/// Reads a small file, sharing it. Fails with kGeneralFailure when it is larger than `max_size`.
Result<std::string> ReadWholeFile(std::string_view path, std::uint64_t max_size);

/// A file that is written from start to end, and takes its real name only when it is whole and on disk. Until then an
/// older file of that name stays as it is. Dropping the object or killing the process leaves nothing behind: the file
/// has no name, or, on a file system that cannot make such files, a temporary one that the next replacement into the
/// folder removes.
class ReplacementFile {
 public:
  /// Fails with kAccessDenied when the name is taken by a folder or a read-only file.
  static Result<ReplacementFile> Create(std::string_view path);

  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ~ReplacementFile();

  Status Append(ByteView data) { return file_.Append(data); }
  Status SetModifiedTime(Timestamp time) { return file_.file().SetModifiedTime(time); }

  /// In place of the older file's permissions, which are kept otherwise.
  void SetPermissions(unsigned permissions) { permissions_ = permissions; }

  Status Publish();

 private:
  static Result<ReplacementFile> Beside(std::string target, std::optional<unsigned> permissions);
  ReplacementFile(File file, std::string temporary, std::string target, std::optional<unsigned> permissions);

  AppendingFile file_;
  std::string temporary_;  ///< The file's name while it has one that is not the target's.
  std::string target_;
  std::optional<unsigned> permissions_;
};

/// Writes a small file through a ReplacementFile.
Status WriteWholeFile(std::string_view path, std::string_view contents);

}  // namespace quorvel::host
