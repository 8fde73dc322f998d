#pragma once

#include "engine/fileblock/fileblock.h"

// Whoever takes a lock first catches up with the other stations, and takes back what a writer that died in save mode
// left unfinished. A writer that died with the changed flag set ends the attempt with kNeedsReindexing.
//
// After a failure a range may still be locked; LeaveEngineCall releases it.

namespace quorvel::engine {

bool TakeReadLock(TFileblock& fileblock);
bool TakeWriteLock(TFileblock& fileblock);

/// A write lock whose changes cannot be published stays held.
bool ReleaseFileblockLock(TFileblock& fileblock);

/// The read lock for the length of one call; kAccessNotPossible while another station writes.
bool LockOwnSlot(TFileblock& fileblock);

}  // namespace quorvel::engine
