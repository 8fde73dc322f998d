// Wherever a change of shape is stopped, the layout and the data file either fit each other or are refused as a pair:
// the first write to the layout changes its record length, and only the finished copy of the records has that length.
// That is why the layout is changed in place. Half of a new one could add up to the old length by chance.

#include "database/field_changes.h"

#include <algorithm>
#include <utility>

#include "database/database_backup.h"
#include "database/field_defaults.h"
#include "database/reorganizers.h"
#include "platform/text/code_page.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

using Fields = std::vector<TFieldRecord>;

struct ShapeChange {
  std::function<bool(TLayoutDatabase&)> update_layout;
  Reorganizer& driver;
  int new_sort_key;
  std::string_view refusal;
};

std::string Quoted(std::string_view stored) { return "\"" + text::ToUtf8(stored) + "\""; }

bool FieldNameTaken(const TLayoutDatabase& layout, std::string_view name) {
  if (!FieldNameExists(layout.fields(), name)) return false;
  ShowMessageBox("Error", "A field with the name " + Quoted(name) +
                              " already exists in the database.  Cannot add a duplicate field name.");
  return true;
}

bool CheckLongEnough(const Fields& fields, const std::string& before_length, const std::string& after_length) {
  const std::int32_t length = RecordLengthFor(fields);
  if (length >= kMinRecordLength) return true;
  ShowMessageBox("Error", "The record length must be between 21 and 2,147,483,647.  " + before_length +
                              FormatThousands(length) + after_length);
  return false;
}

bool CheckChangedRecordLength(const Fields& fields) {
  return CheckLayoutLimits(fields.size(), RecordLengthFor(fields)) &&
         CheckLongEnough(
             fields, "With the new field size setting, the current length would be ",
             ".  Quorvel cannot make the requested change.  Please adjust your field lengths and try again.");
}

bool CheckDeletedRecordLength(const Fields& fields) {
  return CheckLongEnough(fields, "Deleting this field would cause the new length to be ",
                         ".  Quorvel cannot make the requested deletion.");
}

bool Overwrite(TLayoutDatabase& layout, int number, const TFieldRecord& field) {
  if (!layout.FindByNumber(number)) return false;
  layout.current() = field;
  return layout.ModifyCurrent();
}

bool AppendFieldRecord(TLayoutDatabase& layout, const TFieldRecord& field) {
  layout.current() = field;
  return layout.AddField();
}

bool RemoveLayoutField(TLayoutDatabase& layout, int number) {
  if (!layout.FindByNumber(number) || !layout.DeleteField()) return false;
  return std::ranges::all_of(WithoutField(layout.fields(), number), [&](const TFieldRecord& field) {
    return Overwrite(layout, field.field_number + (field.field_number >= number ? 1 : 0), field);
  });
}

Fields WithFieldReplaced(const TLayoutDatabase& layout, const TFieldRecord& edited) {
  Fields fields(layout.fields().begin(), layout.fields().end());
  fields.at(edited.field_number - 1) = edited;
  PackFields(fields);
  return fields;
}

bool ShiftFieldOffsets(TLayoutDatabase& layout, const TFieldRecord& edited) {
  const auto write = [&](const TFieldRecord& field) { return Overwrite(layout, field.field_number, field); };
  if (std::ranges::all_of(WithFieldReplaced(layout, edited), write)) return true;
  ShowMessageBox("Error", "Error occurred while adjusting the layout database.  Please restore from backup.");
  return false;
}

// Through an object of its own, so that the window's field array fits its buffers until the database is reopened.
bool UpdateLayout(std::string_view name, const ShapeChange& change) {
  const std::unique_ptr<TLayoutDatabase> layout = TLayoutDatabase::Init(name, false);
  return layout && change.update_layout(*layout) && layout->CloseAndCommit();
}

void Restore(DatabaseBackup& backup) {
  ShowMessageBox("Error", "Reorganization Failed!");
  if (backup.RestoreDatabaseFiles()) {
    ShowMessageBox("Error",
                   "The reorganization processed failed.  This database has been restored to its original state, but "
                   "it must be closed and reopened to prevent corruption from occurring.");
  } else {
    ShowMessageBox("Error",
                   "The reorganization failed, and the database could not be restored.  " + backup.WhereItWaits());
  }
}

