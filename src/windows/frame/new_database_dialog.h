#pragma once

#include <optional>
#include <string>

#include "database/upkeep/whole_database.h"
#include "platform/widgets/dialog.h"

class QComboBox;
class QLineEdit;

namespace quorvel {

class PathEdit;

/// Asks for a new database's name, description and template. OK erases an old database of that name, after asking.
class TNewDatabaseForm : public Dialog {
  Q_OBJECT

 public:
  TNewDatabaseForm(QWidget* owner, HasWindow has_window);

  /// After OK, the full path of the data file.
  std::string name() const;
  std::string description() const;
  /// An index of TemplateNames; none for a custom layout.
  std::optional<std::size_t> template_index() const;

  void setVisible(bool visible) override;
  void accept() override;

 private:
  HasWindow has_window_;
  PathEdit* name_;
  QLineEdit* description_;
  QComboBox* templates_;
};

}  // namespace quorvel
