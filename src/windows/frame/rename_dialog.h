#pragma once

#include <string>

#include "database/upkeep/whole_database.h"
#include "platform/widgets/dialog.h"

class QPlainTextEdit;

namespace quorvel {

class PathEdit;

/// Renames a database on OK, and then stays to show what became of each file.
class TRenameForm : public Dialog {
  Q_OBJECT

 public:
  TRenameForm(QWidget* owner, HasWindow has_window);

  void accept() override;

 private:
  QLayout* MakeNameFields();
  void BrowseForOldName();
  void ShowReport(const RenameReport& report);

  HasWindow has_window_;
  PathEdit* from_;
  std::string browsed_;  ///< Spelled as on disk, where the box shows it in lower case.
  PathEdit* to_;
  QPlainTextEdit* log_;
  QLabel* problem_;
  QList<QPushButton*> input_buttons_;
  QPushButton* close_;
};

}  // namespace quorvel
