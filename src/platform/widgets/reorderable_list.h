#pragma once

#include <QListWidget>

namespace quorvel {

/// A list whose selected row can be moved, by a command or by dragging it. The row stays selected and keeps its data,
/// the rows that it passes close up, and currentRowChanged reports its new place.
class ReorderableList : public QListWidget {
 public:
  explicit ReorderableList(QWidget* parent = nullptr);

  /// The selected row; -1 when there is none.
  int SelectedRow() const;

  /// They do nothing at the end of the list, or when no row is selected.
  void MoveUp() { MoveSelectedTo(SelectedRow() - 1); }
  void MoveDown() { MoveSelectedTo(SelectedRow() + 1); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void MoveSelectedTo(int row);
  int RowNearest(int y) const;

  bool dragging_ = false;
};

}  // namespace quorvel
