/*
 * Leads the user through five stacked pages and runs the import from the last. NextButtonClick
 * prepares the following page from what the current one holds, and ShowPage switches page and
 * buttons. PreviewChosenFile puts file and delimiters into plan_; StartButtonClick adds the column
 * assignment and calls ImportRecords, which reports through UpdateGauge. Events are served there
 * during the run, so a Cancel reaches reject(), and cancelled_ carries it back to the import.
 */
#include "exchange/transfer/import_wizard.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "database/database_file.h"
#include "exchange/transfer/import_column_pages.h"
#include "exchange/transfer/import_file_page.h"
#include "platform/host/scope_guard.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/meter.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/window_size.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {

TImportForm::TImportForm(QWidget* owner, TDatabaseFile& database)
    : Dialog(owner, "Import Records", HelpContext::kImport),
      database_(database),
      notebook_(Named("Notebook1", new QStackedWidget)),
      file_page_(new ImportFilePage),
      column_page_(new ColumnSelectionPage),
      assignment_page_(new FieldAssignmentPage(database.layout().fields())),
      imported_label_(Named("RecordsImportedLabel", new QLabel("0"))),
      total_label_(Named("TotalRecordsLabel", new QLabel("0"))),
      gauge_(Named("StatusGauge", new Meter)) {
  // The order of the AddPage calls fixes the page indexes and must match the Page enum.
  AddPage("FirstPage",
          "Select the type of file you want to import into the current Quorvel database, and click on the Next button.",
          MakeFirstPage());
  AddPage("FileSelectionPage", "Select the file you want to import.", file_page_);
  AddPage("FieldSelectionPage",
          "Here are the fields Quorvel found in the ASCII delimited file.  Select which ones you want to import into "
          "the current database.",
          column_page_);
  AddPage("FieldAssignmentPage",
          "Use the up and down buttons to match up the fields found in the Ascii file to the target fields in the "
          "database.",
          assignment_page_);
  AddPage("LastPage", "To start importing messages into the current database, click on Start.", MakeLastPage());
  content()->addWidget(notebook_);
  AddButtons();
  connect(file_page_, &ImportFilePage::FileDoubleClicked, this, &TImportForm::NextButtonClick);
  ShowPage(kFirstPage);
  ResizeWithinScreen(*this, {600, 430});
}

void TImportForm::AddPage(const char* name, const QString& instructions, QWidget* body) {
  auto* text = new QLabel(instructions);
  text->setWordWrap(true);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(12);
  heading->addWidget(MakePicture("import", 44));
  heading->addWidget(text, 1);

  auto* page = Named(name, new QWidget);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins({});
  column->setSpacing(12);
  column->addLayout(heading);
  column->addWidget(body, 1);
  // ShowPage gives the focus to the page, and the proxy hands it on to the body, which may hand it
  // to one of its own controls.
  page->setFocusProxy(body);
  notebook_->addWidget(page);
}

QWidget* TImportForm::MakeFirstPage() {
  auto* kind = new QRadioButton("ASCII Delimited File");
  kind->setChecked(true);
  auto* group = new QGroupBox("Ascii File Delimiters");
  // The boxes belong to the form; delimiter_fields_ keeps access to them for when a file is
  // previewed.
  delimiter_fields_.emplace(*new QFormLayout(group), "Te&xt Delimiter", "F&ield Delimiter");

  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->addWidget(kind);
  column->addWidget(group);
  column->addStretch();
  body->setFocusProxy(kind);
  return body;
}

QWidget* TImportForm::MakeLastPage() {
  auto* body = new QWidget;
  auto* form = new QFormLayout(body);
  form->addRow("Records Imported:", imported_label_);
  form->addRow("Total Database Records:", total_label_);
  form->addRow(gauge_);
  return body;
}

void TImportForm::AddButtons() {
  back_ = AddButton("PreviousButton", "&Back", "previous");
  next_ = AddButton("NextButton", "&Next", "next");
  start_ = AddButton("StartButton", "&Start", "start");
  AddCancelButton("CancelButton", "Cancel");
  help_ = AddHelpButton("HelpButton");
  // Back undoes nothing. The next step forward prepares the following page afresh, which also
  // replaces an assignment arranged earlier.
  connect(back_, &QPushButton::clicked, this, [this] { ShowPage(notebook_->currentIndex() - 1); });
  connect(next_, &QPushButton::clicked, this, &TImportForm::NextButtonClick);
  connect(start_, &QPushButton::clicked, this, &TImportForm::StartButtonClick);
}

