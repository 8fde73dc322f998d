#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files/engine_file.h"
#include "engine/key.h"
#include "engine/types.h"

namespace quorvel::engine {

/// The text file that names the keys which a rebuild could not add. It is made with its first line.
/// A failure is reported as 9500 plus the DOS error code.
class RebuildLog {
 public:
  explicit RebuildLog(std::string path) : path_(std::move(path)) {}

  bool written() const { return size_ > 0; }

  bool NoteKey(const IndexKey& key, int key_number, RecordRef ref);

  /// Returns with the dump on disk, since it is about to be the record's only copy.
  bool NoteDeletion(ByteView record);

  bool Close();

 private:
  bool Append(std::string_view text);

  std::string path_;
  EngineFile file_;
  std::uint64_t size_ = 0;
};

}  // namespace quorvel::engine
