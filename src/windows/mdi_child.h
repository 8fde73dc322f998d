#pragma once

#include <QList>
#include <QWidget>

#include <string>

#include "windows/main_commands.h"

class QMenu;

namespace quorvel {

/// A window inside the main window, which shows it maximized under its window title.
///
/// While it is the active one, its menus stand between File and Options, and their enabled shortcuts win over the
/// focused editor's own use of those keys. Once closed, it is destroyed when control returns to the event loop.
class MdiChild : public QWidget {
  Q_OBJECT

 public:
  const QList<QMenu*>& menus() const { return menus_; }

  /// The data file of the database that this window shows, or is about to create; empty when there is none.
  virtual std::string DatabaseName() const { return {}; }

  /// Closes the window, frame and all, if MayClose agrees. Use this, not close().
  bool Close();

  /// The control that takes the keyboard when none that had it can take it back.
  virtual QWidget* FirstControl() { return this; }

  /// Whether File, Close Database is offered while this window is the active one.
  bool close_command_enabled() const { return close_command_enabled_; }

 signals:
  void CloseCommandChanged();
  /// MayClose has agreed, and the window is going.
  void Closed();

 protected:
  explicit MdiChild(MainCommands& main_window) : main_window_(main_window) {}

  MainCommands& main_window() const { return main_window_; }

  /// Call it in the constructor. Menus stand in the order in which they are added.
  QMenu* AddMenu(const char* name, const QString& caption);
  void SetCloseCommandEnabled(bool enabled);

  /// Asked at every attempt to close the window, except while a dialog or a progress window is up: then it stays.
  virtual bool MayClose() = 0;

  void closeEvent(QCloseEvent* event) final;

 private:
  MainCommands& main_window_;
  QList<QMenu*> menus_;
  bool close_command_enabled_ = true;
};

}  // namespace quorvel
