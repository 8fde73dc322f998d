#pragma once

#include <QHash>

#include <optional>
#include <vector>

#include "database/field_record.h"
#include "exchange/print/print_choices.h"
#include "platform/widgets/report/report.h"

class QWidget;

namespace quorvel {

/// A report on a range of a database's records. The current record is the one in the working buffer.
/// Running the report leaves the database on the last record that was read.
class TReportLayoutForm : private ReportSource {
 public:
  TReportLayoutForm(TDatabaseFile& database, const PrintChoices& choices);

  /// True when the whole report was printed. Only then are records untagged.
  bool Print(QWidget* owner);

  void Preview(QWidget* owner);

 private:
  std::int64_t BeforePrint() override;
  Answer NeedData(ReportBand& detail) override;

  QString ValueText(const TFieldRecord& field) const;

  TDatabaseFile& database_;
  PrintChoices choices_;
  Report report_;
  QHash<QString, TFieldRecord> fields_;  ///< By the name of their value control.

  std::optional<RangeWalk> walk_;
  std::vector<RecordRef> to_untag_;
};

}  // namespace quorvel
