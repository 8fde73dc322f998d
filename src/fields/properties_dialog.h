#pragma once

#include "database/field_properties.h"
#include "platform/widgets/dialog.h"

class QCheckBox;
class QComboBox;
class QLayout;

namespace quorvel {

class NumberField;
class StoredLineEdit;

/// Field Properties. It edits a copy of a field record and never touches a database.
class TPropertiesForm : public Dialog {
 public:
  /// Only a field that holds no data yet, a `new_field`, may be given another type.
  TPropertiesForm(QWidget* owner, TFieldRecord field, bool new_field);

  /// After OK: the edited copy, with the stored size that its type and length call for.
  const TFieldRecord& field() const { return field_; }

  void accept() override;

 private:
  struct NumberEntry {
    NumberField* control;
    int FieldProperties::*property;
  };

  NumberField* MakeNumberEntry(const char* name, int FieldProperties::*property);
  QLayout* MakeDefinitionRows();
  QWidget* MakeFieldGroup();
  QWidget* MakeCaptionGroup();

  void Show(const FieldProperties& properties);
  FieldProperties Typed() const;
  void FieldTypeComboBoxChange();

  TFieldRecord field_;
  bool new_field_;

  std::vector<NumberEntry> numbers_;
  StoredLineEdit* name_;
  QComboBox* type_;
  QComboBox* character_case_;
  NumberField* length_;
  NumberField* decimal_places_;
  QCheckBox* show_caption_;
};

}  // namespace quorvel
