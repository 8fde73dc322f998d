/*
 * Builds the dialog for exporting records and turns its controls into an ExportRequest.
 * RunExportDialog opens it with a proposed file name; OK goes through accept(), which may keep the
 * dialog open. Once it closes with Accepted, request() reads the controls, which live as long as
 * the dialog object, and ExportRecords gets the result.
 */
#include "exchange/transfer/export_dialog.h"

#include <QCheckBox>
#include <QFormLayout>

#include "database/settings.h"
#include "platform/widgets/path_edit.h"
#include "platform/widgets/radio_group.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {

TExportForm::TExportForm(QWidget* owner, std::string_view file_name)
    : Dialog(owner, "Export Records", HelpContext::kExport),
      file_name_(Named("ExportFilenameField", new PathEdit(file_name))),
      eliminate_text_delimiter_(Named("EliminateTextDelimiterCheckBox", new QCheckBox("Eliminate Text Delimiter"))),
      delimit_numbers_(Named("NumericDelimiterCheckBox", new QCheckBox("Add Text Delimiter On Numeric Fields"))),
      range_(Named("RangeGroup", new RadioGroup("Range", {"Current Record", "Tagged Records", "All Records"}))) {
  auto* form = new QFormLayout;
  content()->addLayout(form);
  form->addRow("Export Filename", file_name_);
  // Filled in here and not in the initializer list, because the boxes need the form layout to
  // exist.
  delimiter_fields_.emplace(*form, "Text Delimiter", "Field Delimiter");

  auto* options = new QGroupBox("Options");
  auto* boxes = new QVBoxLayout(options);
  boxes->addWidget(eliminate_text_delimiter_);
  boxes->addWidget(delimit_numbers_);
  boxes->addStretch();
  // Index and enum value are cast into each other here and in request(), so the captions must keep
  // the order of RecordRange.
  range_->SetIndex(static_cast<int>(RecordRange::kAll));
  auto* groups = new QHBoxLayout;
  content()->addLayout(groups);
  groups->addWidget(options);
  groups->addWidget(range_);

  AddOkButton("OKButton");
  AddCancelButton("CancelButton");
  AddHelpButton("HelpButton");
  FixSize();
}

ExportRequest TExportForm::request() const {
  return {.file_name = file_name_->path(),
          .range = static_cast<RecordRange>(range_->index()),
          .delimiters = delimiter_fields_->delimiters(),
          .eliminate_text_delimiter = eliminate_text_delimiter_->isChecked(),
          .delimit_numbers = delimit_numbers_->isChecked()};
}

void TExportForm::accept() {
  const std::string name = file_name_->path();
  // Returning without the base call leaves the dialog open, so that after a No the user can enter
  // another name.
  if (IsFile(name) && AnsweredNo("Confirm", "The file " + name + " already exists.  Overwrite it?")) return;
  Dialog::accept();
}

void RunExportDialog(QWidget* owner, TDatabaseFile& database) {
  TExportForm dialog(owner, DataFolder + "export1.txt");
  if (dialog.exec() == QDialog::Accepted) ExportRecords(database, dialog.request());
}

}  // namespace quorvel
