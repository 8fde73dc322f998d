#pragma once

#include <functional>
#include <string>

#include "database/browse/row_pager.h"

namespace quorvel {

/// What a browser control drives: a page of rows from one fileblock. Each operation takes the read lock once, leaves
/// the page complete, and returns false when the engine failed.
class TBrowserRowModel {
 public:
  /// The range of the thumb.
  static constexpr int kThumbScale = 1000;

  TBrowserRowModel(TFileblock* fileblock, int key_nr, TRowPager::BuildRow build_row);

  const TRowPager& page() const { return pager_; }
  int key_nr() const { return source_.key_nr; }
  const KeyLimits& limits() const { return source_.limits; }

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

  /// Goes to the first row inside them.
  bool SetLimits(const KeyLimits& limits);

  /// Counts from the next operation on. An empty filter accepts every row.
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
