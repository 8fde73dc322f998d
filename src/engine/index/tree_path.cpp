#include "engine/index/tree_path.h"

#include <algorithm>

#include "engine/result_state.h"

namespace quorvel::engine {

std::optional<bool> TreePath::Search(Index& index, const Target& target) {
  depth_ = 0;
  for (PageNumber number = index.header().root; number != 0;) {
    const std::optional<CachedPage> page = Enter(index, number);
    if (!page) return std::nullopt;
    const IndexPage::Place place = page->Search(target);
    top().item = place.item;
    if (place.found) return true;
    number = page->child(place.item);
  }
  return false;
}

bool TreePath::Descend(Index& index, PageNumber page, Edge edge) {
  for (PageNumber number = page; number != 0;) {
    const std::optional<CachedPage> entered = Enter(index, number);
    if (!entered) return false;
    top().item = edge == Edge::kFirst ? 0 : entered->count();
    number = entered->child(top().item);
  }
  return true;
}

std::optional<CachedPage> TreePath::FetchTop(Index& index) {
  std::optional<CachedPage> page = index.FetchPage(top().page);
  // The page may have been read anew since the step was taken.
  if (page && top().item > page->count()) return NothingBecause(ErrorNumber::kConsistencyEndangered);
  return page;
}

std::optional<CachedPage> TreePath::Enter(Index& index, PageNumber page) {
  const bool in_cycle =
      std::any_of(steps_.begin(), steps_.begin() + depth_, [&](Step step) { return step.page == page; });
  if (in_cycle || depth_ == kMaxDepth) return NothingBecause(ErrorNumber::kConsistencyEndangered);
  ++depth_;
  top() = {page};
  return index.FetchPage(page);
}

}  // namespace quorvel::engine
