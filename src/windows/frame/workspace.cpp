#include "windows/frame/workspace.h"

#include <QFocusEvent>
#include <QMdiSubWindow>

#include "database/upkeep/database_names.h"
#include "windows/mdi_child.h"

namespace quorvel {
namespace {

/// The frame of a child, which leaves the focus on the control that the user left it on.
class ChildFrame : public QMdiSubWindow {
 public:
  explicit ChildFrame(MdiChild* child) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(child);
    setWindowIcon(child->windowIcon());
    // Whatever the child's bars would like, it must be able to shrink into a tile.
    setMinimumSize(200, 120);
  }

 protected:
  // Qt hides a window for a moment to maximize or restore it, which would move its focus on by one control each time.
  bool focusNextPrevChild(bool next) override { return ShowsChild() && QMdiSubWindow::focusNextPrevChild(next); }

  void changeEvent(QEvent* event) override {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) PassFocusOn();
  }

  void focusInEvent(QFocusEvent* event) override {
    QMdiSubWindow::focusInEvent(event);
    // Tab passes through the frame on its way round from the last control to the first.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) PassFocusOn();
  }

 private:
  bool ShowsChild() const { return widget() != nullptr && widget()->isVisible(); }

  // The frame holds the focus while it is minimized, and does not always give it back.
  void PassFocusOn() {
    if (hasFocus() && ShowsChild() && widget()->focusWidget() != nullptr) widget()->focusWidget()->setFocus();
  }
};

QSize RestoredSize(const QWidget& main_window) { return {main_window.width() * 9 / 10, main_window.height() * 3 / 4}; }

QMdiSubWindow& FrameOf(const MdiChild& child) { return *static_cast<QMdiSubWindow*>(child.parentWidget()); }

}  // namespace

Workspace::Workspace(QWidget* parent) : QMdiArea(parent) {
  setBackground(palette().dark());
  // Closing a window uncovers the one that was in use before it.
  setActivationOrder(ActivationHistoryOrder);
  connect(this, &QMdiArea::subWindowActivated, this, &Workspace::Changed);
  connect(this, &Workspace::Changed, this, &Workspace::SetFocusPolicies);
}

void Workspace::Add(MdiChild* child) {
  auto* frame = new ChildFrame(child);
  windows_.append(child);
  connect(child, &MdiChild::CloseCommandChanged, this, &Workspace::Changed);
  connect(child, &MdiChild::Closed, this, [this, child] {
    windows_.removeOne(child);
    emit Changed();
  });

  // Before it is added, which may maximize it already.
  frame->resize(RestoredSize(*window()));
  addSubWindow(frame);
  frame->showMaximized();
  setActiveSubWindow(frame);
  emit Changed();
}

MdiChild* Workspace::ActiveWindow() const {
  const QMdiSubWindow* const frame = currentSubWindow();
  const auto found = std::ranges::find(windows_, frame != nullptr ? frame->widget() : nullptr);
  return found != windows_.end() ? *found : nullptr;
}

MdiChild* Workspace::WindowOf(std::string_view database_name) const {
  for (MdiChild* const child : windows_) {
    if (IsSameDatabase(child->DatabaseName(), database_name)) return child;
  }
  return nullptr;
}

void Workspace::BringToFront(const MdiChild& child) {
  QMdiSubWindow& frame = FrameOf(child);
  if (frame.isMinimized()) frame.showMaximized();
  setActiveSubWindow(&frame);
}

void Workspace::Cascade() {
  cascadeSubWindows();
  // Qt leaves each window at the size that its layout suggests, which shows little of a form.
  for (const MdiChild* const child : windows_) {
    if (!FrameOf(*child).isMinimized()) FrameOf(*child).resize(RestoredSize(*window()));
  }
}

void Workspace::Tile() { tileSubWindows(); }

void Workspace::ArrangeIcons() {
  QPoint corner(0, viewport()->height());
  for (const MdiChild* const child : windows_) {
    QMdiSubWindow& icon = FrameOf(*child);
    if (!icon.isMinimized()) continue;
    if (corner.x() > 0 && corner.x() + icon.width() > viewport()->width()) corner = {0, corner.y() - icon.height()};
    icon.move(corner.x(), corner.y() - icon.height());
    corner.rx() += icon.width();
  }
}

void Workspace::MinimizeAll() {
  for (const MdiChild* const child : NewestFirst()) FrameOf(*child).showMinimized();
  ArrangeIcons();
}

QWidget* Workspace::Control() const {
  MdiChild* const child = ActiveWindow();
  return child != nullptr ? child->FirstControl() : nullptr;
}

// A click on a bar button falls to the frame, if that takes the focus on a click. This is what activates a window. In
// the active one it would cost the editor its selection, just before Cut or Copy needs it.
void Workspace::SetFocusPolicies() {
  for (const MdiChild* const child : windows_) {
    FrameOf(*child).setFocusPolicy(child == ActiveWindow() ? Qt::TabFocus : Qt::StrongFocus);
  }
}

}  // namespace quorvel
