#include "windows/frame/workspace.h"

#include <QMdiSubWindow>

#include "database/upkeep/database_names.h"
#include "windows/mdi_child.h"

namespace quorvel {
namespace {

QMdiSubWindow& FrameOf(const MdiChild& child) { return *static_cast<QMdiSubWindow*>(child.parentWidget()); }

}  // namespace

Workspace::Workspace(QWidget* parent) : QMdiArea(parent) {
  setBackground(palette().dark());
  // Closing a window uncovers the one that was in use before it.
  setActivationOrder(ActivationHistoryOrder);
  connect(this, &QMdiArea::subWindowActivated, this, &Workspace::Changed);
}

void Workspace::Add(MdiChild* child) {
  windows_.append(child);
  connect(child, &MdiChild::CloseCommandChanged, this, &Workspace::Changed);
  connect(child, &MdiChild::Closed, this, [this, child] {
    windows_.removeOne(child);
    emit Changed();
  });

  QMdiSubWindow* const frame = addSubWindow(child);
  frame->setWindowIcon(child->windowIcon());
  // Whatever the child's bars would like, it must be able to shrink into a tile.
  frame->setMinimumSize(200, 120);
  frame->resize(size() * 0.8);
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
    if (!FrameOf(*child).isMinimized()) FrameOf(*child).resize(size() * 0.8);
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
  for (auto child = windows_.crbegin(); child != windows_.crend(); ++child) FrameOf(**child).showMinimized();
  ArrangeIcons();
}

}  // namespace quorvel
