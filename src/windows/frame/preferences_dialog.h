#pragma once

#include <vector>

#include "database/settings.h"
#include "platform/widgets/dialog.h"
#include "windows/frame/preference_options.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace quorvel {

/// Edits a copy of ProgramSettings, one option at a time. OK adopts the copy and writes it.
class TPreferencesForm : public Dialog {
  Q_OBJECT

 public:
  explicit TPreferencesForm(QWidget* owner);

  void accept() override;

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override;

 private:
  QLayout* MakeEditorColumn();
  QWidget* MakeDescriptionBox();
  void ShowOption(int index);
  /// Each fills an editor and returns it.
  QWidget* Load(const PreferenceOption::Number& setting);
  QWidget* Load(const PreferenceOption::Path& setting);
  QWidget* Load(const PreferenceOption::Choice& setting);
  void StoreEditor();
  void BrowseButtonClick();

  TQuorvelIniRecord working_settings_ = ProgramSettings;
  std::vector<PreferenceOption> options_ = PreferenceOptions(working_settings_);
  const PreferenceOption* shown_ = &options_.front();
  QListWidget* list_;
  QLabel* setting_label_;
  QComboBox* choice_;
  QSpinBox* number_;
  QLineEdit* text_;
  QPushButton* browse_;
  QLabel* description_;
};

}  // namespace quorvel
