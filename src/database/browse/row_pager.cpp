/*
 * Holds one page of rows in a deque and moves it over the source. A jump finds one row, puts it on
 * the emptied page and has Extend gather neighbours above and then below, while a scroll extends
 * the existing page at one end. Rows arrive as places only; CompletePage later reads the records
 * of those not built yet.
 */
#include "database/browse/row_pager.h"

#include <algorithm>

namespace quorvel {

using enum ScanDirection;

void TRowPager::SetCurRow(int row) { cur_row_ = std::max(0, std::min(row, row_count() - 1)); }

RowResult TRowPager::FillFirstPage() { return GoToKeyAndRef(source_.limits.Lowest(), 0); }

RowResult TRowPager::FillLastPage() { return GoToKeyAndRef(source_.limits.Highest(), rows_in_view_ - 1); }

RowResult TRowPager::Scroll(ScanDirection direction, int count, CurRowMode mode) {
  if (rows_.empty()) return kNoRow;
  int added = 0;
  const RowResult result = Extend(direction, count, added);
  const bool forward = direction == kForward;
  if (mode != CurRowMode::kKeep && added == 0) {
    SetCurRow(forward ? row_count() - 1 : 0);
  } else if (mode == CurRowMode::kFirstNewRow) {
    SetCurRow(forward ? row_count() - added : added - 1);
  }
  return result;
}

RowResult TRowPager::GoToKeyAndRef(RowPlace place, int row) {
  if (source_.key_nr != 0) place = source_.limits.Clamp(place);
  RowPlace found = place;
  RowResult result = source_.FindRow(found, kForward);
  if (result == kNoRow) result = source_.FindRow(found = place, kBackward);
  if (IsFailure(result)) return result;

  // Cleared only after the search, so that a failure there leaves the old page standing.
  rows_.clear();
  cur_row_ = 0;
  if (result == kNoRow) return result;
  rows_.push_back({found});
  const int rows_above = std::clamp(row, 0, rows_in_view_ - 1);
  // The rows added above give the line of the found row. If `row` is 4 and only two exist above,
  // cur_row_ becomes 2 and FillUp looks below only.
  result = Extend(kBackward, rows_above, cur_row_);
  return result == kRowOk ? FillUp(cur_row_ == rows_above) : result;
}

void TRowPager::SetRowsInView(int count) {
  rows_in_view_ = std::max(count, 1);
  for (; cur_row_ >= rows_in_view_; --cur_row_) rows_.pop_front();
  if (row_count() > rows_in_view_) rows_.resize(static_cast<std::size_t>(rows_in_view_));
}

RowResult TRowPager::CompletePage() {
  for (TBrowserRow& row : rows_) {
    if (row.built) continue;
    const RowResult result = source_.ReadRowRecord(row.place.ref);
    if (IsFailure(result)) return result;
    if (result == kRowOk) row.cells = build_row_(row.place.ref, source_.record());
    row.built = true;
  }
  return kRowOk;
}

// The page must not be empty, since the walk starts from its first or last row.
RowResult TRowPager::Extend(ScanDirection direction, int count, int& added) {
  const bool forward = direction == kForward;
  RowPlace place = (forward ? rows_.back() : rows_.front()).place;
  added = 0;
  for (bool first = true; added < count; first = false) {
    const RowResult result = first ? source_.FindRowBeyond(place, direction) : source_.StepRow(place, direction);
    if (result != kRowOk) return result == kNoRow ? kRowOk : result;
    // Met again further on: another station has moved it since it came onto the page, perhaps while the lock was free.
    if (IsOnPage(place.ref)) continue;
    forward ? rows_.push_back({place}) : rows_.push_front({place});
    if (row_count() > rows_in_view_) forward ? rows_.pop_front() : rows_.pop_back();
    ++added;
  }
  return kRowOk;
}

bool TRowPager::IsOnPage(RecordRef ref) const {
  return std::ranges::any_of(rows_, [ref](const TBrowserRow& row) { return row.place.ref == ref; });
}

RowResult TRowPager::FillUp(bool more_above) {
  if (rows_.empty()) return kNoRow;
  int added = 0;
  const RowResult below = Extend(kForward, rows_in_view_ - row_count(), added);
  if (below != kRowOk || !more_above) return below;
  const RowResult above = Extend(kBackward, rows_in_view_ - row_count(), added);
  // Rows put in front push the current row down, also when a failure cut the filling short.
  cur_row_ += added;
  return above;
}

}  // namespace quorvel
