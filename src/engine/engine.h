#pragma once

#include <chrono>
#include <cstdint>

#include "engine/file_names.h"
#include "engine/key.h"
#include "engine/result_state.h"
#include "engine/types.h"
#include "platform/host/bytes.h"
#include "platform/host/locks.h"

// The storage engine's public operations. One thread.
//
// Each clears the result state, checks that the engine is started and that the fileblock is open, and leaves its
// outcome in the result state. An operation that does something returns EngineOK(); one that answers a question returns
// 0 or false when it failed. Key numbers count from 1.
//
// On a network fileblock a change needs the fileblock lock (kMustBeLocked), and a read takes the read lock for the
// length of the call unless the caller holds a lock.

namespace quorvel {

namespace host {
class File;
}

inline constexpr int kMinPageBuffers = 8;

/// Starts the engine and returns the number of page buffers, or 0 when it failed.
int InitEngine(NetworkType network_type, int page_buffers);

/// Closes what is open and leaves the engine as it was before InitEngine. Runs by itself at program exit.
void EngineExitProc();

/// Sleeps for this long, but an hour at most.
void EngineDelay(std::chrono::milliseconds duration);

// Fileblocks

/// Makes an empty fileblock in the place of any other of that name. Without keys it has no index file.
bool MakeFileblock(const FileblockName& name, std::int32_t record_length, const TKeyDescriptions& keys);

/// Replays a journal that a crash left behind. kNeedsReindexing says that the indexes are missing or may be out of step
/// with the records: ReorganizeFileblock mends that.
bool OpenFileblock(TFileblock*& fileblock, const FileblockName& name, OpenMode mode);

/// Makes the pointer null, unless the changes could not be written: then the fileblock stays open.
bool CloseFileblock(TFileblock*& fileblock);

/// Closes without writing anything more, and keeps the result state. No record is lost; if changes to the indexes are,
/// the next open reports kNeedsReindexing.
void AbandonFileblock(TFileblock*& fileblock);

/// Reports the first error met.
bool CloseAllFileblocks();

/// Deletes the index, dialog and data file, and reports on the data file.
bool DeleteFileblock(const FileblockName& name);

int KeyCount(TFileblock* fileblock);
std::int32_t RecLength(TFileblock* fileblock);
std::int32_t UsedRecs(TFileblock* fileblock);
std::int32_t UsedKeys(TFileblock* fileblock, int key_number);

/// The number of slots, the header's included.
std::int32_t FileLenInRecs(TFileblock* fileblock);

// Records. A buffer may be longer than a record; a shorter one fails with kReadError or kWriteError.

bool GetRec(TFileblock* fileblock, RecordRef ref, ByteSpan record, bool no_temporary_lock = false);
bool PutRec(TFileblock* fileblock, RecordRef ref, ByteView record, bool lock_not_required = false);

/// Uses the slot freed last, or a new one. The record's header must be 0.
bool AddRec(TFileblock* fileblock, RecordRef& ref, ByteView record);

/// Refuses a slot that is outside the file or free already.
bool DeleteRec(TFileblock* fileblock, RecordRef ref);

/// The first record in use from `ref` on; kNoUsedRecord when there is none.
bool ScanUsedRec(TFileblock* fileblock, RecordRef& ref, ScanDirection direction);
bool NextUsedRec(TFileblock* fileblock, RecordRef& ref);
bool PrevUsedRec(TFileblock* fileblock, RecordRef& ref);

// Keys. Each index has one position, shared by all callers, which the searches and the steps move.

bool AddKey(TFileblock* fileblock, int key_number, RecordRef ref, const IndexKey& key);
bool DeleteKey(TFileblock* fileblock, int key_number, RecordRef ref, const IndexKey& key);

/// The smallest reference stored with exactly this key; kKeyNotFound.
bool FindKey(TFileblock* fileblock, int key_number, RecordRef& ref, const IndexKey& key);

/// The first key that is not below `key`; kNoKeyAtOrAbove.
bool SearchKey(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key);

/// This key and reference, or else their neighbour in that direction; kKeyAndRefNotFound, kNoLargerKey, kNoSmallerKey.
bool FindKeyAndRef(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key, ScanDirection direction);

/// Step from the index's position or, when the index has changed since, from `key` and `ref`. Past the end they fail
/// with kNoLargerKey and kNoSmallerKey; the step after that, like the first after the open, starts at the other end.
bool NextKey(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key);
bool PrevKey(TFileblock* fileblock, int key_number, RecordRef& ref, IndexKey& key);

/// A reference of 0 stands for any. Leaves the position alone.
bool KeyExists(TFileblock* fileblock, int key_number, RecordRef ref, const IndexKey& key);

// Estimates of a place on a scale from 0 to `scale`, as for a scroll bar.

bool RecToRelPos(TFileblock* fileblock, std::uint16_t& position, std::uint16_t scale, RecordRef ref);
bool RelPosToRec(TFileblock* fileblock, std::uint16_t position, std::uint16_t scale, RecordRef& ref);
bool KeyToRelPos(TFileblock* fileblock, int key_number, std::uint16_t& position, std::uint16_t scale,
                 const IndexKey& key, RecordRef ref);

/// A position that lies before the first key gives an empty key with reference 0.
bool RelPosToKey(TFileblock* fileblock, int key_number, std::uint16_t position, std::uint16_t scale, IndexKey& key,
                 RecordRef& ref);

// Stations. Without the network flag the locks do nothing and are never held.

bool IsNetFileblock(TFileblock* fileblock);

/// The same, but an error that was pending stays.
bool IsNetFileblockQuiet(TFileblock* fileblock);

/// Waits up to 3 seconds until no other station reads or writes.
bool LockFileblock(TFileblock* fileblock);

/// Waits up to 768 ms until no other station writes.
bool ReadLockFileblock(TFileblock* fileblock);

/// Releases either lock, and tells the other stations what changed.
bool UnlockFileblock(TFileblock* fileblock);

bool IsFileblockLocked(TFileblock* fileblock);
bool IsFileblockReadLocked(TFileblock* fileblock);

/// Whether this station has locked the one record. No operation does that, so the answer is false.
bool IsRecordLocked(TFileblock* fileblock, RecordRef ref);

/// How many stations have the fileblock open, this one included.
int CountActiveStations(TFileblock* fileblock);

/// How long to wait for a lock, and how long between two tries. The default is one try.
struct LockWait {
  std::chrono::milliseconds timeout{0};
  std::chrono::milliseconds step{0};
};

/// A range lock through the network back-end. Both answer true while the engine is not started.
bool NetLockRegion(host::File& file, host::ByteRange range, LockWait wait = {});
bool NetUnlockRegion(host::File& file, host::ByteRange range);

}  // namespace quorvel
