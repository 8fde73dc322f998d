#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "engine/files/free_chain.h"
#include "engine/key.h"
#include "engine/types.h"

namespace quorvel::engine {

/// 0 stands for no page.
using PageNumber = SlotNumber;

inline constexpr int kMaxItemsPerPage = 62;

struct Item {
  IndexKey key;
  RecordRef ref = 0;
  PageNumber child = 0;  ///< Holds the keys between this item and the next.
};

/// What a search looks for. The reference counts only between equal keys, and only with `use_ref`.
struct Target {
  std::string_view key;
  RecordRef ref = 0;
  bool use_ref = false;

  /// Where it lies in relation to an item.
  std::strong_ordering CompareKeys(std::string_view item_key, RecordRef item_ref) const {
    const std::strong_ordering by_key = key <=> item_key;
    return std::is_eq(by_key) && use_ref ? ref <=> item_ref : by_key;
  }
};

/// A view of a B-tree page, which is the same in memory as on disk:
///
///   i16 item count, i32 leftmost child (0 in a leaf), then the items in ascending order, each
///   i32 record reference, i32 child, u8 key length, and room for the index's longest key.
///
/// Items count from 1 and children from 0, so child i lies to the right of item i.
class IndexPage {
 public:
  static constexpr int kHeadSize = 6;
  static constexpr int kItemOverhead = 9;

  static constexpr int SizeFor(int items, int max_key_length) {
    return kHeadSize + items * (max_key_length + kItemOverhead);
  }

  struct Place {
    int item;  ///< The match, or else the number of items below the target.
    bool found;
  };

  IndexPage(ByteSpan bytes, int max_key_length) : bytes_(bytes), max_key_length_(max_key_length) {}

  int count() const { return LoadLittleEndian<std::int16_t>(bytes_); }
  bool is_leaf() const { return child(0) == 0; }
  PageNumber child(int i) const { return LoadLittleEndian<std::int32_t>(bytes_, ChildOffset(i)); }
  Item item(int i) const { return {key(i), ref(i), child(i)}; }

  /// As far as the items reach.
  ByteView used_bytes() const { return bytes_.first(ItemOffset(count() + 1)); }

  /// Whether bytes read from a file are safe to work on.
  bool IsSound(int items_per_page, PageNumber last_page) const;

  Place Search(const Target& target) const;

  void Reset(PageNumber leftmost_child);
  void Set(int i, const Item& item);
  void InsertAfter(int i, const Item& item);
  void Erase(int i);

  /// Appends `count` items of another page, the first of them the one after `i`.
  void AppendItems(const IndexPage& source, int i, int count);

  /// Becomes that part of another page which starts with its child `i`.
  void Assign(const IndexPage& source, int i, int count);

 private:
  static constexpr std::size_t kLeftmostChildAt = 2;
  static constexpr std::size_t kChildInItem = 4;
  static constexpr std::size_t kKeyLengthInItem = 8;

  std::size_t ItemOffset(int i) const { return static_cast<std::size_t>(SizeFor(i - 1, max_key_length_)); }
  std::size_t ChildOffset(int i) const { return i == 0 ? kLeftmostChildAt : ItemOffset(i) + kChildInItem; }
  ByteSpan ItemsAfter(int i, int count) const;

  RecordRef ref(int i) const { return LoadLittleEndian<std::int32_t>(bytes_, ItemOffset(i)); }
  std::uint8_t key_length(int i) const { return bytes_[ItemOffset(i) + kKeyLengthInItem]; }
  std::string_view key(int i) const { return AsText(bytes_.subspan(ItemOffset(i) + kItemOverhead, key_length(i))); }

  void set_count(int count) { StoreLittleEndian<std::int16_t>(bytes_, 0, static_cast<std::int16_t>(count)); }

  ByteSpan bytes_;
  int max_key_length_;
};

}  // namespace quorvel::engine
