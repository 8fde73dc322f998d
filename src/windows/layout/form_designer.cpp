/*
 * Runs the field editing that the layout editor and the record window's layout mode share. A
 * click, on a button or in the popup menu, settles which field is meant, shows a dialog where one
 * is needed, and then asks the derived class to change its records. Only when that succeeds are
 * the controls brought into line and FieldsChanged called.
 */
#include "windows/layout/form_designer.h"

#include <QMenu>

#include "database/field_defaults.h"
#include "fields/field_form.h"
#include "fields/properties_dialog.h"
#include "fields/select_field_dialog.h"
#include "shared/messages.h"
#include "shared/widgets/bars.h"

namespace quorvel {

FormDesigner::FormDesigner(FieldForm& form, const Traits& traits)
    : form_(form), traits_(traits), surface_(new DesignSurface(form, traits.surface)) {
  QMenu& popup = surface_->popup();
  popup.addAction(MakeCommand(this, {.name = "Properties1", .menu = traits.properties_item, .icon = "properties"},
                              [this] { Properties1Click(surface_->popup_field()); }));
  popup.addSeparator();
  popup.addAction(MakeCommand(this, {.name = "AddField2", .menu = "&Add Field", .icon = "add-field"},
                              [this] { AddFieldButtonClick(); }));
  popup.addAction(MakeCommand(this, {.name = "DeleteField2", .menu = "&Delete Field", .icon = "delete-field"},
                              [this] { DeleteField2Click(surface_->popup_field()); }));
}

// The QPointer turns null if the surface has already been destroyed elsewhere, and deleting null
// does nothing.
FormDesigner::~FormDesigner() { delete surface_; }

void FormDesigner::AddFieldButtonClick() {
  // Controls may have been dragged since the last store, so the records take their current
  // geometry before a dialog or a change uses them.
  StoreControlGeometry();
  TPropertiesForm dialog(&form_, NextFieldRecord(fields()), true);
  if (dialog.exec() != QDialog::Accepted || !Add(dialog.field())) return;
  const int number = fields().back().field_number;
  BuildFieldControls(number);
  FieldsChanged();
  form_.ScrollTo(number);
}

void FormDesigner::DeleteFieldButtonClick() {
  if (const auto number = SelectField("Delete Field", traits_.delete_prompt)) DeleteField2Click(*number);
}

void FormDesigner::PropertiesButtonClick() {
  if (const auto number = SelectField("Select Field", "Select field to edit")) Properties1Click(*number);
}

void FormDesigner::StoreControlGeometry() {
  // Field numbers start at 1 and the span at 0: field 3 is fields()[2].
  for (const auto& [number, controls] : form_.fields()) StoreGeometry(controls, fields()[number - 1]);
}

std::optional<int> FormDesigner::SelectField(const QString& caption, const QString& prompt) {
  if (fields().empty()) {
    ShowMessageBox("Error", traits_.no_fields_message);
    return std::nullopt;
  }
  const std::optional<int> position =
      TSelectFieldForm(&form_, FieldNames(fields()), caption, prompt, traits_.help_context).Choose();
  // Choose gives a position from 0, so the first entry becomes field 1; a cancelled choice stays
  // empty.
  return position ? std::optional(*position + 1) : std::nullopt;
}

void FormDesigner::Properties1Click(int number) {
  StoreControlGeometry();
  TPropertiesForm dialog(&form_, fields()[number - 1], traits_.types_can_change);
  if (dialog.exec() != QDialog::Accepted || !Replace(dialog.field())) return;
  BuildFieldControls(number);
  FieldsChanged();
}

void FormDesigner::DeleteField2Click(int number) {
  if (!Delete(number)) return;
  form_.DeleteField(number);
  FieldsChanged();
}

}  // namespace quorvel
