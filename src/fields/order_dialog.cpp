#include "fields/order_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "database/database_file.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/reorderable_list.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr int kFieldNumberRole = Qt::UserRole;

QString CaptionOf(FieldOrder order) { return order == FieldOrder::kTabOrder ? "Tab Order" : "Column Order"; }

}  // namespace

TTabForm::TTabForm(QWidget* owner, TDatabaseFile& database, FieldOrder order)
    : Dialog(owner, CaptionOf(order), order == FieldOrder::kTabOrder ? HelpContext::kTabOrder : HelpContext::kBrowse,
             Buttons::kBeside),
      layout_(database.layout()),
      order_(order),
      list_(Named("FieldListBox", new ReorderableList)) {
  const QString prompt = "Arrange the fields according to " + CaptionOf(order).toLower();
  content()->addWidget(Named("Label1", MakeLabelFor(prompt, list_)));
  content()->addWidget(list_);

  AddOkButton("OKButton");
  AddCancelButton("CancelButton");
  AddHelpButton("HelpButton");
  buttons()->addSpacing(24);
  connect(AddButton("UpButton", "Up", "up"), &QPushButton::clicked, this, [this] {
    if (CheckSelection("up")) list_->MoveUp();
  });
  connect(AddButton("DownButton", "Down", "down"), &QPushButton::clicked, this, [this] {
    if (list_->count() > 0 && CheckSelection("down")) list_->MoveDown();
  });

  FillList();
  list_->setFocus();
}

void TTabForm::accept() {
  std::vector<int> numbers(list_->count());
  for (int row = 0; row < list_->count(); ++row) numbers[row] = list_->item(row)->data(kFieldNumberRole).toInt();
  WriteFieldOrder(layout_, order_, numbers);
  Dialog::accept();
}

void TTabForm::FillList() {
  for (const int number : ReadFieldOrder(layout_, order_)) {
    auto* item = new QListWidgetItem(StoredToQt(layout_.field(number).field_name), list_);
    item->setData(kFieldNumberRole, number);
  }
  list_->setCurrentRow(0);
}

bool TTabForm::CheckSelection(const std::string& direction) const {
  if (list_->SelectedRow() >= 0) return true;
  ShowMessageBox("Error", "You must select a field before moving it " + direction + " in the list.");
  return false;
}

}  // namespace quorvel
