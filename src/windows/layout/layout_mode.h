#pragma once

#include <functional>
#include <memory>

#include "database/field_changes.h"
#include "windows/layout/form_designer.h"

namespace quorvel {

class LayoutLock;
class TDatabaseFile;
class TDatabaseForm;

/// The record window's layout mode, for as long as it exists. A field that is added, changed or deleted goes to the
/// files at once; places and sizes live in the controls until Save.
class LayoutMode : public FormDesigner {
 public:
  /// Takes the window's field commands over. `lock` is that of the window's database.
  LayoutMode(TDatabaseForm& window, std::unique_ptr<LayoutLock> lock);
  ~LayoutMode() override;

  /// Writes every field record, and tells the user of each that cannot be written.
  void Save();

 private:
  std::span<TFieldRecord> fields() override;
  bool Add(const TFieldRecord& field) override;
  bool Replace(const TFieldRecord& edited) override;
  bool Delete(int number) override;
  void BuildFieldControls(int number) override;
  void FieldsChanged() override;

  bool Run(const std::function<FieldChange()>& change);

  TDatabaseForm& window_;
  TDatabaseFile& database_;
  std::unique_ptr<LayoutLock> lock_;
};

}  // namespace quorvel
