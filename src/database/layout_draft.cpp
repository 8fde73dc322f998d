#include "database/layout_draft.h"

#include "database/database_file.h"
#include "database/field_changes.h"
#include "database/field_defaults.h"
#include "database/upkeep/whole_database.h"
#include "platform/text/code_page.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {

bool LayoutDraft::Add(const TFieldRecord& field) {
  if (!CheckNameIsFree(field.field_name)) return false;
  std::vector<TFieldRecord> fields = fields_;
  fields.push_back(AppendedTo(fields_, field));
  fields.back().column_width = BrowseColumnWidth(field.type, field.field_width);
  return Adopt(std::move(fields));
}

bool LayoutDraft::Replace(const TFieldRecord& edited) {
  std::vector<TFieldRecord> fields = fields_;
  TFieldRecord& replaced = fields.at(edited.field_number - 1);
  if (edited.field_name != replaced.field_name && !CheckNameIsFree(edited.field_name)) return false;
  replaced = edited;
  return Adopt(std::move(fields));
}

bool LayoutDraft::Delete(int number) {
  if (!ConfirmFieldDeletion(fields_.at(number - 1))) return false;
  fields_ = WithoutField(fields_, number);
  return true;
}

std::unique_ptr<TDatabaseFile> LayoutDraft::CreateDatabase(std::string_view file_name, std::string description) const {
  const std::int32_t length = RecordLengthFor(fields_);
  if (length < kMinRecordLength) {
    ShowMessageBox("Error", "The record length must be between 21 and 2,147,483,647.  The current length is " +
                                FormatThousands(length) + ".  Please adjust your field lengths to fix this problem.");
    return nullptr;
  }
  // The name was free when the designing began, but another station may have taken it since.
  if (!MakeRoomForDatabase(file_name) || !TLayoutDatabase::WriteNew(file_name, fields_)) return nullptr;
  return TDatabaseFile::Create(file_name, std::move(description));
}

bool LayoutDraft::CheckNameIsFree(const std::string& name) const {
  if (!FieldNameExists(fields_, name)) return true;
  ShowMessageBox("Error", "A field with the name \"" + text::ToUtf8(name) +
                              "\" already exists.  Cannot add a duplicate field name.");
  return false;
}

bool LayoutDraft::Adopt(std::vector<TFieldRecord> fields) {
  if (!CheckLayoutLimits(fields.size(), RecordLengthFor(fields))) return false;
  PackFields(fields);
  fields_ = std::move(fields);
  return true;
}

}  // namespace quorvel
