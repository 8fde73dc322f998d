/*
 * Shows one page of rows from a row model and turns keys, mouse and scroll bar into operations on
 * it. These go through Attempt, which marks the browser busy, runs the operation and copies the
 * resulting page for painting; Perform adds a message on failure. A filtered fill may serve
 * events, so work that arrives meanwhile waits in waiting_steps_. CatchUp, queued after each
 * operation, runs those steps and adapts the page to the window's size.
 */
#include "exchange/browse/record_browser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "shared/messages.h"

namespace quorvel {

using enum ScanDirection;

TRecordBrowser::TRecordBrowser() {
  // Bars that came and went with the contents would change the size of the page.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QScrollBar* const bar = verticalScrollBar();
  // The bar measures a place on the model's thumb scale, not a number of rows.
  bar->setRange(0, TBrowserRowModel::kThumbScale);
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  connect(bar, &QScrollBar::actionTriggered, this, &TRecordBrowser::FollowScrollBar);
  // ShowPage leaves the slider alone while it is held, so its release has to bring it into line.
  connect(bar, &QScrollBar::sliderReleased, this, &TRecordBrowser::CatchUp, Qt::QueuedConnection);
}

// Fills nothing: the rows last shown stay on the screen until an operation succeeds in showing
// others.
void TRecordBrowser::SetModel(std::unique_ptr<TBrowserRowModel> model) {
  model_ = std::move(model);
  if (model_) model_->SetRowsInView(RowsThatFit());
}

// A step that waits also ends a filtered fill early, because the filter gives up as soon as it
// sees one.
void TRecordBrowser::WhenIdle(std::function<void()> step) {
  if (busy_) {
    waiting_steps_.push_back(std::move(step));
  } else {
    step();
  }
}

void TRecordBrowser::SetFilter(std::function<bool(RecordRef)> filter) {
  if (!IsReady()) return;
  if (!filter) return model_->SetFilter({});
  model_->SetFilter([this, filter = std::move(filter)](RecordRef ref) {
    // The flag is false at a fill's first record, which reports kStarted, and true from then on.
    // Attempt resets it and reports kEnded.
    emit ShowFilterWorking(std::exchange(filter_working_, true) ? FilterWork::kContinuing : FilterWork::kStarted);
    // Checked after the signal, as the events served there may have queued a step.
    if (!waiting_steps_.empty()) return FilterVerdict::kGiveUp;
    return filter(ref) ? FilterVerdict::kAccept : FilterVerdict::kReject;
  });
}

void TRecordBrowser::GoToKey(int key_nr, const RowPlace& place) {
  Perform([&](TBrowserRowModel& model) { return model.GoToKey(key_nr, place); });
}

void TRecordBrowser::Refresh() { Perform(&TBrowserRowModel::Refresh); }

void TRecordBrowser::MoveByOne(ScanDirection direction) {
  // On a page of ten rows, going forward from row 4 selects row 5; from row 9 there is no row 10,
  // so the page scrolls by one.
  if (SelectRow(cur_row_ + static_cast<int>(direction))) return;
  Perform([&](TBrowserRowModel& model) { return model.Scroll(direction, 1, CurRowMode::kFirstNewRow); });
}

QRect TRecordBrowser::RowRect(int row) const { return {0, row * RowHeight(), viewport()->width(), RowHeight()}; }

void TRecordBrowser::Perform(const Operation& operation) {
  if (!IsReady() || Attempt(operation)) return;
  {
    // The message box runs its own event loop, in which a timer or a command could otherwise start
    // another operation.
    const QScopedValueRollback busy(busy_, true);
    ShowMessageBox("Error", model_->failure_text());
  }
  // The call that Attempt queued may have arrived while the box was open, found the browser busy
  // and done nothing.
  QMetaObject::invokeMethod(this, &TRecordBrowser::CatchUp, Qt::QueuedConnection);
}

bool TRecordBrowser::Attempt(const Operation& operation) {
  if (!IsReady()) return false;
  const QScopedValueRollback busy(busy_, true);
  const bool succeeded = operation(*model_);
  if (std::exchange(filter_working_, false)) emit ShowFilterWorking(FilterWork::kEnded);
  // Waiting steps are about to change the view, so a page from a fill that was cut short is not
  // shown.
  if (waiting_steps_.empty()) ShowPage();
  // Not from here: the caller may be in the middle of a command.
  QMetaObject::invokeMethod(this, &TRecordBrowser::CatchUp, Qt::QueuedConnection);
  return succeeded;
}

// Draws from the copied rows and not from the model, so a repaint served in the middle of a fill
// shows the former page.
void TRecordBrowser::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  for (int row = 0; row < std::ssize(rows_); ++row) {
    const bool current = row == cur_row_;
    if (current) painter.fillRect(RowRect(row), palette().highlight());
    painter.setPen(palette().color(current ? QPalette::HighlightedText : QPalette::Text));
    DrawRow(painter, RowRect(row), rows_[row]);
  }
}

