#pragma once

#include <QObject>
#include <QPointer>

#include <optional>
#include <span>

#include "database/field_record.h"
#include "fields/design_surface.h"
#include "shared/help_context.h"

namespace quorvel {

/// What the layout editor and the record window's layout mode have in common: for as long as it exists, the form's
/// controls can be dragged, and fields added, changed and deleted. Where the fields live is up to the derived class.
class FormDesigner : public QObject {
 public:
  ~FormDesigner() override;

  void AddFieldButtonClick();

  /// These ask which field is meant.
  void DeleteFieldButtonClick();
  void PropertiesButtonClick();

 protected:
  struct Traits {
    DesignOptions surface;
    bool types_can_change;
    HelpContext help_context;
    const char* no_fields_message;
    const char* delete_prompt;
    const char* properties_item;
  };

  FormDesigner(FieldForm& form, const Traits& traits);

  FieldForm& form() const { return form_; }

  /// Copies the controls' places and sizes into the field records.
  void StoreControlGeometry();

  virtual std::span<TFieldRecord> fields() = 0;

  /// Each is true when it has made the change, and has told the user why when it has not.
  virtual bool Add(const TFieldRecord& field) = 0;
  virtual bool Replace(const TFieldRecord& edited) = 0;
  virtual bool Delete(int number) = 0;

  /// Gives a field that was added or changed its controls.
  virtual void BuildFieldControls(int number) = 0;

  /// After every change, when the controls agree with the fields again.
  virtual void FieldsChanged() {}

 private:
  std::optional<int> SelectField(const QString& caption, const QString& prompt);
  void Properties1Click(int number);
  void DeleteField2Click(int number);

  FieldForm& form_;
  Traits traits_;
  QPointer<DesignSurface> surface_;
};

}  // namespace quorvel
