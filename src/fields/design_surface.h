#pragma once

#include <QPointer>
#include <QWidget>

class QMenu;

namespace quorvel {

class FieldForm;

/// Editors can always be resized, and everything can be moved.
struct DesignOptions {
  bool resize_captions = false;
  bool resize_check_boxes = false;
};

/// A clear sheet over a form. While it exists the mouse no longer reaches the controls: it drags them, and resizes them
/// at their right and bottom edges. Only the controls change; their owner reads their geometry when it needs it.
class DesignSurface : public QWidget {
 public:
  /// The form owns the surface. Deleting the surface ends the designing.
  DesignSurface(FieldForm& form, DesignOptions options);

  /// The popup menu of every control; it is empty at first.
  QMenu& popup() const { return *popup_; }

  /// The field whose control the popup menu was last opened on.
  int popup_field() const { return popup_field_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* viewport, QEvent* event) override;

 private:
  QPoint OnPage(QPoint point) const;
  bool CanResize(const QWidget& control) const;
  Qt::Orientations EdgesAt(QPoint on_page) const;
  void DragTo(QPoint on_page);
  void ResizeTo(QPoint on_page);

  FieldForm& form_;
  DesignOptions options_;
  QMenu* popup_;
  int popup_field_ = 0;

  QPointer<QWidget> held_;     ///< The control under the pressed button.
  Qt::Orientations resizing_;  ///< None while it is dragged.
  QPoint grab_;                ///< Where it was pressed, relative to itself.
};

/// The spinner "Move All Fields", which moves every control of the form by a pixel a step.
QWidget* MakeMoveAllSpinner(FieldForm& form);

}  // namespace quorvel
