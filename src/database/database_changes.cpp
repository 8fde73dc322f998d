// How a TDatabaseFile adds, changes and deletes records.

#include "database/database_file.h"
#include "database/storage.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

// The value stays in memory and is compared only within this run, which is as far as std::hash
// promises equal results for equal bytes.
std::size_t HashOf(ByteView record) { return std::hash<std::string_view>()(AsText(record)); }

}  // namespace

// Each value is looked up in its own index, so the matches may come from different records. With
// "Smith, Rome" and "Jones, Paris" stored, a new "Smith, Paris" counts as a duplicate. The first
// value that is new settles the answer.
bool TDatabaseFile::IsDuplicateRecord() {
  if (!ProgramSettings.duplicate_record_checking) return false;
  for (int key_number = 1; key_number <= layout_->FieldCount(); ++key_number) {
    if (!KeyExists(key_number, 0, CurrentKey(key_number))) return false;
  }
  return true;
}

bool TDatabaseFile::AddRecord() {
  if (IsDuplicateRecord() && AnsweredNo("Warning", kDuplicateRecordQuestion)) return false;
  return AddRecordUnchecked();
}

bool TDatabaseFile::AddRecordUnchecked() {
  RecordRef reference = 0;
  if (!TFileblockObject::AddRecord(reference, record_)) {
    ShowEngineError();
    return false;
  }
  // The slot may be that of a listed record which another station has deleted.
  ForgetRecord(reference);
  // Comes after ForgetRecord, because it tags the record again if the reference is still listed.
  // In the other order a new record would inherit the tag of the one whose slot it took.
  AdoptStored(reference);
  return true;
}

bool TDatabaseFile::ModifyCurrent() {
  // as_read_ goes along as the state this station last saw, apart from the edits in record_. A
  // conflict that ReportConflict could settle gives true as well, so true does not prove that the
  // edits were stored.
  if (!ModifyRecord(position_.reference, as_read_, record_)) return ReportConflict();
  AdoptStored(position_.reference);
  return true;
}

bool TDatabaseFile::DeleteCurrent() {
  if (position_.reference == 0) return false;
  if (!DeleteRecord(position_.reference, as_read_)) {
    ReportConflict();
    return false;
  }
  ForgetRecord(position_.reference);
  bool wrapped = false;
  // Next fails in two ways. With no records left it has set the reference to 0, and nothing
  // remains to be done. After an engine failure the position still names the deleted record, so
  // the first record is tried instead.
  if (!Next(true, wrapped) && position_.reference != 0) First();
  return true;
}

bool TDatabaseFile::DeleteByRef(RecordRef reference) {
  // The read goes to incoming_, which leaves the current record and its edits alone. The three
  // steps run in this order because the later two work on what was just read.
  if (!ReadRecord(reference, incoming_) || !CheckStillAsTagged(reference, incoming_) ||
      !DeleteRecord(reference, incoming_)) {
    ReportConflict();
    return false;
  }
  ForgetRecord(reference);
  return true;
}

void TDatabaseFile::SetTagged(RecordRef reference, bool tagged) {
  UpdateRecordList(tag_list_, reference, tagged);
  // The old hash goes first, so tagging a record again notes its present state.
  hashes_when_tagged_.erase(reference);
  if (!tagged || !IsNetFileblock()) return;
  // A record that cannot be read now matches nothing later.
  const bool is_current = reference == position_.reference;
  const bool known = is_current || ReadRecord(reference, incoming_);
  // For the current record the hash is that of as_read_, not of record_, which may hold edits that
  // are not stored yet.
  hashes_when_tagged_[reference] = known ? HashOf(is_current ? as_read_ : incoming_) : 0;
}

bool TDatabaseFile::CheckStillAsTagged(RecordRef reference, ByteView stored) {
  const auto noted = hashes_when_tagged_.find(reference);
  // Without a noted hash there is nothing to compare. A slot that is no longer in use passes too,
  // and DeleteRecord then decides what becomes of it.
  if (noted == hashes_when_tagged_.end() || !IsRecordInList(tag_list_, reference) || !IsRecordInUse(stored))
    return true;
  return noted->second == HashOf(stored) || FailWith(ErrorNumber::kRecordModified);
}

void TDatabaseFile::AdoptStored(RecordRef reference) {
  as_read_ = record_;
  position_.reference = reference;
  // The key is built anew from record_, since an edit of the sort field moves the record within
  // the index. AlignIndex then searches for this text, so it has to come second.
  position_.key_text = CurrentKey(sort_key());
  AlignIndex();
  // Takes the hash of the new contents. With the old one, this station's own change would later
  // pass for another station's.
  if (IsRecordInList(tag_list_, reference)) SetTagged(reference, true);
}

/// Tells the user about a failed change. True when it was another station's doing, and what is stored has been read.
bool TDatabaseFile::ReportConflict() {
  if (EngineError() == ErrorNumber::kRecordModified) {
    ShowMessageBox(" Error! ", "Record has been modified by another user!");
    // A reference of 0 means that the database turned out to be empty, which also settles the
    // conflict.
    return ReadCurrent() || position_.reference == 0;
  }
  if (EngineError() == ErrorNumber::kRecordDeleted) {
    ShowMessageBox(" Error! ", "Record has been deleted by another user!");
    ForgetRecord(position_.reference);
    return First() || position_.reference == 0;
  }
  ShowEngineError();
  return false;
}

void TDatabaseFile::ForgetRecord(RecordRef reference) {
  SetTagged(reference, false);
  UpdateRecordList(search_results_, reference, false);
}

}  // namespace quorvel
