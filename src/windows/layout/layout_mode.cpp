/*
 * Edits the fields of a database that is already open, on the record window's own form. Add,
 * Replace and Delete all pass through Run, which keeps the window busy during the change and deals
 * with a database that had to be closed. After a successful change the base class has the controls
 * rebuilt or removed, and the tab order and display are refreshed.
 */
#include "windows/layout/layout_mode.h"

#include <QAction>

#include "database/database_file.h"
#include "database/layout_lock.h"
#include "fields/field_editors.h"
#include "platform/host/scope_guard.h"
#include "windows/record/record_form.h"
#include "windows/record/record_window.h"

namespace quorvel {

LayoutMode::LayoutMode(TDatabaseForm& window, std::unique_ptr<LayoutLock> lock)
    : FormDesigner(window.form(), {.surface = {},
                                   .types_can_change = false,
                                   .help_context = HelpContext::kTabOrder,
                                   .no_fields_message = "There aren't any fields in the database.",
                                   .delete_prompt = "Select the field to delete",
                                   .properties_item = "&Properties"}),
      window_(window),
      database_(window.database()),
      lock_(std::move(lock)) {
  const RecordCommands& commands = window.commands();
  // With this object as the receiver, Qt drops the connections when layout mode ends, and the
  // commands stop reaching it.
  connect(commands.add_field, &QAction::triggered, this, &LayoutMode::AddFieldButtonClick);
  connect(commands.delete_field, &QAction::triggered, this, &LayoutMode::DeleteFieldButtonClick);
  connect(commands.field_properties, &QAction::triggered, this, &LayoutMode::PropertiesButtonClick);
}

LayoutMode::~LayoutMode() = default;

void LayoutMode::Save() {
  StoreControlGeometry();
  // The lengths are worked out after the geometry is stored and before the records are written, so
  // the files get both.
  for (TFieldRecord& field : fields()) field.field_length = EditorLength(field);
  database_.layout().WriteAllFields(true);
}

std::span<TFieldRecord> LayoutMode::fields() { return database_.layout().fields(); }

bool LayoutMode::Add(const TFieldRecord& field) {
  return Run([&] { return AddDatabaseField(database_, field); });
}

bool LayoutMode::Replace(const TFieldRecord& edited) {
  return Run([&] { return ChangeDatabaseField(database_, edited); });
}

bool LayoutMode::Delete(int number) {
  return Run([&] { return DeleteDatabaseField(database_, number); });
}

void LayoutMode::BuildFieldControls(int number) { window_.form().CreateFieldEditor(number); }

void LayoutMode::FieldsChanged() {
  window_.form().ApplyTabOrder();
  window_.RefreshDisplay();
}

// Returns true only for kDone; on any other outcome FormDesigner leaves the controls alone. A
// record length that goes from 80 to 90 clears the record clipboard, while one that stays at 80
// keeps it.
bool LayoutMode::Run(const std::function<FieldChange()>& change) {
  const std::int32_t old_length = database_.record_length();
  window_.SetBusy(true);
  ScopeGuard resume([this] { window_.SetBusy(false); });
  const FieldChange outcome = change();
  if (outcome == FieldChange::kDatabaseClosed) {
    // The window stays busy until it is gone: no command could work on this database any more.
    resume.Dismiss();
    lock_.reset();
    window_.CloseWithoutAsking();
  } else if (database_.record_length() != old_length) {
    window_.ClearRecordClipboard();
  }
  return outcome == FieldChange::kDone;
}

}  // namespace quorvel
