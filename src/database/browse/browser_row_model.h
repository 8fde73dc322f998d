#pragma once

#include <functional>
#include <string>

#include "database/browse/row_pager.h"

namespace quorvel {

/// What a browser control drives: a page of rows from one fileblock. Each operation takes the read lock once, leaves
/// the page complete, and returns false when the engine failed.
class TBrowserRowModel {
 public:
  /// The range of the thumb. On a finer scale the margins in thumb.cpp would crowd a few dozen rows into its ends.
  static constexpr int kThumbScale = 100;

  TBrowserRowModel(TFileblock* fileblock, int key_nr, TRowPager::BuildRow build_row);

  const TRowPager& page() const { return pager_; }
  int key_nr() const { return source_.key_nr; }

  /// Describes the failure of the latest operation. The lock has been released by then.
  const std::string& failure_text() const { return failure_text_; }

  void SetCurRow(int row) { pager_.SetCurRow(row); }

  bool GoFirst();
  bool GoLast();
  bool Scroll(ScanDirection direction, int count, CurRowMode mode);
  bool Resize(int rows_in_view);

  /// Reads the page anew around the current row.
  bool Refresh();

  /// To a row in the order of this index, on the line of the current row.
  bool GoToKey(int key_nr, const RowPlace& place);

  // These count from the next GoTo or Refresh on. An empty filter accepts every row.
  void SetRowsInView(int count) { pager_.SetRowsInView(count); }
  void SetLimits(const KeyLimits& limits) { source_.limits = limits; }
  void SetFilter(std::function<FilterVerdict(RecordRef)> filter) { source_.filter = std::move(filter); }

  bool GoToThumb(int position);

  /// Of the current row, as of the latest operation or UpdateThumb.
  int thumb() const { return thumb_; }
  bool UpdateThumb();

 private:
  bool Run(const std::function<RowResult()>& find_rows);
  RowResult RefreshPage();

  /// Builds on the rows that are on the page already.
  RowResult Continue(const std::function<RowResult()>& change);

  TFileblockRowModel source_;
  TRowPager pager_;
  bool page_valid_ = false;
  int thumb_ = 0;
  std::string failure_text_;
};

}  // namespace quorvel
