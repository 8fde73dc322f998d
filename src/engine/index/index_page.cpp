/*
 * Searches and edits the items of a B-tree page directly in its bytes. The editing methods check
 * neither the item numbers nor the room left, so the caller must keep both within the page. An
 * item moves together with the child to its right, while the leftmost child changes only through
 * Reset.
 */
#include "engine/index/index_page.h"

#include <algorithm>

namespace quorvel::engine {

bool IndexPage::IsSound(int items_per_page, PageNumber last_page) const {
  const int items = count();
  if (items < 1 || items > items_per_page) return false;
  // In a leaf every child must be 0; elsewhere each must be a page from 1 to the last.
  const PageNumber lowest = is_leaf() ? 0 : 1;
  const PageNumber highest = is_leaf() ? 0 : last_page;
  const auto is_sound_child = [&](int i) { return child(i) >= lowest && child(i) <= highest; };
  for (int i = 1; i <= items; ++i) {
    if (key_length(i) > max_key_length_ || !is_sound_child(i)) return false;
  }
  return is_sound_child(0);
}

IndexPage::Place IndexPage::Search(const Target& target) const {
  int low = 1;
  int high = count();
  while (low <= high) {
    const int middle = (low + high) / 2;
    const std::strong_ordering order = target.CompareKeys(key(middle), ref(middle));
    if (std::is_eq(order)) return {middle, true};
    if (std::is_lt(order)) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  // Items up to `high` are now below the target and the rest above it. Among B, D, F, a search for
  // E ends with 2, and child 2 is where E would be.
  return {high, false};
}

void IndexPage::Reset(PageNumber leftmost_child) {
  set_count(0);
  StoreLittleEndian<std::int32_t>(bytes_, kLeftmostChildAt, leftmost_child);
}

void IndexPage::Set(int i, const Item& item) {
  const ByteSpan slot = ItemsAfter(i - 1, 1);
  StoreLittleEndian<std::int32_t>(slot, 0, item.ref);
  StoreLittleEndian<std::int32_t>(slot, kChildInItem, item.child);
  slot[kKeyLengthInItem] = static_cast<std::uint8_t>(item.key.size());
  const auto key_end = std::ranges::copy(AsBytes(item.key.view()), slot.begin() + kItemOverhead).out;
  // Clears what a longer key may have left in the slot.
  std::fill(key_end, slot.end(), 0);
}

void IndexPage::InsertAfter(int i, const Item& item) {
  const int moved = count() - i;
  // Copied from the back, since the ranges overlap. Inserting after item 2 of 5 moves items 3 to 5
  // to 4 to 6, and the new one becomes item 3.
  std::ranges::copy_backward(ItemsAfter(i, moved), ItemsAfter(i + 1, moved).end());
  set_count(count() + 1);
  Set(i + 1, item);
}

void IndexPage::Erase(int i) {
  const int moved = count() - i;
  std::ranges::copy(ItemsAfter(i, moved), ItemsAfter(i - 1, moved).begin());
  set_count(count() - 1);
}

void IndexPage::AppendItems(const IndexPage& source, int i, int count) {
  std::ranges::copy(source.ItemsAfter(i, count), ItemsAfter(this->count(), count).begin());
  set_count(this->count() + count);
}

void IndexPage::Assign(const IndexPage& source, int i, int count) {
  // With i = 3 and a count of 2, child 3 becomes the leftmost, followed by items 4 and 5.
  Reset(source.child(i));
  AppendItems(source, i, count);
}

ByteSpan IndexPage::ItemsAfter(int i, int count) const {
  // Does not look at the page's own count, so the span may cover slots about to be filled.
  return bytes_.first(ItemOffset(i + count + 1)).subspan(ItemOffset(i + 1));
}

}  // namespace quorvel::engine
