#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "database/browse/row_source.h"

namespace quorvel {

struct TBrowserRow {
  RowPlace place;
  std::vector<std::string> cells;  ///< Stored text. None when the record went before it could be read.
  bool built = false;
};

/// Where a scroll leaves the current row.
enum class CurRowMode {
  kKeep,         ///< On the same line of the page.
  kKeepOrEnd,    ///< The same, but at the end of the page when there was nothing to scroll to.
  kFirstNewRow,  ///< On the row next to the old page; at the end when there was nothing to scroll to.
};

/// One page of rows and the current row in it. No operation reads more rows than the page can hold, or is scrolled by.
///
/// Invariant: the rows are in order, no record is on the page twice, there are no more than rows_in_view(), and the
/// current row is one of them unless there are none.
class TRowPager {
 public:
  using BuildRow = std::function<std::vector<std::string>(RecordRef, ByteView record)>;

  TRowPager(TFileblockRowModel& source, BuildRow build_row) : source_(source), build_row_(std::move(build_row)) {}

  const std::deque<TBrowserRow>& rows() const { return rows_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  int rows_in_view() const { return rows_in_view_; }

  /// The current row stays in view.
  void SetRowsInView(int count);

  /// Counted from 0.
  int cur_row() const { return cur_row_; }
  void SetCurRow(int row);

  /// Of the current row; its reference is 0 on an empty page.
  RowPlace CurrentPlace() const { return rows_.empty() ? RowPlace() : rows_[cur_row_].place; }

  // These find the rows and leave their text to CompletePage. kNoRow means that the page is empty.

  RowResult FillFirstPage();
  RowResult FillLastPage();
  RowResult Scroll(ScanDirection direction, int count, CurRowMode mode);

  /// Makes this row, or its nearest neighbour, the current one: on the given line, as far as a full page allows.
  RowResult GoToKeyAndRef(RowPlace place, int row);

  /// Fills the free lines with the rows below the page and then, unless there are known to be none, with those above.
  RowResult FillUp(bool more_above = true);

  /// Reads the records of the rows that have no text yet.
  RowResult CompletePage();

 private:
  /// Adds up to `count` rows at one end, and pushes out at the other what no longer fits. A record that is on the page
  /// already is passed over.
  RowResult Extend(ScanDirection direction, int count, int& added);
  bool IsOnPage(RecordRef ref) const;

  TFileblockRowModel& source_;
  BuildRow build_row_;
  std::deque<TBrowserRow> rows_;
  int rows_in_view_ = 1;
  int cur_row_ = 0;
};

}  // namespace quorvel
