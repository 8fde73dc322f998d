#pragma once

#include <QMenuBar>

namespace quorvel {

class ChildMenus;
class TParentForm;
class Workspace;

/// The main window's menu bar: File, the menus of the active child, Options, Window and Help.
class MainMenu : public QMenuBar {
 public:
  explicit MainMenu(TParentForm& main_window);

  /// Brings the numbered items of the File menu up to date with the history.
  void BuildHistoryMenu();

 private:
  QMenu* AddTopMenu(const char* name, const QString& caption, const QString& hint);
  void AddFileMenu();
  void AddUtilitiesMenu();
  QMenu* AddOptionsMenu();
  void AddWindowMenu();
  void AddHelpMenu();
  void UpdateMenuItems();
  void ListWindows();

  TParentForm& main_window_;
  Workspace& workspace_;
  QMenu* file_menu_ = nullptr;
  QMenu* window_menu_ = nullptr;
  QAction* close_ = nullptr;
  QAction* close_all_ = nullptr;
  QAction* exit_separator_ = nullptr;
  QList<QAction*> history_items_;
  QList<QAction*> window_items_;
  ChildMenus* child_menus_ = nullptr;
};

}  // namespace quorvel
