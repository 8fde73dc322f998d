// The fileblock object's changes: records with their keys, and the undo of a change that fails.

#include <algorithm>
#include <utility>

#include "engine/fileblock/changes.h"
#include "engine/fileblock_object.h"

namespace quorvel {

/// The engine calls that make up the change of one record, remembered so that they can be taken back.
class TFileblockObject::RecordChange {
 public:
  explicit RecordChange(TFileblockObject& object) : object_(object), fileblock_(object.fileblock_) {}

  bool Add(RecordRef& ref, ByteView record) {
    if (!Run([&] { return AddData(record) && MoveKeys({}, record); })) return false;
    ref = ref_;
    return true;
  }

  bool Delete(RecordRef ref, ByteView stored) {
    ref_ = ref;
    return Run([&] { return MoveKeys(stored, {}) && object_.DeleteRec(ref); });
  }

  bool Modify(RecordRef ref, ByteView stored, ByteView record) {
    ref_ = ref;
    return Run([&] { return MoveKeys(stored, record) && OverwriteData(stored, record); });
  }

 private:
  struct KeyStep {
    int key_number;
    IndexKey key;
    bool added;
  };

  template <typename Steps>
  bool Run(const Steps& steps) {
    if (!engine::BeginRecordChange(fileblock_)) return false;
    const bool done = steps();
    const bool in_step = done || Undo();
    engine::EndRecordChange(fileblock_, in_step);
    return in_step ? done : FailWith(ErrorNumber::kUndoFailed);
  }

  bool AddData(ByteView record) {
    added_data_ = object_.AddRec(ref_, record);
    return added_data_;
  }

  bool OverwriteData(ByteView stored, ByteView record) {
    overwritten_ = stored;
    return object_.PutRec(ref_, record);
  }

  /// Takes every index from the keys of one record to those of another; an empty view has none.
  bool MoveKeys(ByteView from, ByteView to) {
    const int key_count = KeyCount(fileblock_);
    key_steps_.reserve(2 * static_cast<std::size_t>(key_count));
    for (int key_number = 1; key_number <= key_count; ++key_number) {
      const std::optional<IndexKey> new_key = KeyOf(to, key_number);
      const std::optional<IndexKey> old_key = KeyOf(from, key_number);
      if (!EngineOK()) return false;
      if (new_key == old_key) continue;
      if (old_key && !RemoveKey(key_number, *old_key)) return false;
      if (new_key && (object_.add_empty_keys_ || !new_key->empty()) && !InsertKey(key_number, *new_key)) return false;
    }
    return true;
  }

  std::optional<IndexKey> KeyOf(ByteView record, int key_number) const {
    if (record.empty() || !EngineOK()) return std::nullopt;
    return object_.BuildKey(record, key_number);
  }

  bool InsertKey(int key_number, const IndexKey& key) {
    if (!AddKey(fileblock_, key_number, ref_, key)) return false;
    key_steps_.push_back({key_number, key, true});
    return true;
  }

  bool RemoveKey(int key_number, const IndexKey& key) {
    if (DeleteKey(fileblock_, key_number, ref_, key)) {
      key_steps_.push_back({key_number, key, false});
    } else if (EngineError() == ErrorNumber::kKeyToDeleteNotFound) {
      ClearEngineError();  // An empty key that was never added.
    }
    return EngineOK();
  }

  /// Keeps the error that led to it.
  bool Undo() {
    const KeepEngineResult keep;
    const bool keys_restored = std::all_of(key_steps_.rbegin(), key_steps_.rend(), [&](const KeyStep& step) {
      return (step.added ? DeleteKey : AddKey)(fileblock_, step.key_number, ref_, step.key);
    });
    // Even with the keys astray: a rebuild goes by the records.
    const bool data_restored = added_data_ ? quorvel::DeleteRec(fileblock_, ref_) : RestoreData();
    return keys_restored && data_restored;
  }

  /// A write that failed may have changed any part of the record, or none.
  bool RestoreData() {
    if (overwritten_.empty()) return true;
    std::vector<std::uint8_t> present(overwritten_.size());
    return (quorvel::GetRec(fileblock_, ref_, present) && std::ranges::equal(present, overwritten_)) ||
           quorvel::PutRec(fileblock_, ref_, overwritten_);
  }

  TFileblockObject& object_;
  TFileblock* fileblock_;
  RecordRef ref_ = 0;
  bool added_data_ = false;
  ByteView overwritten_;
  std::vector<KeyStep> key_steps_;
};

bool TFileblockObject::AddRecord(RecordRef& ref, ByteView record) {
  return WhileLocked([&] { return RecordChange(*this).Add(ref, record); });
}

// The old keys come from the stored copy: records that compare as equal need not have the same bytes.

bool TFileblockObject::DeleteRecord(RecordRef ref, ByteView record) {
  return WhileLocked([&] {
    if (!ReadStoredRecord(ref)) return false;
    if (RecordDeleted(stored_record_)) return true;
    if (!RecordsEqual(record, stored_record_)) return FailWith(ErrorNumber::kRecordModified);
    return RecordChange(*this).Delete(ref, stored_record_);
  });
}

bool TFileblockObject::ModifyRecord(RecordRef ref, ByteView old_record, ByteView new_record) {
  ClearEngineError();
  return RecordsEqual(old_record, new_record) || WhileLocked([&] {
           if (!ReadStoredRecord(ref)) return false;
           if (RecordDeleted(stored_record_)) return FailWith(ErrorNumber::kRecordDeleted);
           if (!RecordsEqual(old_record, stored_record_)) return FailWith(ErrorNumber::kRecordModified);
           return RecordChange(*this).Modify(ref, stored_record_, new_record);
         });
}

bool TFileblockObject::PutRec(RecordRef ref, ByteView record) {
  return WhileLocked([&] { return quorvel::PutRec(fileblock_, ref, record); });
}

bool TFileblockObject::AddRec(RecordRef& ref, ByteView record) {
  return WhileLocked([&] { return quorvel::AddRec(fileblock_, ref, record); });
}

bool TFileblockObject::DeleteRec(RecordRef ref) {
  return WhileLocked([&] { return quorvel::DeleteRec(fileblock_, ref); });
}

bool TFileblockObject::ReadStoredRecord(RecordRef ref) {
  const std::int32_t length = RecordLengthOf(ref);
  if (!EngineOK()) return false;
  if (!engine::EngineGetMem(stored_record_, static_cast<std::size_t>(length)))
    return FailWith(ErrorNumber::kOutOfMemory);
  return GetRec(ref, stored_record_);
}

bool TFileblockObject::WhileLocked(const std::function<bool()>& change) {
  if (!CanAccess()) return false;
  // A hook that asks the user must not do so over a half-made change, with every other station locked out.
  const bool outer_change = std::exchange(changing_, true);
  const int outer_locks = lock_count_;
  if (Lock()) {
    change();
    Unlock();
    // After a failed release the next change's Unlock tries again.
    lock_count_ = outer_locks;
  }
  changing_ = outer_change;
  return EngineOK() || ReportFailure();
}

}  // namespace quorvel
