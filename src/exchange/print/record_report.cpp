/*
 * Feeds a laid-out report with records. The layout is made once, in the constructor; each run then
 * starts with BeforePrint, which begins a new walk, and NeedData fills the same detail band again
 * for every record.
 */
#include "exchange/print/record_report.h"

#include "database/database_file.h"
#include "database/field_values.h"
#include "exchange/print/report_layout.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/run_report.h"

namespace quorvel {

TReportLayoutForm::TReportLayoutForm(TDatabaseFile& database, const PrintChoices& choices)
    : database_(database), choices_(choices), report_(LayOutReport(database, choices)) {
  // LayOutReport names its controls by the same function, which is what ties a control to its
  // field.
  for (const TFieldRecord& field : database.layout().FieldsByColumn()) fields_.insert(ValueControlName(field), field);
}

bool TReportLayoutForm::Print(QWidget* owner) {
  if (!PrintPages(owner, report_, *this)) return false;
  // Untagging waits until here, so a print that fails or is cancelled leaves the tags alone.
  for (const RecordRef reference : to_untag_) UpdateRecordList(database_.tag_list(), reference, false);
  return true;
}

void TReportLayoutForm::Preview(QWidget* owner) { PreviewPages(owner, report_, *this); }

std::int64_t TReportLayoutForm::BeforePrint() {
  to_untag_.clear();
  return walk_.emplace(database_, choices_.range).total();
}

ReportSource::Answer TReportLayoutForm::NeedData(ReportBand& detail) {
  if (!walk_->Next()) return walk_->failed() ? Answer::kFailed : Answer::kEnd;
  // An empty database has a working buffer, but no current record.
  if (database_.current_reference() == 0) return Answer::kEnd;

  for (ReportControl& control : detail.controls) {
    // Captions have no entry in the table and keep their text.
    if (const auto field = fields_.constFind(control.name); field != fields_.cend()) control.text = ValueText(*field);
  }
  if (choices_.untag && choices_.range == RecordRange::kTagged) to_untag_.push_back(database_.current_reference());
  return Answer::kMoreData;
}

QString TReportLayoutForm::ValueText(const TFieldRecord& field) const {
  // AddField gives a check box no caption, so its name is printed here, as in "[X] Paid". The
  // browser layout has it in the column header.
  if (field.type == FieldType::kCheckBox && choices_.layout != PrintLayout::kMatchBrowser) {
    return (GetChecked(database_.record(), field) ? "[X] " : "[ ] ") + StoredToQt(field.field_name);
  }
  return StoredToQt(FieldAsText(database_.record(), field));
}

}  // namespace quorvel
