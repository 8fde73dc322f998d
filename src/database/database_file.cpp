/*
 * Opens, creates and closes a database, and carries it through a change of its record layout. Open
 * and Create start from a bare object, let InitBase load the layout and settings and size the
 * buffers, and only then open or make the data files. The destructor writes the settings only if
 * that whole sequence succeeded, so an abandoned attempt does not touch them there. Around a
 * restructure the calls run CloseForRestructure, FollowRestructure, Reopen: the lists and the
 * position hold record references, which must be translated before Reopen reads by them. The key
 * functions give the indexed base class one index per layout field.
 */
#include "database/database_file.h"

#include <algorithm>
#include <utility>

#include "database/dos_conversion.h"
#include "database/field_values.h"
#include "database/file_set.h"
#include "database/search_term.h"
#include "database/stopped_work.h"
#include "database/storage.h"
#include "database/upkeep/database_names.h"
#include "shared/files.h"
#include "shared/installed.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr std::string_view kConvertQuestion =
    "Do you wish to convert this Quorvel For DOS database to an Quorvel For Windows database?  (Once a database is "
    "opened with Quorvel For Windows, it can no longer be used by Quorvel For DOS.)";

}  // namespace

TDatabaseFile::TDatabaseFile(std::string_view name)
    : IndexedFile(FileOfDatabase(name, ".dat"),
                  {.use_extensions = UseDataExtensions,
                   .wrong_record_length =
                       "This database contains a fatal error.  The record size determined from the layout database "
                       "does not match the record size in the physical database.  Please restore this database from a "
                       "recent backup.",
                   .rebuild_question = "The database index is missing or has become corrupt.  Rebuild it?",
                   .rebuild_caption = "Rebuilding Database",
                   .rebuild_failed = "The database index could not be rebuilt!"}) {}

std::unique_ptr<TDatabaseFile> TDatabaseFile::Open(std::string_view given) {
  const std::optional<std::string> spelled = DatabaseNamed(given);
  if (!spelled) return nullptr;
  const std::string& name = *spelled;
  std::unique_ptr<TDatabaseFile> database(new TDatabaseFile(name));
  // Noted before anything is converted or erased, since the steps below depend on what was there
  // at the start.
  const bool converting = IsDosDatabase(name);
  if (converting && AnsweredNo("Confirm", kConvertQuestion)) return nullptr;
  // The conversion writes the layout that InitBase loads next, so it cannot come later. It comes
  // after IsAvailable, so nothing is converted for a data file that does not exist.
  if (!database->IsAvailable() || (converting && !ConvertDosLayout(name))) return nullptr;
  // With the layout open this station is counted, so from here on nobody can take the layout lock.
  if (!database->InitBase() || database->RefusedAsLayoutLocked() || !database->OpenFiles()) return nullptr;
  // The old files go only after the database has opened. If an earlier step fails they are still
  // there, and the next attempt can convert again.
  if (converting) EraseDosFiles(name);
  database->writes_settings_ = true;
  return database;
}

std::unique_ptr<TDatabaseFile> TDatabaseFile::Create(std::string_view name, std::string description) {
  std::unique_ptr<TDatabaseFile> database(new TDatabaseFile(name));
  if (!database->InitBase() || !database->CreateFiles()) return nullptr;
  database->settings_.database_description = std::move(description);
  // Written at once, so the description does not have to wait for the destructor.
  database->settings_.Write();
  database->writes_settings_ = true;
  return database;
}

TDatabaseFile::~TDatabaseFile() {
  Close();
  // The sort key is kept in the position, in memory, so it can still be read after Close.
  settings_.current_sort_key = static_cast<std::uint8_t>(sort_key());
  if (writes_settings_) settings_.Write();
}

// Before the layout is opened, since that would make one for a database that does not exist.
bool TDatabaseFile::IsAvailable() const { return SettleStoppedWork(file_name()) && !RefusedAsMissing(); }

bool TDatabaseFile::RefusedAsMissing() const {
  if (IsFile(file_name())) return false;
  ShowMessageBox(" Error! ", "The file " + file_name() + " does not exist!");
  return true;
}

bool TDatabaseFile::RefusedAsLayoutLocked() const {
  const std::string marker = FileOfDatabase(file_name(), kLayoutLockExtension);
  // The marker alone refuses nobody. One that a stopped station left is not held, and the database
  // opens in spite of it; LockLayout can take it over later.
  if (!IsFile(marker) || !LockFile::IsHeld(marker)) return false;
  ShowMessageBox("Error", kLayoutBeingModified);
  return true;
}

