#pragma once

#include "database/field_record.h"
#include "platform/widgets/dialog.h"

class QCheckBox;

namespace quorvel {

class PlaceEntries;

/// A field's place on the custom print layout, in figures. It edits a copy and never touches a database.
class TPrintPropertiesForm : public Dialog {
 public:
  TPrintPropertiesForm(QWidget* owner, TFieldRecord field);

  /// After OK: the edited copy.
  const TFieldRecord& field() const { return field_; }

  /// Refuses a figure that is out of range.
  void accept() override;

 private:
  TFieldRecord field_;
  QCheckBox* show_field_;
  PlaceEntries* place_;
};

}  // namespace quorvel
