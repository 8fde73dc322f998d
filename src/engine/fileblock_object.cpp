// Opening and closing, retries, locks and reads. The changes are in fileblock_object_changes.cpp.

#include "engine/fileblock_object.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/network/lock_back_end.h"

namespace quorvel {
namespace {

using std::chrono::milliseconds;

// Limits the sum of the waits between attempts. The time that the attempts themselves take is not
// counted.
constexpr milliseconds kRetryWaitLimit{768};

// Random, so that two stations that collided do not come back in step. It is at least 1 ms, so the
// total grows with each retry and the loops end.
milliseconds RandomWait() {
  std::random_device source;
  return milliseconds(std::uniform_int_distribution<milliseconds::rep>(1, engine::kLockRetryStep.count())(source));
}

}  // namespace

TFileblockObject::~TFileblockObject() {
  const KeepEngineResult keep;
  Close();
}

bool TFileblockObject::Create(const FileblockName& name, std::int32_t record_length, const TKeyDescriptions& keys,
                              OpenMode mode) {
  return Close() && MakeFileblock(name, record_length, keys) && Open(name, mode);
}

bool TFileblockObject::Open(const FileblockName& name, OpenMode mode) {
  if (!Close()) return false;
  name_ = name;
  add_empty_keys_ = true;
  retry_wait_total_ = {};
  // Only a conflict gets as far as RetryNeeded, which waits or, at the limit, reports. Any other
  // error returns at once, without ErrorHook.
  while (!OpenFileblock(fileblock_, name_, mode)) {
    if (EngineErrorClass() != ErrorClass::kConflict || !RetryNeeded()) return false;
  }
  AfterOpen();
  return true;
}

bool TFileblockObject::Close() {
  ClearEngineError();
  if (!is_open()) return true;
  // Taken from the attempt itself, because ErrorHook may make engine calls that replace the result
  // state.
  bool closed = false;
  Retry([&] { closed = CloseFileblock(fileblock_); });
  // Left open, the files would keep out the very rebuild that they now need.
  AbandonFileblock(fileblock_);
  // A count left over from this fileblock would make TakeLock on the next one believe that the
  // lock is already held, and skip the engine.
  lock_count_ = read_lock_count_ = 0;
  if (closed) AfterClose();
  return closed;
}

bool TFileblockObject::Reorganize(const FileblockName& name, std::int32_t record_length, const TKeyDescriptions& keys,
                                  bool add_empty_keys, OpenMode mode) {
  return OpenRebuilt(name, add_empty_keys, mode, [&] { return DoReorganize(record_length, keys); });
}

bool TFileblockObject::Restructure(const FileblockName& name, std::int32_t old_record_length,
                                   std::int32_t new_record_length, const TKeyDescriptions& keys, bool add_empty_keys,
                                   OpenMode mode) {
  return OpenRebuilt(name, add_empty_keys, mode,
                     [&] { return DoRestructure(old_record_length, new_record_length, keys); });
}

bool TFileblockObject::OpenRebuilt(const FileblockName& name, bool add_empty_keys, OpenMode mode,
                                   const std::function<bool()>& rebuild) {
  if (!Close()) return false;
  name_ = name;
  add_empty_keys_ = add_empty_keys;
  // The progress callback lets other work run, which may choose other extensions.
  const FileExtensions extensions = CurrentFileExtensions();
  if (!rebuild()) return false;
  SetFileExtensions(extensions);
  if (!Open(name, mode)) return false;
  // Set a second time because Open puts it back to true. The first setting is the one that Rebuild
  // hands to the index plan.
  add_empty_keys_ = add_empty_keys;
  return true;
}

bool TFileblockObject::DoReorganize(std::int32_t record_length, const TKeyDescriptions& keys) {
  return Rebuild({.old_record_length = record_length, .new_record_length = record_length}, keys);
}

bool TFileblockObject::DoRestructure(std::int32_t old_record_length, std::int32_t new_record_length,
                                     const TKeyDescriptions& keys) {
  // The third argument is left as it came: ConvertRec only fills the target and says whether to
  // keep the record.
  const auto convert = [this](ByteView source, ByteSpan target, std::size_t&) { return ConvertRec(source, target); };
  return Rebuild({old_record_length, new_record_length, convert}, keys);
}

// BuildKey and ShowProgress are bound as virtual members, so the descendant's versions run. A
// failure is not retried. It goes straight to ErrorHook, and the answer stays false whatever the
// hook does to the result state.
bool TFileblockObject::Rebuild(const DataConversion& conversion, const TKeyDescriptions& keys) {
  const IndexPlan plan{keys, std::bind_front(&TFileblockObject::BuildKey, this), add_empty_keys_};
  if (RestructureFileblock(name_, conversion, plan, std::bind_front(&TFileblockObject::ShowProgress, this)))
    return true;
  ErrorHook();
  return false;
}

// Ends the program: there is no default conversion, and DoRestructure sends the records here
// unless a descendant overrides it.
bool TFileblockObject::ConvertRec(ByteView /*source*/, ByteSpan /*target*/) { std::abort(); }

bool TFileblockObject::ShowProgress(const RebuildProgress& /*progress*/) { return true; }

// "Not found" is an answer rather than a failure, so it ends the loop with the error still set but
// no hook called.
bool TFileblockObject::RetryNeeded() {
  if (EngineOK() || EngineErrorClass() == ErrorClass::kNotFound) return false;
  if (EngineErrorClass() == ErrorClass::kConflict) {
    if (retry_wait_total_ < kRetryWaitLimit) {
      // The last wait is cut to fit the limit. With 760 ms spent, at most 8 ms are left whatever
      // was drawn; one more attempt follows, and a conflict then becomes kTooManyRetries.
      const milliseconds wait = std::min(RandomWait(), kRetryWaitLimit - retry_wait_total_);
      EngineDelay(wait);
      retry_wait_total_ += wait;
      return true;
    }
    FailWith(ErrorNumber::kTooManyRetries);
  }
  ReportFailure();
  return false;
}

// Goes by the result state alone; what the attempt returns is not looked at. Each operation starts
// with the full waiting time.
template <typename Attempt>
bool TFileblockObject::Retry(const Attempt& attempt) {
  retry_wait_total_ = {};
  do {
    attempt();
  } while (RetryNeeded());
  return EngineOK();
}

// Inside a change this stays silent. WhileLocked calls it again after it has released the lock and
// put `changing_` back.
bool TFileblockObject::ReportFailure() {
  if (!changing_) ErrorHook();
  return EngineOK();
}

bool TFileblockObject::Lock() { return TakeLock(LockFileblock, lock_count_, read_lock_count_); }

bool TFileblockObject::ReadLock() { return TakeLock(ReadLockFileblock, read_lock_count_, lock_count_); }

// Only the first lock of a kind reaches the engine; further ones just count. Taking the other kind
// replaces the lock, so its count drops to zero: after two Locks and a ReadLock the counts are 0
// and 1, and a single Unlock releases.
bool TFileblockObject::TakeLock(bool (*take)(TFileblock*), int& count, int& other_count) {
  if (!CanAccess()) return false;
  // False may also mean that the question failed, hence EngineOK. Otherwise there is nothing to
  // lock, and nothing is counted.
  if (!IsNetFileblock()) return EngineOK();
  const bool locked = count > 0 || take(fileblock_);
  count = locked ? count + 1 : 0;
  other_count = 0;
  // The engine has waited for the lock already.
  retry_wait_total_ = kRetryWaitLimit;
  // With the waiting time marked as used up, this does not wait: it turns a conflict into
  // kTooManyRetries and reports it.
  RetryNeeded();
  return locked;
}

bool TFileblockObject::Unlock() {
  if (!CanAccess()) return false;
  const EngineResult pending = engine_result;
  int& count = lock_count_ > 0 ? lock_count_ : read_lock_count_;
  // Only the last of the nested locks is released in the engine. When that fails the count stays
  // at 1, so that a later Unlock can try again.
  if (count == 1 && !UnlockFileblock(fileblock_)) {
    ReportFailure();
    if (pending.ok) return false;
  } else if (count > 0) {
    --count;
  }
  engine_result = pending;
  return EngineOK();
}

bool TFileblockObject::IsLocked() { return CanAccess() && IsFileblockLocked(fileblock_); }

bool TFileblockObject::IsReadLocked() { return CanAccess() && IsFileblockReadLocked(fileblock_); }

// Without the qualifier the name would find this member instead of the plain operation. The same
// holds for the reads below.
bool TFileblockObject::IsNetFileblock() { return CanAccess() && quorvel::IsNetFileblock(fileblock_); }

int TFileblockObject::NumberOfKeys() { return CanAccess() ? KeyCount(fileblock_) : 0; }

std::int32_t TFileblockObject::RecordLength() { return CanAccess() ? RecLength(fileblock_) : 0; }

std::int32_t TFileblockObject::RecordSize(ByteView /*record*/) { return RecordLength(); }

// ReadStoredRecord sizes its buffer by this, so a descendant whose records differ in length has to
// override it.
std::int32_t TFileblockObject::RecordLengthOf(RecordRef /*ref*/) { return RecordLength(); }

bool TFileblockObject::ReadRecord(RecordRef ref, ByteSpan record) { return GetRec(ref, record); }

bool TFileblockObject::GetRec(RecordRef ref, ByteSpan record) {
  return CanAccess() && Retry([&] { quorvel::GetRec(fileblock_, ref, record); });
}

bool TFileblockObject::NextKey(int key_number, RecordRef& ref, IndexKey& key) {
  return CanAccess() && Retry([&] { quorvel::NextKey(fileblock_, key_number, ref, key); });
}

bool TFileblockObject::PrevKey(int key_number, RecordRef& ref, IndexKey& key) {
  return CanAccess() && Retry([&] { quorvel::PrevKey(fileblock_, key_number, ref, key); });
}

bool TFileblockObject::FindKey(int key_number, RecordRef& ref, const IndexKey& key) {
  return CanAccess() && Retry([&] { quorvel::FindKey(fileblock_, key_number, ref, key); });
}

bool TFileblockObject::SearchKey(int key_number, RecordRef& ref, IndexKey& key) {
  return CanAccess() && Retry([&] { quorvel::SearchKey(fileblock_, key_number, ref, key); });
}

bool TFileblockObject::FindKeyAndRef(int key_number, RecordRef& ref, IndexKey& key, ScanDirection direction) {
  return CanAccess() && Retry([&] { quorvel::FindKeyAndRef(fileblock_, key_number, ref, key, direction); });
}

bool TFileblockObject::KeyExists(int key_number, RecordRef ref, const IndexKey& key) {
  bool exists = false;
  // `exists` holds the answer of the last attempt, and counts only when the result state is good
  // as well.
  return CanAccess() && Retry([&] { exists = quorvel::KeyExists(fileblock_, key_number, ref, key); }) && exists;
}

std::int32_t TFileblockObject::UsedKeys(int key_number) {
  std::int32_t count = 0;
  if (CanAccess()) Retry([&] { count = quorvel::UsedKeys(fileblock_, key_number); });
  // Zero without access. After a failure it is whatever the last attempt gave, so the result state
  // has to be checked too.
  return count;
}

}  // namespace quorvel