// On the last page Start takes the place of Next, as the visible button and as the default one, so
// Enter starts the import there.
void TImportForm::ShowPage(int page) {
  const bool last = page == kLastPage;
  notebook_->setCurrentIndex(page);
  back_->setEnabled(page != kFirstPage);
  next_->setVisible(!last);
  start_->setVisible(last);
  (last ? start_ : notebook_->currentWidget())->setFocus();
  (last ? start_ : next_)->setDefault(true);
}

// Each test names the page being left. A double-click in the file list comes here too and so acts
// like Next.
void TImportForm::NextButtonClick() {
  const int page = notebook_->currentIndex();
  if (page == kFirstPage) file_page_->SetFolder(ProgramSettings.import_path);
  if (page == kFileSelectionPage && !PreviewChosenFile()) return;
  if (page == kFieldSelectionPage) assignment_page_->ShowColumns(column_page_->CheckedColumns());
  if (page == kFieldAssignmentPage) total_label_->setText(ToQt(FormatThousands(database_.RecordCount())));
  ShowPage(page + 1);
}

bool TImportForm::PreviewChosenFile() {
  const std::optional<std::string> file = file_page_->ChosenFile();
  if (!file) {
    ShowMessageBox("Error", "You must select a file to import before continuing.");
    return false;
  }
  // The later pages are reached only through this step, so delimiters changed after going back are
  // picked up here.
  plan_ = {*file, delimiter_fields_->delimiters()};
  const std::optional<std::vector<std::string>> values = ReadImportPreview(plan_.file_name, plan_.delimiters);
  // Without values the column list keeps its content, and the false result holds the user on the
  // file page.
  if (values) column_page_->ShowValues(*values);
  return values.has_value();
}

void TImportForm::StartButtonClick() {
  // UpdateGauge serves events during the import, so these buttons could otherwise be clicked in
  // the middle of it. Cancel stays enabled as the way to stop.
  for (QPushButton* button : {back_, start_, help_}) button->setEnabled(false);
  importing_ = import_done_ = true;
  // Declared before the import so that the dialog closes however the method is left. The result
  // depends on cancelled_ at that moment.
  const ScopeGuard finish([this] {
    importing_ = false;
    done(cancelled_ ? Rejected : Accepted);
  });
  plan_.columns = assignment_page_->Assignment();
  ImportRecords(database_, plan_, [this](const ImportProgress& progress) { return UpdateGauge(progress); });
}

bool TImportForm::UpdateGauge(const ImportProgress& progress) {
  // A Cancel among the events served here counts from the next line on.
  const bool go_on = !cancelled_;
  // Progress marked must_show appears even after a cancel. Other updates wait for the pace, or
  // each call would repaint and serve events.
  if (progress.must_show || (go_on && pace_.Due())) {
    imported_label_->setText(ToQt(FormatThousands(progress.imported)));
    total_label_->setText(ToQt(FormatThousands(database_.RecordCount())));
    gauge_->SetPercent(PercentDone(progress.position, progress.size));
    // The import occupies the thread that also handles the window, so without this the labels
    // would not repaint and a click on Cancel would wait until the end.
    QCoreApplication::processEvents();
  }
  return go_on;
}

void TImportForm::reject() {
  // A running import must not lose its dialog, so the wish is only noted: the next UpdateGauge
  // call returns false, and the guard in StartButtonClick closes the dialog. Once confirmed, the
  // question is not repeated.
  if (!importing_) return Dialog::reject();
  if (!cancelled_) cancelled_ = ConfirmImportCancel();
}

void RunImportWizard(QWidget* owner, TDatabaseFile& database) {
  TImportForm wizard(owner, database);
  wizard.exec();
  // The dialog's result would not do as the test, since a cancelled import gives Rejected as well
  // but may have moved the database.
  if (wizard.import_done()) database.First();
}

}  // namespace quorvel
