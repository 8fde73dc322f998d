#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "database/field_record.h"

namespace quorvel {

class FieldForm;
class TDatabaseFile;
class TLayoutDatabase;

/// The designer of a database's custom print layout. Add Field, Delete Field and Properties are stored at once; places
/// are stored when the window closes, however it closes.
class TPrintLayoutForm : public QDialog {
 public:
  TPrintLayoutForm(QWidget* owner, TDatabaseFile& database, std::function<void()> show_about);

  void done(int result) override;

 private:
  QWidget* MakeSideBar();

  void AddFieldButtonClick();
  void DeleteFieldButtonClick();
  void PropertiesButtonClick();
  void EditProperties(int number);

  /// The fields that are on the print layout, or those that are not.
  std::vector<TFieldRecord> Fields(bool on_print_layout) const;
  std::optional<int> SelectField(const QString& caption, const QString& prompt, std::span<const TFieldRecord> fields);

  /// The field's entry, with the place that its controls have now.
  TFieldRecord AsShown(int number) const;

  /// Writes an entry and shows it. When it cannot be written, the entry and the controls stay as they were.
  void Store(const TFieldRecord& field);

  void ShowFieldControls(const TFieldRecord& field);
  void SavePrintPositions();

  TLayoutDatabase& layout_;
  FieldForm* form_;
};

}  // namespace quorvel