bool TDatabaseFile::InitBase() {
  layout_ = TLayoutDatabase::Init(file_name(), false);
  if (!layout_) return false;
  settings_ = TDatIniRecord::Create(file_name());
  // The stored sort key may name a field that the layout does not have, and then becomes 1. The
  // check counts the layout's fields, so the layout must be loaded first.
  position_ = {.key_number = UsableSortKey(settings_.current_sort_key)};
  SizeBuffers();
  return true;
}

void TDatabaseFile::SizeBuffers() {
  record_.assign(static_cast<std::size_t>(layout_->data_record_length()), 0);
  // All three buffers need the same length, because ReadInto swaps one with another and copies
  // into the third without resizing.
  as_read_ = incoming_ = record_;
}

bool TDatabaseFile::CloseForRestructure() {
  const bool closed = Close();
  // The layout's Close stands before the && so that it runs even when closing the records failed.
  return layout_->Close() && closed;
}

void TDatabaseFile::FollowRestructure(const std::function<RecordRef(RecordRef)>& new_reference_of, int new_sort_key) {
  for (RecordList* const list : {&tag_list_, &search_results_}) {
    // The list is emptied before it is filled again, so no reference is translated twice. If 5
    // becomes 3 and 3 becomes 2, the list {5, 3} ends as {3, 2}.
    for (const RecordRef reference : std::exchange(*list, {})) list->insert(new_reference_of(reference));
    // Records that did not survive all map to 0, which must not stay in a list as if it were a
    // record.
    list->erase(0);
  }
  // The key text stays empty here. ReadCurrent, called by Reopen, builds it from the record in its
  // new shape.
  position_ = {.reference = new_reference_of(position_.reference), .key_number = new_sort_key};
}

bool TDatabaseFile::Reopen() {
  if (!layout_->Reopen()) return false;
  // The length comes from the layout just read, and record_length() reports the size of record_.
  // Both must be right before the files are opened.
  SizeBuffers();
  if (!OpenFiles()) return false;
  // An empty database has no record to read.
  if (!ReadCurrent() && EngineErrorClass() != ErrorClass::kNotFound) return false;
  // The tagged records may have a new shape, and new references.
  for (const RecordRef reference : tag_list_) SetTagged(reference, true);
  return true;
}

std::optional<LockFile> TDatabaseFile::LockLayout() {
  const std::string marker = FileOfDatabase(file_name(), kLayoutLockExtension);
  std::optional<LockFile> lock;
  if (!IsFile(marker)) {
    lock = LockFile::Create(marker);
  } else if (host::Result<LockFile> stale = LockFile::TakeOver(marker)) {
    // Creating the marker and taking over an old one both leave `lock` empty on failure, so one
    // message serves for both.
    lock = std::move(*stale);
  }
  if (!lock) {
    ShowMessageBox("Error!",
                   "The layout database could not be locked for modification.  Please close this database and reopen "
                   "it.");
  }
  return lock;
}

void TDatabaseFile::ClearRecord() {
  std::ranges::fill(record_, 0);
  std::ranges::fill(as_read_, 0);
}

bool TDatabaseFile::RecordContains(const SearchTerm& term) const { return term.OccursIn(AsText(record_)); }

// The order of the fields numbers the indexes, counted from 1: the third description belongs to
// index 3, for which BuildKey uses field(3).
TKeyDescriptions TDatabaseFile::BuildKeyDescriptions() const {
  TKeyDescriptions keys;
  for (const TFieldRecord& field : layout_->fields()) keys.push_back(FieldKeyDescription(field));
  return keys;
}

IndexKey TDatabaseFile::BuildKey(ByteView record, int key_number) const {
  return FieldKey(record, layout_->field(key_number));
}

bool TDatabaseFile::RecordsEqual(ByteView a, ByteView b) const {
  // Compares field by field, so bytes that belong to no field make no difference.
  return std::ranges::all_of(layout_->fields(),
                             [&](const TFieldRecord& field) { return FieldValuesEqual(a, b, field); });
}

bool OpenWindow(std::unique_ptr<TDatabaseFile> database) {
  if (!database) return false;
  // Where no RecordWindows is installed, the database is closed as its pointer goes out of scope,
  // and the result is still true.
  if (RecordWindows* const windows = Installed<RecordWindows>::Current()) windows->Open(std::move(database));
  return true;
}

}  // namespace quorvel
