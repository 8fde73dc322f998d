/*
 * Answers questions about how a fileblock is shared and passes lock requests on. The calls that
 * take a fileblock do their work in a lambda given to RunCall. The two region calls take a bare
 * file instead, so they go through EnterEngineCall and straight to the back end.
 */
#include "engine/engine.h"
#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/fileblock_locks.h"

namespace quorvel {

using namespace engine;

bool IsNetFileblock(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return fileblock->net.has_value(); });
}

// The caller's earlier outcome comes back only when the question itself succeeded. If it failed,
// that failure stays in engine_result.
bool IsNetFileblockQuiet(TFileblock* fileblock) {
  const EngineResult pending = engine_result;
  const bool answer = IsNetFileblock(fileblock);
  if (EngineOK()) engine_result = pending;
  return answer;
}

bool LockFileblock(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return TakeWriteLock(*fileblock); });
}

bool ReadLockFileblock(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return TakeReadLock(*fileblock); });
}

bool UnlockFileblock(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return ReleaseFileblockLock(*fileblock); });
}

bool IsFileblockLocked(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return fileblock->holds(TNetInfo::Lock::kWrite); });
}

bool IsFileblockReadLocked(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return fileblock->holds(TNetInfo::Lock::kRead); });
}

bool IsRecordLocked(TFileblock* fileblock, RecordRef /*ref*/) {
  return RunCall(fileblock, {}, [] { return false; });
}

// A fileblock that is not shared, or takes no locks, has one station: the caller. Zero means that
// the locks gave no count.
int CountActiveStations(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] {
    return fileblock->shared && fileblock->takes_locks() ? fileblock->locks.CountActiveStations().value_or(0) : 1;
  });
}

bool NetLockRegion(host::File& file, host::ByteRange range, LockWait wait) {
  return !EnterEngineCall() || EngineState::Instance().back_end->lock(file, range, wait);
}

bool NetUnlockRegion(host::File& file, host::ByteRange range) {
  return !EnterEngineCall() || EngineState::Instance().back_end->unlock(file, range);
}

}  // namespace quorvel
