#include "engine/index/page_cache.h"

#include <algorithm>
#include <new>

namespace quorvel::engine {
namespace {

bool WriteIfChanged(PageBuffer& buffer) {
  if (buffer.changed && !buffer.owner->WritePage(buffer)) return false;
  buffer.changed = false;
  return true;
}

}  // namespace

PageCache& PageCache::Instance() {
  // Never destroyed: fileblocks are still closed while the program exits.
  static PageCache& cache = *new PageCache;
  return cache;
}

int PageCache::AllocatePageBuffers(int count) {
  buffers_.clear();
  try {
    while (std::ssize(buffers_) < count) buffers_.emplace_back();
  } catch (const std::bad_alloc&) {
    // The caller decides whether those made so far will do.
  }
  return static_cast<int>(buffers_.size());
}

PageBuffer* PageCache::Find(const PageOwner& owner, PageNumber number) {
  const auto found = std::ranges::find_if(
      buffers_, [&](const PageBuffer& buffer) { return buffer.number == number && buffer.owner == &owner; });
  if (found == buffers_.end()) return nullptr;
  buffers_.splice(buffers_.begin(), buffers_, found);
  return &*found;
}

PageBuffer* PageCache::TakeBuffer() {
  const auto oldest = std::prev(buffers_.end());
  if (!WriteIfChanged(*oldest)) return nullptr;
  oldest->owner = nullptr;
  buffers_.splice(buffers_.begin(), buffers_, oldest);
  return &*oldest;
}

bool PageCache::FlushPages(const PageOwner& owner) {
  return std::ranges::all_of(buffers_,
                             [&](PageBuffer& buffer) { return buffer.owner != &owner || WriteIfChanged(buffer); });
}

template <typename Predicate>
void PageCache::DropIf(const Predicate& predicate) {
  std::list<PageBuffer> freed;
  for (auto next = buffers_.begin(); next != buffers_.end();) {
    const auto buffer = next++;
    if (!predicate(*buffer)) continue;
    buffer->owner = nullptr;
    buffer->changed = false;
    freed.splice(freed.end(), buffers_, buffer);
  }
  buffers_.splice(buffers_.end(), freed);
}

void PageCache::DropPage(const PageBuffer& buffer) {
  DropIf([&](const PageBuffer& candidate) { return &candidate == &buffer; });
}

void PageCache::DropPages(const PageOwner& owner) {
  DropIf([&](const PageBuffer& candidate) { return candidate.owner == &owner; });
}

}  // namespace quorvel::engine
