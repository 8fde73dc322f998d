/*
 * Frames each public operation: the checks before its body and the release of locks after it.
 * RunCall enters first, then meets the needs, and leaves even when a need was not met.
 */
#include "engine/fileblock/call_frame.h"

#include <algorithm>

#include "engine/fileblock/fileblock_locks.h"
#include "engine/fileblock/repair.h"

namespace quorvel::engine {

using Lock = TNetInfo::Lock;

EngineState& EngineState::Instance() {
  // Never destroyed: fileblocks are still closed while the program exits.
  static EngineState& state = *new EngineState;
  return state;
}

bool EngineState::IsOpen(const TFileblock* fileblock) const {
  // Compares addresses only, so a pointer to a fileblock closed long ago can be tested without
  // being read.
  return std::ranges::count(open_fileblocks, fileblock, &std::unique_ptr<TFileblock>::get) > 0;
}

bool EnterEngineCall() {
  ClearEngineError();
  return EngineState::Instance().back_end != nullptr || FailWith(ErrorNumber::kNotInitialized);
}

bool EnterEngineCall(const TFileblock* fileblock) {
  return EnterEngineCall() && (EngineState::Instance().IsOpen(fileblock) || FailWith(ErrorNumber::kInvalidFileblock));
}

bool MeetNeeds(TFileblock& fileblock, const Needs& needs) {
  if (needs.write_access && fileblock.mode.read_only) return FailWith(ErrorNumber::kReadOnly);
  if (needs.write_lock && fileblock.net && !fileblock.holds(Lock::kWrite)) return FailWith(ErrorNumber::kMustBeLocked);
  if (needs.key_number && !fileblock.indexes.Has(*needs.key_number)) return FailWith(ErrorNumber::kInvalidKeyNumber);

  // A pending repair comes before the lock and the check for a half changed index, since nothing
  // may be read or written until the journal is replayed.
  if ((needs.write_access || needs.current_view) && !FinishPendingRepair(fileblock)) return false;
  // This lock is not entered in net->lock, which stays kNone; by that LeaveEngineCall knows that
  // it has to release it.
  if (needs.current_view && fileblock.takes_locks() && fileblock.holds(Lock::kNone) && !LockOwnSlot(fileblock)) {
    return RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kLockPreventsOperation);
  }
  if (needs.key_number && fileblock.indexes[*needs.key_number].half_changed()) {
    return FailWith(ErrorNumber::kNeedsReindexing);
  }
  return true;
}

void LeaveEngineCall(TFileblock& fileblock) {
  if (fileblock.mode.read_only || fileblock.net) {
    RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kLockPreventsTransfer);
  }
  // The call's own read lock, or what an attempt to lock has left behind.
  if (fileblock.holds(Lock::kNone) && !fileblock.locks.ReleaseAll()) FailWith(ErrorNumber::kReleaseFailed);
}

}  // namespace quorvel::engine
