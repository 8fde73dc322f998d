#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "exchange/print/print_choices.h"
#include "platform/widgets/dialog.h"

class QCheckBox;

namespace quorvel {

class RadioGroup;
class TReportLayoutForm;

/// Asks what to print and how. A preview and PrintReport move the database: the caller restores its position.
class TPrintForm : public Dialog {
 public:
  /// `show_about` serves the About button of the layout designer.
  TPrintForm(QWidget* owner, TDatabaseFile& database, std::function<void()> show_about);

  void SetPrintRange(RecordRange range);

  /// For after OK. True when the whole report was printed.
  bool PrintReport();

  /// Refuses the tagged records when there are none.
  void accept() override;

 private:
  QLayout* MakeChoices();
  QWidget* MakeOptions();
  void AddButtons();

  PrintChoices Choices() const;
  TReportLayoutForm CreateReport();

  void ApplyRules();
  void ShowPrinter();
  void PrinterSetupButtonClick();
  void FontButtonClick();

  TDatabaseFile& database_;
  std::vector<std::uint8_t> current_record_;  ///< As the record window shows it.
  std::function<void()> show_about_;

  RadioGroup* range_;
  RadioGroup* layout_;
  RadioGroup* orientation_;
  QCheckBox* untag_;
  QCheckBox* header_;
  QCheckBox* footer_;
  QCheckBox* line_;
  QPushButton* layout_button_;
  QLabel* printer_;
};

}  // namespace quorvel
