/*
 * Builds a one-field options dialog and a plain calendar. The first copies a string from the
 * caller's settings into a line edit and, when accepted, writes it back through the same
 * reference; the second hands nothing back.
 */
#include "windows/record/record_dialogs.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>

#include "database/settings.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

TDatabaseOptionsForm::TDatabaseOptionsForm(QWidget* owner, TDatIniRecord& settings)
    : Dialog(owner, "Database Options", HelpContext::kDatabaseOptions),
      settings_(settings),
      description_(Named("DatabaseDescriptionField", new QLineEdit(ToQt(settings.database_description)))) {
  // The text is already in the editor, so a description longer than the limit is cut here.
  description_->setMaxLength(kMaxDescriptionLength);
  description_->setMinimumWidth(280);

  auto* row = new QHBoxLayout;
  row->addWidget(MakeLabelFor("Database Description", description_));
  row->addWidget(description_);
  content()->addLayout(row);
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  FixSize();
  description_->selectAll();
  description_->setFocus();
}

// Stores before the base class closes the dialog, so a caller that sees Accepted can read the new
// description at once.
void TDatabaseOptionsForm::accept() {
  // The displayed text has blanks for pasted line breaks, which a settings file cannot hold.
  settings_.database_description = FromQt(description_->displayText());
  Dialog::accept();
}

TCalendarForm::TCalendarForm(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Quorvel Calendar");
  auto* calendar = new QCalendarWidget;
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(calendar);
  calendar->setFocus();
}

}  // namespace quorvel
