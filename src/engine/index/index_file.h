#pragma once

#include <deque>
#include <string_view>

#include "engine/index/index.h"

namespace quorvel::engine {

/// kInvalidKeyCount or kInvalidKeyLength unless the engine can hold such indexes.
bool CheckKeyDescriptions(const TKeyDescriptions& keys);

/// All indexes of a fileblock. Without any there is no file.
class IndexFile {
 public:
  /// Makes a file of empty indexes.
  bool Create(std::string_view path, const TKeyDescriptions& keys);

  /// Learns the page sizes. The rest of the headers counts only after ReadKeyHeaders, since a journal may restore it.
  bool Open(std::string_view path, int key_count, host::Access access, host::Sharing sharing);

  bool ReadKeyHeaders();

  /// kNeedsReindexing unless the file holds all the pages that the headers count.
  bool CheckSize();

  void UseJournal(Journal& journal) { storage_.journal = &journal; }

  int key_count() const { return static_cast<int>(indexes_.size()); }
  bool Has(int key_number) const { return key_number >= 1 && key_number <= key_count(); }
  Index& operator[](int key_number) { return indexes_[static_cast<std::size_t>(key_number - 1)]; }
  EngineFile& file() { return storage_.file; }

  bool FlushIndex();
  bool Commit() { return indexes_.empty() || storage_.file.Commit(); }
  void DropPages();

 private:
  void AddIndex(const KeyHeader& header);

  IndexStorage storage_;
  std::deque<Index> indexes_;
};

}  // namespace quorvel::engine
