#pragma once

#include <optional>

#include "database/transfer/export_records.h"
#include "exchange/transfer/delimiter_fields.h"
#include "platform/widgets/dialog.h"

class QCheckBox;

namespace quorvel {

class PathEdit;
class RadioGroup;

/// Asks what to export, where to, and with which delimiters.
class TExportForm : public Dialog {
  Q_OBJECT

 public:
  TExportForm(QWidget* owner, std::string_view file_name);

  ExportRequest request() const;

  /// Asks before a file is overwritten.
  void accept() override;

 private:
  PathEdit* file_name_;
  std::optional<DelimiterFields> delimiter_fields_;
  QCheckBox* eliminate_text_delimiter_;
  QCheckBox* delimit_numbers_;
  RadioGroup* range_;
};

/// Shows the dialog and, on OK, exports.
void RunExportDialog(QWidget* owner, TDatabaseFile& database);

}  // namespace quorvel
