#include "fields/select_field_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "platform/widgets/qt_text.h"

namespace quorvel {

TSelectFieldForm::TSelectFieldForm(QWidget* owner, const QStringList& names, const QString& caption,
                                   const QString& prompt, HelpContext help_context)
    : Dialog(owner, caption, help_context, Buttons::kBeside), list_(Named("DeleteFieldListBox", new QListWidget)) {
  list_->addItems(names);
  list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  content()->addWidget(Named("Label1", MakeLabelFor(prompt, list_)));
  content()->addWidget(list_);
  AddOkButton("OKButton");
  AddCancelButton("CancelButton");
  AddHelpButton("HelpButton");
  list_->setFocus();
}

std::optional<int> TSelectFieldForm::Choose() {
  if (exec() != Accepted || list_->currentRow() < 0) return std::nullopt;
  return list_->currentRow();
}

QStringList FieldNames(std::span<const TFieldRecord> fields) {
  QStringList names;
  for (const TFieldRecord& field : fields) names.append(StoredToQt(field.field_name));
  return names;
}

}  // namespace quorvel
