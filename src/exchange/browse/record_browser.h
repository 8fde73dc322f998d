#pragma once

#include <QAbstractScrollArea>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "database/browse/browser_row_model.h"

namespace quorvel {

/// A list of records, one a row, that holds and draws only the page in view. The thumb follows the current row.
///
/// A filtered fill may serve events, and so does the box of a failure. The browser is busy meanwhile: it goes on
/// showing the page that it had, and every operation on it does nothing. WhenIdle is for what must not be lost.
class TRecordBrowser : public QAbstractScrollArea {
  Q_OBJECT

 public:
  enum class FilterWork { kStarted, kContinuing, kEnded };

  /// Takes a model, or none, while it is not busy. The first GoToKey or Refresh fills the page.
  void SetModel(std::unique_ptr<TBrowserRowModel> model);

  /// Whether it has a model and is not busy.
  bool IsReady() const { return model_ && !busy_; }

  /// Runs the step now or else cuts the running fill short, and runs it afterwards. The step must refresh the page, or
  /// close the window.
  void WhenIdle(std::function<void()> step);

  /// Which records belong to the view, from the next fill on. An empty filter accepts them all.
  void SetFilter(std::function<bool(RecordRef)> filter);

  void GoToKey(int key_nr, const RowPlace& place);
  void Refresh();
  void MoveByOne(ScanDirection direction);

  /// The page as it is shown.
  const std::deque<TBrowserRow>& rows() const { return rows_; }
  int cur_row() const { return cur_row_; }

  /// Its reference is 0 on an empty page.
  RowPlace CurrentPlace() const { return rows_.empty() ? RowPlace() : rows_[cur_row_].place; }

  /// In the viewport; rows count from 0.
  QRect RowRect(int row) const;

 signals:
  void RowDoubleClicked();

  /// For every row that is filtered, and at the end of that fill. The receiver may serve events.
  void ShowFilterWorking(FilterWork work);

 protected:
  using Operation = std::function<bool(TBrowserRowModel&)>;

  TRecordBrowser();

  /// Runs an operation and shows its page. Perform tells the user of a failure; Attempt only returns false.
  void Perform(const Operation& operation);
  bool Attempt(const Operation& operation);

  /// The row's background has been filled, and the pen has the colour of its text.
  virtual void DrawRow(QPainter& painter, const QRect& rect, const TBrowserRow& row) const = 0;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int RowHeight() const;
  int RowsThatFit() const;
  bool SelectRow(int row);
  void Scroll(ScanDirection direction, int count);
  void FollowScrollBar(int action);
  void ShowPage();
  void CatchUp();

  std::unique_ptr<TBrowserRowModel> model_;
  std::deque<TBrowserRow> rows_;
  int cur_row_ = 0;
  bool busy_ = false;
  bool filter_working_ = false;
  std::vector<std::function<void()>> waiting_steps_;
  int wheel_angle_ = 0;  ///< What has been turned, but is too little for a row.
};

}  // namespace quorvel
