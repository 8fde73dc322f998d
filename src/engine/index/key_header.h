#pragma once

#include <cstdint>
#include <optional>

#include "engine/index/index_page.h"
#include "engine/journal/journal.h"

namespace quorvel::engine {

/// What an index keeps in the place of its page 0:
///
///   i32 free head, i32 free count, i32 page count, i32 page size, i32 root, u8 duplicates, u8 reserved,
///   i32 number of keys, i16 items per page (0 means 62)
struct KeyHeader {
  SlotUsage usage;
  PageNumber root = 0;
  std::int32_t key_count = 0;
  int items_per_page = kMaxItemsPerPage;
  KeyDescription description;  ///< The longest key is not stored, but follows from the page size.

  /// Fails when the page size, the key length or the items per page are beyond the engine's limits.
  static std::optional<KeyHeader> Load(ByteView bytes);

  HeaderImage Image() const;

  std::size_t page_size() const {
    return static_cast<std::size_t>(IndexPage::SizeFor(items_per_page, description.max_length));
  }

  /// Whether this can be a state of the index that `other` describes.
  bool IsPlausibleFor(const KeyHeader& other) const;
};

}  // namespace quorvel::engine