void TRecordBrowser::resizeEvent(QResizeEvent* /*event*/) {
  // A fill that serves events has no place inside the laying out of a window.
  QMetaObject::invokeMethod(this, &TRecordBrowser::CatchUp, Qt::QueuedConnection);
}

void TRecordBrowser::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      return MoveByOne(kBackward);
    case Qt::Key_Down:
      return MoveByOne(kForward);
    case Qt::Key_PageUp:
      return Scroll(kBackward, RowsThatFit());
    case Qt::Key_PageDown:
      return Scroll(kForward, RowsThatFit());
    case Qt::Key_Home:
      return Perform(&TBrowserRowModel::GoFirst);
    case Qt::Key_End:
      return Perform(&TBrowserRowModel::GoLast);
    default:
      return QAbstractScrollArea::keyPressEvent(event);  // Left and Right.
  }
}

void TRecordBrowser::mousePressEvent(QMouseEvent* event) { SelectRow(event->position().toPoint().y() / RowHeight()); }

void TRecordBrowser::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first press has already selected the row under the mouse, if there is one. A double click
  // below the last row therefore chooses nothing.
  const bool on_current_row = RowRect(cur_row_).contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton && on_current_row) emit RowDoubleClicked();
}

void TRecordBrowser::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  if (std::abs(angle.x()) > std::abs(angle.y())) return QAbstractScrollArea::wheelEvent(event);

  // A wheel step is 120, so with three lines a step a row takes 40. A turn of 100 scrolls two rows
  // and keeps 20 for the next event, which lets fine movements add up.
  const int angle_of_a_row = std::max(QWheelEvent::DefaultDeltasPerStep / std::max(qApp->wheelScrollLines(), 1), 1);
  wheel_angle_ += angle.y();
  const int count = wheel_angle_ / angle_of_a_row;
  wheel_angle_ %= angle_of_a_row;
  if (count != 0) Scroll(count > 0 ? kBackward : kForward, std::abs(count));
}

int TRecordBrowser::RowHeight() const { return fontMetrics().height() + 4; }

// At least one, so that a very low window still has a page.
int TRecordBrowser::RowsThatFit() const { return std::max(viewport()->height() / RowHeight(), 1); }

/// False when the page has no such row.
bool TRecordBrowser::SelectRow(int row) {
  if (row < 0 || row >= std::ssize(rows_)) return false;
  Perform([&](TBrowserRowModel& model) {
    model.SetCurRow(row);
    return model.UpdateThumb();
  });
  // True even when the operation failed, since the row was there; MoveByOne must not scroll as
  // well.
  return true;
}

void TRecordBrowser::Scroll(ScanDirection direction, int count) {
  Perform([&](TBrowserRowModel& model) { return model.Scroll(direction, count, CurRowMode::kKeepOrEnd); });
}

void TRecordBrowser::FollowScrollBar(int action) {
  QScrollBar& bar = *verticalScrollBar();
  // When the bar reports an action, the slider position is already the new one, while value() is
  // still the old.
  const int position = bar.sliderPosition();
  switch (action) {
    case QScrollBar::SliderSingleStepAdd:
    case QScrollBar::SliderSingleStepSub:
      // Arrows and page clicks go by rows, because a step on the thumb scale need not match a row.
      // Other actions, such as dragging, go to the slider's position.
      return MoveByOne(action == QScrollBar::SliderSingleStepAdd ? kForward : kBackward);
    case QScrollBar::SliderPageStepAdd:
    case QScrollBar::SliderPageStepSub:
      return Scroll(action == QScrollBar::SliderPageStepAdd ? kForward : kBackward, RowsThatFit());
    default:
      return Perform([&](TBrowserRowModel& model) { return model.GoToThumb(position); });
  }
}

void TRecordBrowser::ShowPage() {
  rows_ = model_->page().rows();
  cur_row_ = model_->page().cur_row();
  viewport()->update();
  if (!verticalScrollBar()->isSliderDown()) verticalScrollBar()->setValue(model_->thumb());
}

/// Does what had to wait for the end of an operation.
void TRecordBrowser::CatchUp() {
  // Nothing is lost by leaving: the operation or message that keeps the browser busy queues
  // another call.
  if (busy_) return;
  // The list is emptied before the steps run, so a step that queues a new one does not disturb the
  // loop.
  for (const auto& step : std::exchange(waiting_steps_, {})) step();
  if (!IsReady()) return;
  // A resize takes effect here: the page is filled anew only if the number of rows that fit has
  // changed.
  if (model_->page().rows_in_view() == RowsThatFit()) return ShowPage();
  Perform([&](TBrowserRowModel& model) { return model.Resize(RowsThatFit()); });
}

}  // namespace quorvel