FieldChange ReorganizeForLayoutChange(TDatabaseFile& database, const ShapeChange& change) {
  const std::string& name = database.file_name();
  std::optional<DatabaseBackup> backup;
  if (database.CloseForRestructure()) backup = DatabaseBackup::BackupDatabaseFiles(name);
  if (!backup) {
    const bool reopened = database.Reopen();
    ShowMessageBox("Error", change.refusal);
    return reopened ? FieldChange::kRefused : FieldChange::kDatabaseClosed;
  }
  if (!UpdateLayout(name, change) || !change.driver.Run()) {
    Restore(*backup);
    return FieldChange::kDatabaseClosed;
  }
  database.FollowRestructure([&](RecordRef reference) { return change.driver.NewReferenceOf(reference); },
                             change.new_sort_key);
  if (!database.Reopen()) {
    // The copy is the user's now, as the message says: the next open would take it for no longer needed.
    backup->Keep();
    ShowMessageBox("Error", "The database was changed, but could not be opened again.  " + backup->WhereItIs());
    return FieldChange::kDatabaseClosed;
  }
  backup->DeleteDatabaseBackup();
  return FieldChange::kDone;
}

FieldChange RewriteFieldRecord(TLayoutDatabase& layout, const TFieldRecord& edited) {
  const TFieldRecord old = std::exchange(layout.field(edited.field_number), edited);
  const bool written = layout.WriteField(old.field_number);
  if (!written) layout.field(old.field_number) = old;
  return written ? FieldChange::kDone : FieldChange::kRefused;
}

}  // namespace

FieldChange AddDatabaseField(TDatabaseFile& database, const TFieldRecord& field) {
  const TLayoutDatabase& layout = database.layout();
  if (FieldNameTaken(layout, field.field_name) ||
      !CheckLayoutLimits(layout.fields().size() + 1, layout.data_record_length() + field.data_size)) {
    return FieldChange::kRefused;
  }
  const TFieldRecord added = AppendedTo(layout.fields(), field);
  TAddFieldReorganizer driver(database.file_name(), added);
  const auto update = [&](TLayoutDatabase& stored) { return AppendFieldRecord(stored, added); };
  return ReorganizeForLayoutChange(database,
                                   {update, driver, database.sort_key(), "Database field could not be added."});
}

FieldChange ChangeDatabaseField(TDatabaseFile& database, const TFieldRecord& edited) {
  TLayoutDatabase& layout = database.layout();
  const TFieldRecord old = layout.field(edited.field_number);
  if (edited.field_name != old.field_name && FieldNameTaken(layout, edited.field_name)) return FieldChange::kRefused;

  const Fields fields = WithFieldReplaced(layout, edited);
  const TFieldRecord& changed = fields[old.field_number - 1];
  if (changed.data_size == old.data_size) return RewriteFieldRecord(layout, changed);
  if (!CheckChangedRecordLength(fields)) return FieldChange::kRefused;
  TResizeFieldReorganizer driver(database.file_name(), old, changed);
  const auto update = [&](TLayoutDatabase& stored) { return ShiftFieldOffsets(stored, changed); };
  return ReorganizeForLayoutChange(database,
                                   {update, driver, database.sort_key(), "Database field changes could not be saved."});
}

FieldChange DeleteDatabaseField(TDatabaseFile& database, int field_number) {
  const TFieldRecord deleted = database.layout().field(field_number);
  if (!ConfirmFieldDeletion(deleted) ||
      !CheckDeletedRecordLength(WithoutField(database.layout().fields(), field_number))) {
    return FieldChange::kRefused;
  }
  int sort_key = database.sort_key();
  if (sort_key >= field_number) sort_key = sort_key == field_number ? 1 : sort_key - 1;
  TDeleteFieldReorganizer driver(database.file_name(), deleted);
  const auto update = [&](TLayoutDatabase& stored) { return RemoveLayoutField(stored, field_number); };
  return ReorganizeForLayoutChange(database, {update, driver, sort_key, "Database field could not be deleted."});
}

bool ConfirmFieldDeletion(const TFieldRecord& field) {
  return !AnsweredNo("Confirm", "Are you sure you want to delete the field called " + Quoted(field.field_name) +
                                    " from the database?");
}

bool CheckLayoutLimits(std::size_t field_count, std::int64_t record_length) {
  if (field_count > kMaxFields) {
    ShowMessageBox("Error", "A database cannot have more than " + std::to_string(kMaxFields) + " fields.");
    return false;
  }
  if (record_length > kMaxRecordLength) {
    ShowMessageBox("Error", "A record cannot be longer than " + FormatThousands(kMaxRecordLength) +
                                " bytes.  With this field it would have " + FormatThousands(record_length) +
                                ".  Please adjust your field lengths and try again.");
    return false;
  }
  return true;
}

}  // namespace quorvel
