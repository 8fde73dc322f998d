#pragma once

#include <array>
#include <optional>

#include "engine/index/index.h"

namespace quorvel::engine {

/// The way from the root of a B-tree to one of its pages. It names the pages by number and holds none in the cache.
class TreePath {
 public:
  static constexpr int kMaxDepth = 8;

  struct Step {
    PageNumber page = 0;
    int item = 0;  ///< On the way down, the child that was taken; in the last step, an item or the gap behind it.
  };

  enum class Edge { kFirst, kLast };

  bool empty() const { return depth_ == 0; }
  int depth() const { return depth_; }
  Step& top() { return steps_[static_cast<std::size_t>(depth_ - 1)]; }
  void Pop() { --depth_; }

  /// Starts anew, and ends at the target or at the gap in a leaf where it belongs. Returns whether it was found.
  std::optional<bool> Search(Index& index, const Target& target);

  /// Goes on through `page` to the gap before the first, or behind the last, item under it.
  bool Descend(Index& index, PageNumber page, Edge edge);

  /// The page of the last step.
  std::optional<CachedPage> FetchTop(Index& index);

 private:
  std::optional<CachedPage> Enter(Index& index, PageNumber page);

  std::array<Step, kMaxDepth> steps_;
  int depth_ = 0;
};

}  // namespace quorvel::engine
