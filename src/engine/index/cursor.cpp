/*
 * Finds items in a B-tree and steps through them in key order. Each operation searches from the
 * root or steps from the current path, and ReadItem then copies out the item on which the path
 * ends. Searches and steps both go through MoveBy, which records the index's version beside the
 * new path. Once that version is out of date, NextKey and PrevKey search again with the caller's
 * key and reference.
 */
#include "engine/index/cursor.h"

#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

using Edge = TreePath::Edge;

/// From a gap to the item before it.
void ClimbToItemBefore(TreePath& path) {
  while (!path.empty() && path.top().item == 0) path.Pop();
}

/// From a gap to the item behind it.
bool ClimbToItemAfter(Index& index, TreePath& path) {
  // A page with no item left sends the walk up to its parent, where the item behind the child is
  // the next one. From item 3 of 3, below child 1 of a parent with 2 items, it ends at the
  // parent's item 2. An empty path means that the last item has been passed, which is no failure
  // here.
  for (; !path.empty(); path.Pop()) {
    const std::optional<CachedPage> page = path.FetchTop(index);
    if (!page) return false;
    if (path.top().item < page->count()) {
      ++path.top().item;
      break;
    }
  }
  return true;
}

/// Into the child at which the path ends, or into the root.
bool DescendFromTop(Index& index, TreePath& path, Edge edge) {
  if (path.empty()) return path.Descend(index, index.header().root, edge);
  const std::optional<CachedPage> page = path.FetchTop(index);
  return page && path.Descend(index, page->child(path.top().item), edge);
}

std::optional<Item> ItemAt(Index& index, TreePath& path) {
  const std::optional<CachedPage> page = path.FetchTop(index);
  if (!page) return std::nullopt;
  return page->item(path.top().item);
}

}  // namespace

bool Cursor::FindKey(RecordRef& ref, const IndexKey& key) {
  ref = 0;
  const std::optional<bool> found = TreeSearch(key, 0);
  if (!found) return false;
  // Among duplicates, reference 0 lands just before the key's first item.
  if (!*found && !index_.header().description.duplicates) return FailWith(ErrorNumber::kKeyNotFound);
  Item item;
  // The step may lead to a larger key, hence the comparison that follows. With duplicates and the
  // items (A,7), (B,4), (B,9), a search for B with reference 0 stops at (A,7), and the step
  // reaches (B,4).
  if (!(*found || StepNext()) || !ReadItem(item.ref, item.key, ErrorNumber::kKeyNotFound)) return false;
  if (item.key != key) return FailWith(ErrorNumber::kKeyNotFound);
  ref = item.ref;
  return true;
}

bool Cursor::SearchKey(RecordRef& ref, IndexKey& key) {
  ref = 0;
  return FindKeyAndRef(ref, key, ScanDirection::kForward) ||
         RenumberFailure(ErrorNumber::kNoLargerKey, ErrorNumber::kNoKeyAtOrAbove);
}

bool Cursor::FindKeyAndRef(RecordRef& ref, IndexKey& key, ScanDirection direction) {
  const std::optional<bool> found = TreeSearch(key, ref);
  if (!found) return false;
  // A search in vain already stands on the greatest item below the target, so going backward takes
  // no step.
  if (*found || direction == ScanDirection::kBackward) return ReadItem(ref, key, ErrorNumber::kNoSmallerKey);
  if (direction == ScanDirection::kExact) return FailWith(ErrorNumber::kKeyAndRefNotFound);
  return StepNext() && ReadItem(ref, key, ErrorNumber::kNoLargerKey);
}

// The caller's key and reference matter only when the position is out of date. After the last item
// the path is empty, which counts as valid, so a further call starts again at the first item.
bool Cursor::NextKey(RecordRef& ref, IndexKey& key) {
  if (!is_valid() && !TreeSearch(key, ref).has_value()) return false;
  return StepNext() && ReadItem(ref, key, ErrorNumber::kNoLargerKey);
}

bool Cursor::PrevKey(RecordRef& ref, IndexKey& key) {
  // When the caller's item is gone, the search itself ends at the one before it.
  const std::optional<bool> on_item = is_valid() ? true : TreeSearch(key, ref);
  if (!on_item) return false;
  // With B deleted from A, B, C, the search for B ends at A, which is the answer; one more step
  // would skip it.
  return (!*on_item || StepPrev()) && ReadItem(ref, key, ErrorNumber::kNoSmallerKey);
}

template <typename Move>
bool Cursor::MoveBy(const Move& move) {
  TreePath path = path_;
  // Cleared before the move, so that after a failure a path that is not empty counts as out of
  // date.
  version_.reset();
  if (!move(path)) return false;
  path_ = path;
  version_ = index_.version();
  return true;
}

template <typename Move>
bool Cursor::StepBy(std::strong_ordering onward, const Move& move) {
  return MoveBy([&](TreePath& path) {
    // A step into or out of the index has only one item to look at, so there is no order to check.
    if (path.empty()) return move(path);
    const std::optional<Item> from = ItemAt(index_, path);
    if (!from || !move(path)) return false;
    if (path.empty()) return true;
    const std::optional<Item> to = ItemAt(index_, path);
    if (!to) return false;
    const std::strong_ordering order = index_.TargetOf(to->key, to->ref).CompareKeys(from->key.view(), from->ref);
    return order == onward || FailWith(ErrorNumber::kConsistencyEndangered);
  });
}

// Returns true on the item itself, false on the greatest item below it, and nothing when the
// search failed. A found item has a number of at least 1, so the climb leaves it alone.
std::optional<bool> Cursor::TreeSearch(const IndexKey& key, RecordRef ref) {
  std::optional<bool> found;
  MoveBy([&](TreePath& path) {
    found = path.Search(index_, index_.TargetOf(key, ref));
    ClimbToItemBefore(path);
    return found.has_value();
  });
  return found;
}

// The item after item i is the first one below child i; in a leaf it is item i + 1 or, behind the
// last, one further up.
bool Cursor::StepNext() {
  return StepBy(std::strong_ordering::greater, [&](TreePath& path) {
    return DescendFromTop(index_, path, Edge::kFirst) && ClimbToItemAfter(index_, path);
  });
}

bool Cursor::StepPrev() {
  return StepBy(std::strong_ordering::less, [&](TreePath& path) {
    // Child i - 1 lies just left of item i, so its last item is the one wanted. In a leaf the
    // subtraction alone gets there, unless it yields 0 and the climb has to go on.
    if (!path.empty()) --path.top().item;
    if (!DescendFromTop(index_, path, Edge::kLast)) return false;
    ClimbToItemBefore(path);
    return true;
  });
}

bool Cursor::ReadItem(RecordRef& ref, IndexKey& key, ErrorNumber when_outside) {
  if (path_.empty()) return FailWith(when_outside);
  const std::optional<Item> item = ItemAt(index_, path_);
  if (!item) {
    version_.reset();
    return false;
  }
  ref = item->ref;
  key = item->key;
  return true;
}

}  // namespace quorvel::engine
