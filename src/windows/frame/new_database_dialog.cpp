#include "windows/frame/new_database_dialog.h"

#include <QComboBox>
#include <QFormLayout>

#include "database/settings.h"
#include "database/templates/templates.h"
#include "database/upkeep/database_names.h"
#include "platform/widgets/path_edit.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

TNewDatabaseForm::TNewDatabaseForm(QWidget* owner, HasWindow has_window)
    : Dialog(owner, "New Database", HelpContext::kNewDatabase),
      has_window_(std::move(has_window)),
      name_(Named("DatabaseNameField", new PathEdit)),
      description_(Named("DatabaseDescriptionField", new QLineEdit)),
      templates_(Named("TemplateComboBox", new QComboBox)) {
  name_->SetPath(DataFolder);
  description_->setMaxLength(kMaxDescriptionLength);
  templates_->addItem("Custom");
  for (const std::string_view each : TemplateNames()) templates_->addItem(ToQt(each));

  auto* form = new QFormLayout;
  form->addRow("Database &Name", name_);
  form->addRow("Database &Description", description_);
  form->addRow("Database &Template", templates_);
  content()->addLayout(form);
  AddOkButton("OKButton");
  AddCancelButton("CancelButton");
  AddHelpButton("HelpButton");
  FixSize();
}

void TNewDatabaseForm::setVisible(bool visible) {
  Dialog::setVisible(visible);
  // Showing selects the folder, and the first key would replace it.
  name_->end(false);
}

std::string TNewDatabaseForm::name() const { return name_->path(); }

std::string TNewDatabaseForm::description() const { return FromQt(description_->displayText()); }

std::optional<std::size_t> TNewDatabaseForm::template_index() const {
  if (templates_->currentIndex() == 0) return std::nullopt;
  return templates_->currentIndex() - 1;
}

void TNewDatabaseForm::accept() {
  name_->setFocus();
  const std::optional<std::string> data_file = NewDatabaseName(name());
  if (!data_file) return;
  name_->SetPath(*data_file);
  if (MakeRoomForDatabase(*data_file, has_window_)) Dialog::accept();
}

}  // namespace quorvel
