#include "windows/mdi_child.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

#include "platform/widgets/dialog.h"

namespace quorvel {

bool MdiChild::Close() { return parentWidget() != nullptr ? parentWidget()->close() : close(); }

QMenu* MdiChild::AddMenu(const char* name, const QString& caption) {
  menus_.append(Named(name, new QMenu(caption, this)));
  return menus_.back();
}

void MdiChild::SetCloseCommandEnabled(bool enabled) {
  close_command_enabled_ = enabled;
  emit CloseCommandChanged();
}

void MdiChild::closeEvent(QCloseEvent* event) {
  // Under a modal window some command is still running, and it may be working on this window's database.
  event->setAccepted(QApplication::activeModalWidget() == nullptr && MayClose());
  if (event->isAccepted()) emit Closed();
}

}  // namespace quorvel
