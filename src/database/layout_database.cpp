/*
 * Keeps the field definitions of a database as records of an indexed file, one for each field.
 * Init opens or creates the file and loads the definitions into fields_, ordered by number, after
 * checking that they add up to a valid record. Beside that list there is a cursor:
 * current_reference_ names a record, as_read_ holds its bytes as stored, and current_ is the
 * decoded copy that callers edit. The find methods and Next move the cursor, while AddField and
 * ModifyCurrent write current_ and read it back. ReadFields gets the definitions without an open
 * layout object, and WriteNew makes a whole layout from a list.
 */
#include "database/layout_database.h"

#include <algorithm>

#include "database/field_defaults.h"
#include "database/file_set.h"
#include "database/storage.h"
#include "engine/reorganize.h"
#include "platform/host/file.h"
#include "platform/text/code_page.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

using Index = TLayoutDatabase::Index;

constexpr std::string_view kCorrupt =
    "An error has occurred opening the layout database.  Either the layout database is corrupt, or it was created with "
    "an older version of Quorvel and must be upgraded.  Contact VELD for information on resolving this problem.";

constexpr int Number(Index index) { return static_cast<int>(index); }

/// Shows the engine's error and then the text, if there is one. Always false.
bool Report(std::string_view text = {}) {
  ShowEngineError();
  if (!text.empty()) ShowMessageBox("Error", text);
  return false;
}

bool ReportUnreadable() { return Report("Could not get field from layout database."); }

bool HasFittingSize(const TFieldRecord& field) {
  // The extra byte is a string's length or a memo's closing zero, so a text field takes from 1 to
  // kMaxMemoLength + 1 bytes. The other types have one size each.
  if (field.HoldsText()) return field.data_size >= 1 && field.data_size <= kMaxMemoLength + 1;
  return field.data_size == StoredSizeOf(field.type, 0);
}

/// Everything that reads a record relies on this.
bool AddUpToARecord(std::span<const TFieldRecord> fields) {
  int number = 0;
  int offset = kRecordHeaderSize;
  for (const TFieldRecord& field : fields) {
    // The fields must come sorted by number, counting 1, 2, 3 without gap or repeat, and each must
    // begin where the one before ends. With sizes 21 and 4 the offsets are kRecordHeaderSize and
    // kRecordHeaderSize + 21.
    if (field.field_number != ++number || field.data_offset != offset || !HasFittingSize(field)) return false;
    offset += field.data_size;
  }
  return offset <= kMaxRecordLength;
}

}  // namespace

TLayoutDatabase::TLayoutDatabase(std::string file_name)
    : IndexedFile(std::move(file_name),
                  {.use_extensions = UseLayoutExtensions,
                   .wrong_record_length = kCorrupt,
                   .rebuild_question = "The field layout index is missing or has become corrupt.  Rebuild it?",
                   .rebuild_caption = "Rebuilding Layout Database Index",
                   .rebuild_failed = "The field layout index could not be rebuilt!"}) {}

std::unique_ptr<TLayoutDatabase> TLayoutDatabase::Init(std::string_view name, bool create) {
  const std::string save_file = FileOfDatabase(name, ".lsv");
  if (RefusedAsBeingRebuilt(save_file)) return nullptr;
  std::unique_ptr<TLayoutDatabase> layout(new TLayoutDatabase(FileOfDatabase(name, ".ldb")));
  // Comes before the test for a missing file, because undoing a stopped rebuild may bring the file
  // back, and creating a new one would lose its fields.
  if (!layout->UndoStoppedRebuild(save_file)) return nullptr;
  const bool opened = create || IsMissing(layout->file_name()) ? layout->CreateFiles() : layout->OpenFiles();
  if (!opened || !layout->LoadFields()) return nullptr;
  // The result is not tested: a new layout has no field to stand on, and is still a good layout.
  layout->First();
  return layout;
}

std::optional<std::vector<TFieldRecord>> TLayoutDatabase::ReadFields(std::string_view name) {
  // A stopped rebuild of the layout's index leaves the fields in the save file.
  UseLayoutExtensions();
  const bool saved = InspectSaveFile(FileOfDatabase(name, ".ldb")) == SaveFileState::kHoldsData;
  const std::optional<std::vector<std::vector<std::uint8_t>>> records =
      ReadUsedRecords(FileOfDatabase(name, saved ? ".lsv" : ".ldb"));
  // Set back before the first return, so that the layout's extensions don't stay in force for the
  // caller, whatever the outcome.
  UseDataExtensions();
  if (!records || records->size() > kMaxFields) return std::nullopt;
  std::vector<TFieldRecord> fields;
  for (const std::vector<std::uint8_t>& record : *records) {
    // Decode expects a full stored record, so the size is tested first.
    if (record.size() != TFieldRecord::kStoredSize) return std::nullopt;
    fields.push_back(TFieldRecord::Decode(record));
  }
  // Records come in the order of the file, but AddUpToARecord needs the order of the field
  // numbers.
  std::ranges::sort(fields, {}, &TFieldRecord::field_number);
  if (!AddUpToARecord(fields)) return std::nullopt;
  return fields;
}

