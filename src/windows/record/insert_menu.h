#pragma once

#include <QMenu>

#include "database/field_record.h"

class QLineEdit;

namespace quorvel {

/// Insert Date and Insert Time: the popup menu of string, date and time editors while they accept input.
class InsertMenu : public QMenu {
 public:
  explicit InsertMenu(QWidget* owner);

  static bool Serves(FieldType type);
  void AttachTo(QLineEdit& editor, FieldType type);

 private:
  void Insert(std::int32_t value, const std::string& as_text);

  QAction* insert_date_;
  QAction* insert_time_;
  QLineEdit* editor_ = nullptr;  ///< The one that the menu is open on.
};

}  // namespace quorvel
