#pragma once

#include <string>

#include "windows/mdi_child.h"

namespace quorvel {

class DatabaseButtons;

/// The first child of the main window: a button for every database of the data folder. Closing it minimizes it.
class TQuorvelDatabasesForm : public MdiChild {
  Q_OBJECT

 public:
  explicit TQuorvelDatabasesForm(MainCommands& main_window);

  void RefreshButtonClick();

 protected:
  bool MayClose() override;

 private:
  QWidget* MakeTopBar();
  QWidget* MakeSideBar();
  QMenu* MakePopupMenu();

  DatabaseButtons* buttons_;
  /// The data file that the popup menu's commands act on.
  std::string popup_database_;
};

}  // namespace quorvel