bool TLayoutDatabase::WriteNew(std::string_view name, std::span<const TFieldRecord> fields) {
  if (fields.size() > kMaxFields) return FailWith(ErrorNumber::kInvalidKeyCount) || Report();
  std::vector<TFieldRecord> placed(fields.begin(), fields.end());
  PackFields(placed);
  // Both checks come before Init, which creates the files, so a list that doesn't fit leaves an
  // existing layout alone.
  if (!AddUpToARecord(placed)) return FailWith(ErrorNumber::kInvalidRecordLength) || Report();

  const std::unique_ptr<TLayoutDatabase> layout = Init(name, true);
  if (!layout) return false;
  for (const TFieldRecord& field : placed) {
    layout->current_ = field;
    if (!layout->AddField()) return false;
  }
  return layout->CloseAndCommit();
}

bool TLayoutDatabase::CloseAndCommit() {
  // The files are closed first and then opened once more, each for a commit of its own. A failed
  // open and a failed commit are reported alike.
  if (!Close()) return false;
  for (const std::string_view extension : {".lix", ".ldb"}) {
    const std::string path = FileOfDatabase(file_name(), extension);
    host::Result<host::File> file = host::File::Open(path, host::Access::kReadWrite, host::Sharing::kShared);
    const host::Status status = file ? file->Commit() : file.error();
    if (status) continue;
    ShowMessageBox(" Error! ",
                   "The file " + path + " could not be written.  " + std::string(host::ErrorText(status.error())));
    return false;
  }
  return true;
}

bool TLayoutDatabase::Reopen() { return OpenFiles() && LoadFields(); }

std::vector<TFieldRecord> TLayoutDatabase::FieldsByColumn() const {
  std::vector<TFieldRecord> columns;
  std::ranges::copy_if(fields_, std::back_inserter(columns),
                       [](const TFieldRecord& field) { return field.browse_column >= 1; });
  // The stable sort leaves fields with the same column in the order of their numbers. Columns 1, 1
  // and 3 become 1, 2 and 3 in the copies returned; fields_ keeps the stored values.
  std::ranges::stable_sort(columns, {}, &TFieldRecord::browse_column);
  // Two fields claim one column after a change of the order that was cut short, or that met another station's.
  for (std::int16_t number = 0; TFieldRecord & column : columns) column.browse_column = ++number;
  return columns;
}

bool TLayoutDatabase::LoadFields() {
  const std::int32_t count = UsedKeys(Number(Index::kNumber));
  if (!EngineOK()) return ReportUnreadable();
  // Must come before the loop, whose counter is one byte: it could not pass a count of 255 or
  // more.
  if (count > kMaxFields) return FailWith(ErrorNumber::kInvalidKeyCount) || Report();

  std::vector<TFieldRecord> loaded;
  for (std::uint8_t number = 1; number <= count; ++number) {
    RecordRef reference = 0;
    TFieldRecord::Stored stored{};
    // Looks up each number from 1 to the count, so a gap in the numbers ends here as an unreadable
    // layout.
    if (!FindKey(Number(Index::kNumber), reference, ByteToKey(number)) || !ReadRecord(reference, stored)) {
      return ReportUnreadable();
    }
    loaded.push_back(TFieldRecord::Decode(stored));
  }
  if (!AddUpToARecord(loaded)) {
    ShowMessageBox("Error", kCorrupt);
    return false;
  }
  // Replaced only when every field has been read and checked; after a failure the earlier list
  // remains.
  fields_ = std::move(loaded);
  return true;
}

bool TLayoutDatabase::WriteField(int number) {
  const auto report = [&](const std::string& verb) {
    return Report("Could not " + verb + " the field \"" + text::ToUtf8(field(number).field_name) +
                  "\" in the Layout Database.");
  };
  const IndexKey key = ByteToKey(static_cast<std::uint8_t>(number));
  if (!FindKey(Number(Index::kNumber), current_reference_, key)) return report("find");
  // Reads the record afresh, so that ModifyRecord gets the bytes stored now as the old ones. The
  // entry in fields_ then replaces the whole record.
  if (!ReadRecord(current_reference_, as_read_)) return report("retrieve");
  current_ = field(number);
  if (!ModifyRecord(current_reference_, as_read_, current_.Encode())) return report("modify");
  // Keeps the cursor in step with the file: Next builds its key from as_read_, and a later change
  // passes it as the old record.
  as_read_ = current_.Encode();
  return true;
}

