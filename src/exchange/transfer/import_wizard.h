#pragma once

#include <optional>

#include "database/transfer/import_records.h"
#include "exchange/transfer/delimiter_fields.h"
#include "platform/widgets/dialog.h"
#include "shared/progress.h"

class QStackedWidget;

namespace quorvel {

class ColumnSelectionPage;
class FieldAssignmentPage;
class ImportFilePage;
class Meter;

/// Five pages that lead to an import: delimiters, file, columns, their fields, and the run.
class TImportForm : public Dialog {
  Q_OBJECT

 public:
  TImportForm(QWidget* owner, TDatabaseFile& database);

  /// Whether an import ran, however it ended. The database's position and working buffer are anywhere then.
  bool import_done() const { return import_done_; }

  /// While importing, this only asks whether to cancel.
  void reject() override;

 private:
  enum Page { kFirstPage, kFileSelectionPage, kFieldSelectionPage, kFieldAssignmentPage, kLastPage };

  void AddPage(const char* name, const QString& instructions, QWidget* body);
  QWidget* MakeFirstPage();
  QWidget* MakeLastPage();
  void AddButtons();

  void ShowPage(int page);
  void NextButtonClick();
  bool PreviewChosenFile();
  void StartButtonClick();
  bool UpdateGauge(const ImportProgress& progress);

  TDatabaseFile& database_;
  ImportPlan plan_;
  bool importing_ = false;
  bool cancelled_ = false;
  bool import_done_ = false;
  RepaintPace pace_;

  QStackedWidget* notebook_;
  std::optional<DelimiterFields> delimiter_fields_;
  ImportFilePage* file_page_;
  ColumnSelectionPage* column_page_;
  FieldAssignmentPage* assignment_page_;
  QLabel* imported_label_;
  QLabel* total_label_;
  Meter* gauge_;
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* help_ = nullptr;
};

/// Shows the wizard. After an import the database stands on its first record.
void RunImportWizard(QWidget* owner, TDatabaseFile& database);

}  // namespace quorvel
