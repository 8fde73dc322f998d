#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel {

class MdiChild;

/// Keeps the menus of one child in the main window's menu bar, and lets their shortcuts win over that child's editors.
class ChildMenus : public QObject {
 public:
  /// The menus go in front of `next`, an item of the bar.
  ChildMenus(QMenuBar& bar, QAction& next);

  /// Null leaves the bar with its own menus alone.
  void Merge(MdiChild* child);

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  QMenuBar& bar_;
  QAction& next_;
  QPointer<MdiChild> child_;
};

}  // namespace quorvel