bool TLayoutDatabase::WriteAllFields(bool continue_on_error) {
  bool all_written = true;
  for (int number = 1; number <= FieldCount() && (all_written || continue_on_error); ++number) {
    // WriteField stands first so that it still runs after an earlier failure. If field 2 of 3
    // fails and continue_on_error is set, field 3 is written and the result is false.
    all_written = WriteField(number) && all_written;
  }
  return all_written;
}

void TLayoutDatabase::ClearCurrent() {
  current_ = {};
  as_read_ = {};
}

bool TLayoutDatabase::ReadCurrent() {
  // Cleared first, so that a failed read doesn't leave the previous record's values under the new
  // reference.
  ClearCurrent();
  if (!ReadRecord(current_reference_, as_read_)) return ReportUnreadable();
  current_ = TFieldRecord::Decode(as_read_);
  return true;
}

bool TLayoutDatabase::First() {
  IndexKey key;
  return Arrive(SearchKey(Number(Index::kNumber), current_reference_, key));
}

bool TLayoutDatabase::FindByNumber(int number) {
  return FindByKey(Index::kNumber, ByteToKey(static_cast<std::uint8_t>(number)));
}

bool TLayoutDatabase::FindByName(std::string_view name) { return FindByKey(Index::kName, FieldNameKey(name)); }

bool TLayoutDatabase::FindByTabOrder(int tab_order) {
  return FindByKey(Index::kTabOrder, IntToKey(static_cast<std::int16_t>(tab_order)));
}

bool TLayoutDatabase::FindByColumn(int column) {
  return FindByKey(Index::kColumn, IntToKey(static_cast<std::int16_t>(column)));
}

bool TLayoutDatabase::FindByKey(Index index, const IndexKey& key) {
  RecordRef reference = 0;
  const bool found = FindKey(Number(index), reference, key);
  // The reference moves only on success, so after a search that finds nothing the cursor stays on
  // its old record.
  if (found) current_reference_ = reference;
  return Arrive(found);
}

// Finds the place of the current record again and goes one step on. The key comes from the stored
// bytes, not from edits in current_, and the reference tells records with equal keys apart. If the
// record has been deleted, the search already lands on its successor and the extra step is
// skipped. Behind the last key it wraps: from field 3 of 3 it goes to field 1.
bool TLayoutDatabase::Next(Index index) {
  IndexKey key = BuildKey(as_read_, Number(index));
  RecordRef reference = current_reference_;
  bool found = FindKeyAndRef(Number(index), reference, key, ScanDirection::kForward);
  if (found && reference == current_reference_) found = NextKey(Number(index), reference, key);
  if (EngineError() == ErrorNumber::kNoLargerKey) found = SearchKey(Number(index), reference, key = {});
  if (found) current_reference_ = reference;
  return Arrive(found);
}

bool TLayoutDatabase::Arrive(bool found) {
  if (found) return ReadCurrent();
  // Finding nothing is an ordinary answer and gives false without a message. Other errors are
  // shown, and give false too.
  return EngineErrorClass() != ErrorClass::kNotFound && Report();
}

// Reading the record back sets as_read_ to what is stored, which the next change or deletion needs
// as the old record.
bool TLayoutDatabase::AddField() { return AddRecord(current_reference_, current_.Encode()) ? ReadCurrent() : Report(); }

bool TLayoutDatabase::ModifyCurrent() {
  return ModifyRecord(current_reference_, as_read_, current_.Encode()) ? ReadCurrent() : Report();
}

bool TLayoutDatabase::DeleteField() {
  const bool deleted = DeleteRecord(current_reference_, as_read_) || Report();
  // Next still works here because as_read_ and current_reference_ describe the deleted record. The
  // result tells of the deletion alone, not of whether the cursor found a new place.
  if (!deleted || !Next(Index::kNumber)) First();
  return deleted;
}

TKeyDescriptions TLayoutDatabase::BuildKeyDescriptions() const {
  // Numbers and names must be unique. Tab orders and columns may repeat, as they have to: several
  // fields can have column -1, for none.
  return {{2, false}, {kMaxKeyLength, false}, {3, true}, {3, true}};
}

// Works from the record's bytes alone and not from fields_ or current_, so it gives the right key
// for a record that is not the current one.
IndexKey TLayoutDatabase::BuildKey(ByteView record, int key_number) const {
  const TFieldRecord decoded = TFieldRecord::Decode(record);
  switch (static_cast<Index>(key_number)) {
    case Index::kNumber:
      return ByteToKey(decoded.field_number);
    case Index::kName:
      return FieldNameKey(decoded.field_name);
    case Index::kTabOrder:
      return IntToKey(decoded.tab_order);
    case Index::kColumn:
      return IntToKey(decoded.browse_column);
  }
  return {};
}

bool TLayoutDatabase::RecordsEqual(ByteView a, ByteView b) const { return std::ranges::equal(a, b); }

}  // namespace quorvel
