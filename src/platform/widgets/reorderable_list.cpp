#include "platform/widgets/reorderable_list.h"

#include <QMouseEvent>

#include <algorithm>

namespace quorvel {

ReorderableList::ReorderableList(QWidget* parent) : QListWidget(parent) {
  // Also gives an empty row the height of the others.
  setUniformItemSizes(true);
}

int ReorderableList::SelectedRow() const { return selectedItems().isEmpty() ? -1 : row(selectedItems().first()); }

void ReorderableList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  dragging_ = event->button() == Qt::LeftButton && itemAt(event->pos()) != nullptr;
}

void ReorderableList::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && event->buttons().testFlag(Qt::LeftButton)) {
    MoveSelectedTo(RowNearest(event->pos().y()));
  } else {
    QListWidget::mouseMoveEvent(event);
  }
}

void ReorderableList::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QListWidget::mouseReleaseEvent(event);
}

void ReorderableList::MoveSelectedTo(int row) {
  const int from = SelectedRow();
  if (from < 0 || row == from || row < 0 || row >= count()) return;
  QListWidgetItem* const moved = takeItem(from);
  setCurrentRow(-1);
  insertItem(row, moved);
  setCurrentRow(row);
}

// Beyond the edge of the view it is a row that is out of sight, so that dragging there scrolls.
int ReorderableList::RowNearest(int y) const {
  const QRect first = visualItemRect(item(0));
  return std::clamp((y - first.top()) / first.height(), 0, count() - 1);
}

}  // namespace quorvel
