#pragma once

#include <string>
#include <vector>

#include "engine/fileblock_object.h"
#include "workload.h"

namespace quorvel::bench {

/// The records in a fileblock, each text ended by a NUL.
class FileblockStore final : public Store, private TFileblockObject {
 public:
  /// Durable means save mode.
  FileblockStore(const std::string& path, bool durable);

  void Add(const Fields& fields) override;
  std::size_t Find(std::string_view first_field) override;
  std::size_t Walk() override;
  void Reorganize() override;

 private:
  IndexKey BuildKey(ByteView record, int key_number) const override;
  bool RecordsEqual(ByteView a, ByteView b) const override { return AsText(a) == AsText(b); }

  std::size_t ReadTexts(RecordRef ref);

  OpenMode mode_;
  std::vector<std::uint8_t> record_;
};

}  // namespace quorvel::bench
