#pragma once

#include "platform/widgets/dialog.h"

class QLineEdit;

namespace quorvel {

struct TDatIniRecord;

/// Edits a database's description. OK changes the settings in memory; they are written when the database closes.
class TDatabaseOptionsForm : public Dialog {
 public:
  TDatabaseOptionsForm(QWidget* owner, TDatIniRecord& settings);

  void accept() override;

 private:
  TDatIniRecord& settings_;
  QLineEdit* description_;
};

/// A calendar to look at, opened on today.
class TCalendarForm : public QDialog {
 public:
  explicit TCalendarForm(QWidget* owner);
};

}  // namespace quorvel
