// How a TDatabaseFile moves about.
// Invariant: the position and the buffers change together, and only once a record has been read.

#include <limits>

#include "database/database_file.h"
#include "database/storage.h"
#include "shared/messages.h"

namespace quorvel {

using enum ScanDirection;

std::int32_t TDatabaseFile::RecordCount() {
  // Every record has a key in every index.
  const std::int32_t count = UsedKeys(1);
  if (!EngineOK()) ShowEngineError();
  return count;
}

std::string TDatabaseFile::SortFieldName() const { return layout_->field(sort_key()).field_name; }

int TDatabaseFile::UsableSortKey(int field_number) const {
  return field_number >= 1 && field_number <= layout_->FieldCount() ? field_number : 1;
}

void TDatabaseFile::SetSortKey(int field_number) {
  position_.key_number = UsableSortKey(field_number);
  // The key text belongs to the old index, so the record is read again to build the one for the
  // new index. This overwrites record_, and edits that were not stored are lost.
  ReadCurrent();
}

bool TDatabaseFile::ReadCurrent() {
  if (position_.reference == 0) return First();
  // ReadByRef is false with EngineOK() true when the record was deleted, and only then is the
  // first record taken. After a real failure the position stays.
  return ReadByRef(position_.reference) || (EngineOK() && First());
}

bool TDatabaseFile::ReadByRef(RecordRef reference) {
  // The key is not known yet, so ReadInto stores an empty one. The next line fills it in from the
  // record that has arrived.
  if (ReadInto({reference, {}, sort_key()}) != Arrival::kArrived) return false;
  position_.key_text = CurrentKey(sort_key());
  AlignIndex();
  return true;
}

bool TDatabaseFile::First() { return GoToEnd(kBackward); }

bool TDatabaseFile::Last() { return GoToEnd(kForward); }

bool TDatabaseFile::Next(bool show_message, bool& wrapped) {
  return Step(kForward, show_message ? "End of database.  Resetting to first record." : "", wrapped);
}

bool TDatabaseFile::Previous(bool show_message) {
  bool wrapped = false;
  return Step(kBackward, show_message ? "Beginning of database.  Resetting to last record." : "", wrapped);
}

bool TDatabaseFile::GoToKey(const IndexKey& text) {
  TRecordPosition position{0, text, sort_key()};
  const bool found = SearchKey(sort_key(), position.reference, position.key_text);
  if (Arrive(found, position, kForward) == Arrival::kArrived) return true;
  // The search has moved the engine's own place in the index, so it is put back on the record that
  // is still current.
  AlignIndex();
  return false;
}

TRecordPosition TDatabaseFile::SavePosition() const { return position_; }

void TDatabaseFile::RestorePosition(const TRecordPosition& position) {
  // Set before the read, because ReadByRef builds the key text for the current sort field.
  position_.key_number = UsableSortKey(position.key_number);
  if (position.reference == 0 || (!ReadByRef(position.reference) && EngineOK())) First();
}

bool TDatabaseFile::GoToEnd(ScanDirection direction) {
  TRecordPosition position{0, {}, sort_key()};
  Arrival arrival{};
  if (direction == kBackward) {
    // An empty key with reference 0 is the lowest start there is, so the search forward finds the
    // first entry. If that record is gone, Arrive goes on inwards.
    const bool found = SearchKey(sort_key(), position.reference, position.key_text);
    arrival = Arrive(found, position, kForward);
  } else {
    position.key_text = std::string(kMaxKeyLength, '\xFF');
    // The counterpart for the other end: a key of the full length made of 0xFF bytes, with the
    // largest reference. Searching backward from there gives the last entry.
    position.reference = std::numeric_limits<RecordRef>::max();
    const bool found = FindKeyAndRef(sort_key(), position.reference, position.key_text, kBackward);
    arrival = Arrive(found, position, kBackward);
  }
  // Only an empty database clears the position, and the sort field is kept even then. After a
  // failure the current record stays as it was.
  if (arrival == Arrival::kNothingThere) {
    position_ = {.key_number = sort_key()};
    ClearRecord();
  }
  return arrival == Arrival::kArrived;
}

bool TDatabaseFile::Step(ScanDirection direction, std::string_view wrap_message, bool& wrapped) {
  const ScanDirection other_end = direction == kForward ? kBackward : kForward;
  wrapped = false;
  // With no current record, Next goes to the first one and Previous to the last, and neither
  // counts as wrapped.
  if (position_.reference == 0) return GoToEnd(other_end);

  // A copy, since StepKey writes the new reference and key into what it is given. position_
  // changes only once the record has been read.
  TRecordPosition position = position_;
  const bool found = StepKey(position, direction);
  const Arrival arrival = Arrive(found, position, direction);
  if (arrival != Arrival::kNothingThere) return arrival == Arrival::kArrived;
  wrapped = true;
  // With A, B and C stored and C current, Next arrives at A and `wrapped` is true. The message
  // waits until that has worked, so an empty database shows none.
  if (!GoToEnd(other_end)) return false;
  if (!wrap_message.empty()) ShowMessageBox(" Information ", wrap_message);
  return true;
}

bool TDatabaseFile::StepKey(TRecordPosition& position, ScanDirection direction) {
  return direction == kForward ? NextKey(position.key_number, position.reference, position.key_text)
                               : PrevKey(position.key_number, position.reference, position.key_text);
}

/// Reads the record of the key that was found. Another station may have deleted it since: then the next one serves.
TDatabaseFile::Arrival TDatabaseFile::Arrive(bool found, TRecordPosition position, ScanDirection onward) {
  for (; found; found = StepKey(position, onward)) {
    const Arrival arrival = ReadInto(position);
    // The engine already stands on the entry that could not be read, while the position is still
    // on the old record.
    if (arrival == Arrival::kFailed) AlignIndex();
    if (arrival != Arrival::kNothingThere) return arrival;
  }
  // The loop ends when no further key was found. The class of the error tells the end of the index
  // from a real failure, which the user is shown.
  if (EngineErrorClass() == ErrorClass::kNotFound) return Arrival::kNothingThere;
  ShowEngineError();
  return Arrival::kFailed;
}

TDatabaseFile::Arrival TDatabaseFile::ReadInto(const TRecordPosition& position) {
  if (!ReadRecord(position.reference, incoming_)) {
    ShowEngineError();
    return Arrival::kFailed;
  }
  // This leaves the buffers and the position untouched and shows no message. Callers such as
  // Arrive take it as a sign to try another record.
  if (position.reference == 0 || !IsRecordInUse(incoming_)) return Arrival::kNothingThere;
  // After the swap incoming_ holds the old bytes, which do not matter because the next read
  // replaces them.
  as_read_.swap(incoming_);
  std::ranges::copy(as_read_, record_.begin());
  position_ = position;
  return Arrival::kArrived;
}

void TDatabaseFile::AlignIndex() {
  if (position_.reference == 0) return;
  // A failure here shows at the next step.
  const KeepEngineResult keep;
  // A copy again, because the search may write back to both the reference and the key.
  TRecordPosition position = position_;
  FindKeyAndRef(sort_key(), position.reference, position.key_text, kExact);
}

}  // namespace quorvel
