/*
 * Sets up a running engine on a fresh folder and turns rows of text into database records and
 * back. A Station has to exist before MakeDatabase is called, as it sets the global DataFolder and
 * starts the engine. Rows go through PutRow into the working buffer and from there into the file;
 * CurrentRow reads the buffer back as text, which lets tests compare what they wrote with what
 * they read.
 */
#include "database/support/sample_database.h"

#include <stdexcept>

#include "database/field_defaults.h"
#include "database/field_values.h"
#include "database/record_range.h"
#include "database/storage.h"
#include "platform/text/code_page.h"
#include "platform/text/numbers.h"
#include "platform/text/pictures.h"

namespace quorvel::test {
namespace {

void PutValue(ByteSpan record, const TFieldRecord& field, const std::string& value) {
  if (field.HoldsText()) PutText(record, field, text::FromUtf8(value).text);
  if (field.type == FieldType::kDate) PutInteger(record, field, text::ParseDate(value, "dd-nnn-yy"));
  if (field.type == FieldType::kTime) PutInteger(record, field, text::ParseTime(value, "hh:mm:ss"));
  // A text that ParseReal finds no number in is stored as 0, and a check box is checked by exactly
  // "Yes". A test row with a misspelt value therefore raises no error here.
  if (field.type == FieldType::kNumber) PutNumber(record, field, text::ParseReal(value).value_or(0));
  if (field.type == FieldType::kCheckBox) PutChecked(record, field, value == "Yes");
}

}  // namespace

void RestartEngine(NetworkType network_type, bool save_mode) {
  EngineExitProc();
  // The settings change while the engine is stopped, so that InitStorageEngine starts with the new
  // ones.
  ProgramSettings.network_type = network_type;
  ProgramSettings.use_save_mode = save_mode;
  InitStorageEngine();
}

Station::Station(NetworkType network_type, bool save_mode) {
  DataFolder = folder_.path();
  // The default settings replace the whole record, so this has to come before RestartEngine, which
  // then sets the network type and save mode in it.
  ProgramSettings = TQuorvelIniRecord::Create();
  RestartEngine(network_type, save_mode);
}

// The body runs before the members are destroyed, so the engine stops while its folder still
// exists.
Station::~Station() { EngineExitProc(); }

std::vector<TFieldRecord> SampleFields() {
  const struct {
    FieldType type;
    const char* name;
    int length;
    int top;
  } wanted[] = {
      {FieldType::kString, "Name", 20, 10},     {FieldType::kDate, "Born", 9, 34},
      {FieldType::kMemo, "Notes", 200, 58},     {FieldType::kNumber, "Salary", 15, 122},
      {FieldType::kCheckBox, "Active", 0, 146}, {FieldType::kTime, "Start", 8, 170},
  };
  std::vector<TFieldRecord> fields;
  for (const auto& [type, name, length, top] : wanted) {
    fields.push_back(AppendedTo(fields, NewFieldRecord(type, name, length, top)));
    if (type == FieldType::kNumber) fields.back().decimal_places = 2;
  }
  return fields;
}

std::vector<Row> SampleRows() {
  return {
      {"Müller", "15-Jan-96", "first line\r\nsecond line", "1234.50", "Yes", "09:30 am"},
      {"Adams", "01-Mar-21", "", "-7.25", "No", "11:15 pm"},
      {"Zhang", "31-Dec-75", "likes tea", "0.00", "Yes", "12:00 pm"},
  };
}

std::unique_ptr<TDatabaseFile> MakeDatabase(const std::string& name, const std::vector<Row>& rows,
                                            const std::vector<TFieldRecord>& fields) {
  const std::string path = DataFolder + name;
  // The layout is written first, and Create is tried only if that succeeded. Either failure ends
  // in the exception below.
  auto database = TLayoutDatabase::WriteNew(path, fields) ? TDatabaseFile::Create(path, "") : nullptr;
  if (!database) throw std::runtime_error("cannot make " + name);
  for (const Row& row : rows) AddRow(*database, row);
  // Adding moves the position to the new record, so it is put back to the start.
  database->First();
  return database;
}

void PutRow(TDatabaseFile& database, const Row& row) {
  for (const TFieldRecord& field : database.layout().fields()) {
    // Field numbers start at 1 and row indexes at 0. A row of three values fills fields 1 to 3 of
    // six, and the rest get an empty text.
    PutValue(database.record(), field, field.field_number <= row.size() ? row[field.field_number - 1] : "");
  }
}

RecordRef AddRow(TDatabaseFile& database, const Row& row) {
  database.ClearRecord();
  PutRow(database, row);
  if (!database.AddRecordUnchecked()) throw std::runtime_error("cannot add a record");
  return database.current_reference();
}

Row CurrentRow(const TDatabaseFile& database) {
  Row row;
  for (const TFieldRecord& field : database.layout().fields()) {
    row.push_back(text::ToUtf8(FieldAsText(database.record(), field)));
  }
  return row;
}

std::vector<Row> AllRows(TDatabaseFile& database) {
  const TRecordPosition position = database.SavePosition();
  std::vector<Row> rows;
  // The walk moves the database from record to record, which is why the position is saved before
  // it and restored after it.
  for (RangeWalk walk(database, RecordRange::kAll); walk.Next();) rows.push_back(CurrentRow(database));
  database.RestorePosition(position);
  return rows;
}

std::vector<std::string> Column(TDatabaseFile& database, int field_number) {
  std::vector<std::string> values;
  for (const Row& row : AllRows(database)) values.push_back(row.at(field_number - 1));
  return values;
}

}  // namespace quorvel::test
