#pragma once

#include "database/field_order.h"
#include "platform/widgets/dialog.h"

namespace quorvel {

class ReorderableList;
class TDatabaseFile;

/// Tab Order and Column Order. OK writes the order into the layout and reloads the field array.
class TTabForm : public Dialog {
 public:
  /// When the stored order is damaged this asks whether to reset it.
  TTabForm(QWidget* owner, TDatabaseFile& database, FieldOrder order);

  void accept() override;

 private:
  void FillList();
  bool CheckSelection(const std::string& direction) const;

  TLayoutDatabase& layout_;
  FieldOrder order_;
  ReorderableList* list_;
};

}  // namespace quorvel
