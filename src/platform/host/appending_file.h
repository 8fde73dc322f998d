#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/file.h"

namespace quorvel::host {

/// How much of a file is written or read at a time where the whole would be too much to hold in memory.
inline constexpr std::size_t kFilePiece = 64 * 1024;

/// A file that is written from its start to its end, one piece after the other.
class AppendingFile {
 public:
  explicit AppendingFile(File file) : file_(std::move(file)) {}

  /// Writes the data at the end, which moves past it only when all of it was written.
  Status Append(ByteView data);

  /// Where the next piece goes.
  std::uint64_t size() const { return size_; }

  File& file() { return file_; }
  const File& file() const { return file_; }

 private:
  File file_;
  std::uint64_t size_ = 0;
};

}  // namespace quorvel::host
