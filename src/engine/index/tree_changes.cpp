#include "engine/index/tree_changes.h"

#include <array>

#include "engine/index/tree_path.h"
#include "engine/result_state.h"

// Both changes go down once and then work their way up, one level at a time. A level reads all the pages that it needs
// before it changes any, so a failure at the leaves, which is where most changes end, leaves the tree as it was.

namespace quorvel::engine {
namespace {

/// Items in key order while they are dealt out anew: room for two full pages, their separator and one more.
class ItemRow {
 public:
  ItemRow(const Index& index, const IndexPage& first) : row_(bytes_, index.header().description.max_length) {
    row_.Assign(first, 0, first.count());
  }
  ItemRow(const ItemRow&) = delete;
  ItemRow& operator=(const ItemRow&) = delete;

  int count() const { return row_.count(); }
  void InsertAfter(int i, const Item& item) { row_.InsertAfter(i, item); }

  void Append(Item separator, const IndexPage& page) {
    separator.child = page.child(0);
    row_.InsertAfter(count(), separator);
    row_.AppendItems(page, 0, page.count());
  }

  void MoveTo(IndexPage& page) const { page.Assign(row_, 0, count()); }

  /// Returns the item between the two pages.
  Item Divide(IndexPage& left, int left_count, CachedPage& right) const {
    left.Assign(row_, 0, left_count);
    right.Assign(row_, left_count + 1, count() - left_count - 1);
    Item separator = row_.item(left_count + 1);
    separator.child = right.number();
    return separator;
  }

 private:
  std::array<std::uint8_t, IndexPage::SizeFor(2 * kMaxItemsPerPage + 2, kMaxKeyLength)> bytes_;
  IndexPage row_;
};

/// A page and its neighbour, which is the one to the right where there is one.
struct Siblings {
  CachedPage parent;
  int separator;  ///< The parent's item between the two.
  CachedPage left;
  CachedPage right;
  bool neighbour_is_right;

  const CachedPage& neighbour() const { return neighbour_is_right ? right : left; }

