#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/errors.h"
#include "engine/index/tree_path.h"

namespace quorvel::engine {

/// The position in an index: the item found or returned last or, after a search in vain, the greatest item below it.
/// With an empty path it stands outside the index, from where a step leads to the first or the last item.
///
/// The operations are those of the same names in engine.h. A failure leaves `ref` and `key` as they were.
class Cursor {
 public:
  explicit Cursor(Index& index) : index_(index) {}

  bool FindKey(RecordRef& ref, const IndexKey& key);
  bool SearchKey(RecordRef& ref, IndexKey& key);
  bool FindKeyAndRef(RecordRef& ref, IndexKey& key, ScanDirection direction);
  bool NextKey(RecordRef& ref, IndexKey& key);
  bool PrevKey(RecordRef& ref, IndexKey& key);

 private:
  bool is_valid() const { return path_.empty() || version_ == index_.version(); }

  std::optional<bool> TreeSearch(const IndexKey& key, RecordRef ref);
  bool StepNext();
  bool StepPrev();

  /// Moves along a copy of the path, so that after a failed read the place is found again from the caller's key.
  template <typename Move>
  bool MoveBy(const Move& move);

  /// A move to a neighbour, which must lie `onward`: keys that are out of order could lead a walk round for ever.
  template <typename Move>
  bool StepBy(std::strong_ordering onward, const Move& move);

  bool ReadItem(RecordRef& ref, IndexKey& key, ErrorNumber when_outside);

  Index& index_;
  TreePath path_;
  std::optional<std::uint64_t> version_;  ///< Of the index, when the path was laid.
};

}  // namespace quorvel::engine
