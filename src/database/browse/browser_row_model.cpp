/*
 * Moves a page of rows through an index and keeps the thumb position in step with it. Each public
 * move wraps its work in Run, which reads the rows, completes the page, computes the thumb and
 * turns the result into true or false. The flag page_valid_ carries over between calls and decides
 * whether the next move must first find its page again.
 */
#include "database/browse/browser_row_model.h"

#include "database/browse/thumb.h"

namespace quorvel {

TBrowserRowModel::TBrowserRowModel(TFileblock* fileblock, int key_nr, TRowPager::BuildRow build_row)
    : source_(fileblock, key_nr), pager_(source_, std::move(build_row)) {}

bool TBrowserRowModel::GoFirst() {
  return Run([&] { return pager_.FillFirstPage(); });
}

bool TBrowserRowModel::GoLast() {
  return Run([&] { return pager_.FillLastPage(); });
}

bool TBrowserRowModel::Scroll(ScanDirection direction, int count, CurRowMode mode) {
  return Run([&] { return Continue([&] { return pager_.Scroll(direction, count, mode); }); });
}

bool TBrowserRowModel::Resize(int rows_in_view) {
  SetRowsInView(rows_in_view);
  return Run([&] { return Continue([&] { return pager_.FillUp(); }); });
}

bool TBrowserRowModel::Refresh() {
  return Run([&] { return RefreshPage(); });
}

bool TBrowserRowModel::GoToKey(int key_nr, const RowPlace& place) {
  // Set before Run, because the place is looked up in the index of the new key.
  source_.key_nr = key_nr;
  return Run([&] { return pager_.GoToKeyAndRef(place, pager_.cur_row()); });
}

bool TBrowserRowModel::GoToThumb(int position) {
  return Run([&] {
    RowPlace place;
    const RowResult found = PositionAtThumb(source_, position, kThumbScale, place);
    // Only a failure stops here; any other result goes on to the place that was found.
    return IsFailure(found) ? found : pager_.GoToKeyAndRef(place, pager_.cur_row());
  });
}

bool TBrowserRowModel::UpdateThumb() {
  // With a valid page there are no rows to find, and Run's closing steps do the work.
  return Run([&] { return page_valid_ ? kRowOk : RefreshPage(); });
}

RowResult TBrowserRowModel::RefreshPage() { return pager_.GoToKeyAndRef(pager_.CurrentPlace(), pager_.cur_row()); }

// A valid page is refreshed first only if the file is shared and unfiltered; an invalid one always
// is. The change runs only if that refresh gives kRowOk.
RowResult TBrowserRowModel::Continue(const std::function<RowResult()>& change) {
  // Other stations may have changed the rows on the page. But to look again through a filter could mean reading the
  // whole index at every key stroke, so a filtered page waits for a refresh.
  if (!page_valid_ || (source_.shared() && !source_.filter)) {
    if (const RowResult refreshed = RefreshPage(); refreshed != kRowOk) return refreshed;
  }
  return change();
}

bool TBrowserRowModel::Run(const std::function<RowResult()>& find_rows) {
  const RowResult result = source_.WhileReading([&] {
    // Cleared first, so a move that finds no rows leaves the thumb at 0.
    thumb_ = 0;
    RowResult step = find_rows();
    if (step == kRowOk) step = pager_.CompletePage();
    return step == kRowOk ? KeyPosition(source_, thumb_, kThumbScale, pager_.CurrentPlace()) : step;
  });
  // A result that is neither kRowOk nor a failure still returns true, but leaves the page invalid,
  // so the next Scroll or Resize refreshes first.
  page_valid_ = result == kRowOk;
  if (!IsFailure(result)) return true;
  // Success does not clear this text, so it describes the last call only after false.
  failure_text_ = "Class " + std::to_string(static_cast<int>(result)) + " error.  Engine Error " +
                  std::to_string(static_cast<int>(EngineError()));
  return false;
}

}  // namespace quorvel