  void PrepareChange(Index& index) const {
    for (const CachedPage& page : {parent, left, right}) index.PrepareChange(page);
  }
};

/// `path` ends at the parent of `page`.
std::optional<Siblings> FetchSiblings(Index& index, TreePath& path, const CachedPage& page) {
  const std::optional<CachedPage> parent = path.FetchTop(index);
  if (!parent) return std::nullopt;
  const int child = path.top().item;
  const bool to_right = child < parent->count();
  const std::optional<CachedPage> neighbour = index.FetchPage(parent->child(to_right ? child + 1 : child - 1));
  if (!neighbour) return std::nullopt;
  if (neighbour->number() == page.number() || neighbour->number() == parent->number() ||
      neighbour->is_leaf() != page.is_leaf()) {
    return NothingBecause(ErrorNumber::kConsistencyEndangered);
  }
  if (to_right) return Siblings{*parent, child + 1, page, *neighbour, true};
  return Siblings{*parent, child, *neighbour, page, false};
}

/// Makes room for an item in a full page by evening it out with its neighbour.
void ShiftAndInsert(Index& index, Siblings& pages, int gap, const Item& item) {
  pages.PrepareChange(index);
  ItemRow row(index, pages.left);
  row.Append(pages.parent.item(pages.separator), pages.right);
  row.InsertAfter(pages.neighbour_is_right ? gap : pages.left.count() + 1 + gap, item);
  const int kept = row.count() / 2;
  const int left_count = pages.neighbour_is_right ? kept : row.count() - 1 - kept;
  pages.parent.Set(pages.separator, row.Divide(pages.left, left_count, pages.right));
}

/// Returns the item that goes up to the parent.
std::optional<Item> SplitAndInsert(Index& index, CachedPage& page, int gap, const Item& item) {
  std::optional<CachedPage> right = index.NewPage();
  if (!right) return std::nullopt;
  index.PrepareChange(page);
  ItemRow row(index, page);
  row.InsertAfter(gap, item);
  return row.Divide(page, page.count() / 2, *right);
}

bool GrowRoot(Index& index, const Item& item) {
  std::optional<CachedPage> root = index.NewPage();
  if (!root) return false;
  root->Reset(index.header().root);
  root->InsertAfter(0, item);
  index.SetRoot(root->number());
  return true;
}

/// Puts an item into the gap at which the path ends.
bool InsertAt(Index& index, TreePath& path, const Item& item) {
  if (path.empty()) return GrowRoot(index, item);
  std::optional<CachedPage> page = path.FetchTop(index);
  if (!page) return false;
  const int gap = path.top().item;
  const int capacity = index.header().items_per_page;
  if (page->count() < capacity) {
    index.PrepareChange(*page);
    page->InsertAfter(gap, item);
    return true;
  }

  path.Pop();
  if (!path.empty()) {
    std::optional<Siblings> pages = FetchSiblings(index, path, *page);
    if (!pages) return false;
    if (pages->neighbour().count() < capacity) {
      ShiftAndInsert(index, *pages, gap, item);
      return true;
    }
  }
  const std::optional<Item> separator = SplitAndInsert(index, *page, gap, item);
  return separator && InsertAt(index, path, *separator);
}

/// Removes the item at which the path ends. An inner item is replaced by its predecessor, so it is always a leaf that
/// shrinks: the one returned, at which the path ends afterwards.
std::optional<CachedPage> RemoveAt(Index& index, TreePath& path) {
  TreePath match = path;
  const std::optional<CachedPage> matched = path.FetchTop(index);
  if (!matched) return std::nullopt;
  if (!matched->is_leaf() && !path.Descend(index, matched->child(--path.top().item), TreePath::Edge::kLast)) {
    return std::nullopt;
  }

  std::optional<CachedPage> holder = match.FetchTop(index);
  std::optional<CachedPage> leaf = holder ? path.FetchTop(index) : std::nullopt;
  if (!leaf) return std::nullopt;
  index.PrepareChange(*leaf);
  if (path.depth() > match.depth()) {
    Item predecessor = leaf->item(path.top().item);
    predecessor.child = holder->child(match.top().item);
    index.PrepareChange(*holder);
    holder->Set(match.top().item, predecessor);
  }
  leaf->Erase(path.top().item);
  return leaf;
}

/// Restores the fill of `page`, at which the path ends and which has just lost an item.
bool Refill(Index& index, TreePath& path, const CachedPage& page) {
  path.Pop();
  if (path.empty()) {
    if (page.count() > 0) return true;
    index.SetRoot(page.child(0));
    return index.FreePage(page);
  }
  const int half = index.header().items_per_page / 2;
  if (page.count() >= half) return true;

  std::optional<Siblings> pages = FetchSiblings(index, path, page);
  if (!pages) return false;
  pages->PrepareChange(index);
  ItemRow row(index, pages->left);
  row.Append(pages->parent.item(pages->separator), pages->right);

  if (const int spare = (pages->neighbour().count() - half + 1) / 2; spare > 0) {
    const int left_count = pages->left.count() + (pages->neighbour_is_right ? spare : -spare);
    pages->parent.Set(pages->separator, row.Divide(pages->left, left_count, pages->right));
    return true;
  }
  row.MoveTo(pages->left);
  pages->parent.Erase(pages->separator);
  return index.FreePage(pages->right) && Refill(index, path, pages->parent);
}

}  // namespace

bool TreeInsert(Index& index, const IndexKey& key, RecordRef ref) {
  if (std::ssize(key) > index.header().description.max_length) return FailWith(ErrorNumber::kKeyTooLong);
  index.ForgetPositions();
  TreePath path;
  const std::optional<bool> found = path.Search(index, index.TargetOf(key, ref));
  if (!found) return false;
  if (*found) return FailWith(ErrorNumber::kDuplicateKey);
  if (!InsertAt(index, path, {key, ref})) return false;
  index.FinishChange(+1);
  return true;
}

bool TreeDelete(Index& index, const IndexKey& key, RecordRef ref) {
  index.ForgetPositions();
  TreePath path;
  const std::optional<bool> found = path.Search(index, index.TargetOf(key, ref));
  if (!found) return false;
  if (!*found) return FailWith(ErrorNumber::kKeyToDeleteNotFound);
  const std::optional<CachedPage> leaf = RemoveAt(index, path);
  if (!leaf || !Refill(index, path, *leaf)) return false;
  index.FinishChange(-1);
  return true;
}

}  // namespace quorvel::engine
