#pragma once

#include <array>
#include <cstdint>
#include <list>

#include "engine/index/index_page.h"

namespace quorvel::engine {

struct PageBuffer;

/// The index to which a cached page belongs.
class PageOwner {
 public:
  virtual bool WritePage(PageBuffer& buffer) = 0;

 protected:
  ~PageOwner() = default;
};

struct PageBuffer {
  PageOwner* owner = nullptr;  ///< None while the buffer is free.
  PageNumber number = 0;
  bool changed = false;
  std::array<std::uint8_t, IndexPage::SizeFor(kMaxItemsPerPage, kMaxKeyLength)> bytes{};
};

/// A fixed number of buffers for the pages of all indexes; the one used least recently goes first.
///
/// Nothing is pinned. There are at least eight buffers, so a page stays where it is while seven others are used.
class PageCache {
 public:
  /// The engine's one cache.
  static PageCache& Instance();

  /// Replaces the buffers by as many as memory allows, up to `count`, and returns their number.
  int AllocatePageBuffers(int count);

  /// Null when the page is not cached.
  PageBuffer* Find(const PageOwner& owner, PageNumber number);

  /// A free buffer, counted as used just now. Null when the page that was in it could not be written.
  PageBuffer* TakeBuffer();

  /// Writes the owner's changed pages, and keeps them.
  bool FlushPages(const PageOwner& owner);

  // These free buffers without writing them.
  void DropPage(const PageBuffer& buffer);
  void DropPages(const PageOwner& owner);

 private:
  template <typename Predicate>
  void DropIf(const Predicate& predicate);

  std::list<PageBuffer> buffers_;  ///< The one used last comes first.
};

}  // namespace quorvel::engine
