#pragma once

#include <string>

#include "database/field_record.h"
#include "fields/field_form.h"

namespace quorvel {

/// The editor of a field and, where the field shows one, its caption: read-only, in the form font, each at its place on
/// the screen layout and with no parent yet. A check box bears the name itself. A field of unknown type has neither.
FieldControls MakeFieldControls(const TFieldRecord& field);

/// How many characters the editor of this field takes: for a date, a time or a number, those of its picture.
std::int16_t EditorLength(const TFieldRecord& field);

/// What every editor can do, whatever kind of widget it is. The field is passed anew each time, since its offset moves
/// when another field is deleted or resized.
class FieldEditor {
 public:
  /// `editor` comes from MakeFieldControls.
  static FieldEditor& Of(QWidget& editor) { return dynamic_cast<FieldEditor&>(editor); }

  virtual void Load(ByteView record, const TFieldRecord& field) = 0;

  /// Unless the user has changed the value, this stores the very bytes that were loaded. Ask Objection first.
  virtual void Store(ByteSpan record, const TFieldRecord& field) const = 0;

  /// Why the value cannot be stored, as a sentence for the user; empty when it can.
  virtual std::string Objection() const = 0;

  virtual void SetEditable(bool editable) = 0;

 protected:
  ~FieldEditor() = default;
};

}  // namespace quorvel
