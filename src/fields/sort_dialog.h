#pragma once

#include "fields/select_field_dialog.h"

namespace quorvel {

class TDatabaseFile;

/// Lists a database's fields, with the sort field selected. OK makes the selected one the sort field.
class TSortForm : public TSelectFieldForm {
 public:
  TSortForm(QWidget* owner, TDatabaseFile& database);

  void accept() override;

 private:
  TDatabaseFile& database_;
};

/// True after OK. The current record stays current.
bool ShowSortDialog(QWidget* owner, TDatabaseFile& database);

}  // namespace quorvel
