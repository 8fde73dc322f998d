#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/reorganize.h"

namespace quorvel {

/// A fileblock with what the plain operations lack: conflicts are retried for 768 ms, the indexes follow the records,
/// and a record that another station changed is not overwritten. A descendant says how keys are built.
///
/// An operation that does something returns EngineOK() as it stands at the end, which is after ErrorHook: a hook that
/// makes engine calls replaces the outcome. While the object is closed, operations fail with kInvalidFileblock.
class TFileblockObject {
 public:
  TFileblockObject(const TFileblockObject&) = delete;
  TFileblockObject& operator=(const TFileblockObject&) = delete;

  /// Closes what is still open, and keeps the result state. The descendant is gone by then and hears of no failure, so
  /// one that wants to report it calls Close in its own destructor.
  virtual ~TFileblockObject();

  bool is_open() const { return fileblock_ != nullptr; }
  const FileblockName& name() const { return name_; }

  /// For the plain operations. Null while closed, and another one after each open.
  TFileblock* fileblock() const { return fileblock_; }

  /// Afterwards the object is closed, also when the changes could not be written. True when it was not open.
  bool Close();

  // Records with their keys. A step that fails is undone (kUndoFailed when that fails too). `record` and `old_record`
  // are the caller's copy as it was read: kRecordModified when the stored one differs from it by now.

  bool AddRecord(RecordRef& ref, ByteView record);

  /// A record that is deleted already counts as done.
  bool DeleteRecord(RecordRef ref, ByteView record);

  /// kRecordDeleted when the record is gone.
  bool ModifyRecord(RecordRef ref, ByteView old_record, ByteView new_record);

  // The plain operations of the same names, retried. "Not found" does not reach ErrorHook.

  bool ReadRecord(RecordRef ref, ByteSpan record);
  bool NextKey(int key_number, RecordRef& ref, IndexKey& key);
  bool PrevKey(int key_number, RecordRef& ref, IndexKey& key);
  bool FindKey(int key_number, RecordRef& ref, const IndexKey& key);
  bool SearchKey(int key_number, RecordRef& ref, IndexKey& key);
  bool FindKeyAndRef(int key_number, RecordRef& ref, IndexKey& key, ScanDirection direction);
  bool KeyExists(int key_number, RecordRef ref, const IndexKey& key);
  std::int32_t UsedKeys(int key_number);

  int NumberOfKeys();
  std::int32_t RecordLength();
  bool IsNetFileblock();

  // The locks nest. They make one attempt; a conflict is kTooManyRetries.

  virtual bool Lock();
  virtual bool ReadLock();

  /// Keeps an error that was pending, and then returns false too.
  virtual bool Unlock();

  virtual bool IsLocked();
  virtual bool IsReadLocked();

 protected:
  TFileblockObject() = default;

  // Each of these four closes what was open, and leaves the object open exactly when it succeeded.

  bool Create(const FileblockName& name, std::int32_t record_length, const TKeyDescriptions& keys, OpenMode mode);

  /// Only a conflict that lasts reaches ErrorHook.
  bool Open(const FileblockName& name, OpenMode mode);

  /// Drops the deleted records and rebuilds the indexes. Without `add_empty_keys` a record whose key is empty stays out
  /// of that index, from then on too.
  bool Reorganize(const FileblockName& name, std::int32_t record_length, const TKeyDescriptions& keys,
                  bool add_empty_keys, OpenMode mode);

  /// The same, with every record going through ConvertRec.
  bool Restructure(const FileblockName& name, std::int32_t old_record_length, std::int32_t new_record_length,
                   const TKeyDescriptions& keys, bool add_empty_keys, OpenMode mode);

  /// Reports a failure through FailWith. During a rebuild the object is not open.
  virtual IndexKey BuildKey(ByteView record, int key_number) const = 0;

  virtual bool RecordsEqual(ByteView a, ByteView b) const = 0;

  /// Fills `target`, which comes zeroed, and returns whether to keep it. Sees the deleted records too. A descendant
  /// that calls Restructure must supply it.
  virtual bool ConvertRec(ByteView source, ByteSpan target);

  /// Called after each record of a Reorganize or Restructure. False stops the work.
  virtual bool ShowProgress(const RebuildProgress& progress);

  /// Called with the failure in the result state. A record operation calls it once, after it has released its lock.
  virtual void ErrorHook() {}

  virtual void AfterOpen() {}
  virtual void AfterClose() {}

  /// While this is false, operations do nothing and return false.
  virtual bool CanAccess() { return true; }

  /// Asked after each attempt. Waits before it answers true.
  virtual bool RetryNeeded();

  virtual bool RecordDeleted(ByteView record) const { return !IsRecordInUse(record); }
  virtual std::int32_t RecordSize(ByteView record);
  virtual std::int32_t RecordLengthOf(RecordRef ref);

  // The data record alone, without its keys.

  virtual bool GetRec(RecordRef ref, ByteSpan record);
  virtual bool PutRec(RecordRef ref, ByteView record);
  virtual bool AddRec(RecordRef& ref, ByteView record);
  virtual bool DeleteRec(RecordRef ref);

  virtual bool DoReorganize(std::int32_t record_length, const TKeyDescriptions& keys);
  virtual bool DoRestructure(std::int32_t old_record_length, std::int32_t new_record_length,
                             const TKeyDescriptions& keys);

 private:
  class RecordChange;

  /// Asks RetryNeeded after each attempt.
  template <typename Attempt>
  bool Retry(const Attempt& attempt);

  bool OpenRebuilt(const FileblockName& name, bool add_empty_keys, OpenMode mode, const std::function<bool()>& rebuild);
  bool Rebuild(const DataConversion& conversion, const TKeyDescriptions& keys);

  bool TakeLock(bool (*take)(TFileblock*), int& count, int& other_count);

  /// Runs a change under the fileblock lock, and reports its failure once that is released.
  bool WhileLocked(const std::function<bool()>& change);

  /// Into the work buffer.
  bool ReadStoredRecord(RecordRef ref);

  /// Calls ErrorHook, unless a change is under way, and returns the outcome after it.
  bool ReportFailure();

  TFileblock* fileblock_ = nullptr;
  FileblockName name_;
  int lock_count_ = 0;
  int read_lock_count_ = 0;
  bool add_empty_keys_ = true;
  bool changing_ = false;
  std::chrono::milliseconds retry_wait_total_{0};
  std::vector<std::uint8_t> stored_record_;
};

}  // namespace quorvel
