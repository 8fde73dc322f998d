/*
 * Shows the database's fields in a list and, on OK, stores the chosen one as the sort key.
 */
#include "fields/sort_dialog.h"

#include <QListWidget>

#include "database/database_file.h"

namespace quorvel {

TSortForm::TSortForm(QWidget* owner, TDatabaseFile& database)
    : TSelectFieldForm(owner, FieldNames(database.layout().fields()), "Sort",
                       "Select the field to sort by:", HelpContext::kSort),
      database_(database) {
  list().setObjectName("SortFieldListBox");
  // Sort keys count from 1 and rows from 0: key 3 selects row 2.
  list().setCurrentRow(database.sort_key() - 1);
}

void TSortForm::accept() {
  // Without a selection currentRow() is -1, and the key stays unchanged.
  if (list().currentRow() >= 0) database_.SetSortKey(list().currentRow() + 1);
  TSelectFieldForm::accept();
}

bool ShowSortDialog(QWidget* owner, TDatabaseFile& database) {
  return TSortForm(owner, database).exec() == QDialog::Accepted;
}

}  // namespace quorvel
