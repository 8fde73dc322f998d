#pragma once

#include "database/field_properties.h"
#include "fields/place_entries.h"
#include "platform/widgets/dialog.h"

class QComboBox;
class QLayout;

namespace quorvel {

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
  QLayout* MakeDefinitionRows();

  void Show(const FieldProperties& properties);
  FieldProperties Typed() const;
  void FieldTypeComboBoxChange();

  TFieldRecord field_;
  bool new_field_;

  NumberEntries numbers_;
  StoredLineEdit* name_;
  QComboBox* type_;
  QComboBox* character_case_;
  NumberField* length_;
  NumberField* decimal_places_;
  PlaceEntries* place_;
};

}  // namespace quorvel
