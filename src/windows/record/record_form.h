#pragma once

#include "engine/types.h"
#include "fields/field_form.h"

namespace quorvel {

class InsertMenu;
class TLayoutDatabase;

/// The editors of a record. Enter moves on to the next one, except in a memo that is being edited.
class RecordForm : public FieldForm {
  Q_OBJECT

 public:
  /// Makes the controls of every field, read-only. The layout must outlive the form's last use.
  explicit RecordForm(const TLayoutDatabase& layout);

  /// Makes a field's caption and editor from the layout, in place of any that it had.
  void CreateFieldEditor(int field_number);

  /// Chains the editors in the layout's tab order, and names the first "FirstField".
  void ApplyTabOrder();
  /// Null in a layout without fields.
  QWidget* FirstField() const;
  void FocusFirstField();

  void SetEditable(bool editable);

  void LoadEditors(ByteView record);

  /// An impossible value is pointed out to the user: then the result is false and the record is untouched.
  [[nodiscard]] bool StoreEditors(ByteSpan record);

  /// These work on the editor that has the focus.
  void CutText() { SendToFocusedEditor("cut"); }
  void CopyText() { SendToFocusedEditor("copy"); }
  void PasteText() { SendToFocusedEditor("paste"); }

 signals:
  void EscapePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Entry {
    int field_number;
    QWidget* editor;
  };

  std::vector<Entry> EditorsInTabOrder() const;
  void Focus(QWidget& editor);
  void SendToFocusedEditor(const char* slot);

  const TLayoutDatabase& layout_;
  InsertMenu* insert_menu_;
  bool editable_ = false;
};

}  // namespace quorvel
