#pragma once

#include "engine/fileblock/fileblock.h"

// The four changes, and what makes each safe against a crash. Outside save mode that is the changed flag, which is set
// before the first of them. In save mode each is journaled, is on disk when it returns, and is taken back if it fails.

namespace quorvel::engine {

bool AddSlot(TFileblock& fileblock, RecordRef& ref, ByteView record);
bool FreeSlot(TFileblock& fileblock, RecordRef ref);
bool InsertKey(TFileblock& fileblock, int key_number, RecordRef ref, const IndexKey& key);
bool RemoveKey(TFileblock& fileblock, int key_number, RecordRef ref, const IndexKey& key);

/// Writes all that is still only in memory, and then clears the changed flag.
bool WriteBack(TFileblock& fileblock);

// A record and its keys take several changes, between which the indexes are out of step, and no journal covers that.
// These two public operations keep the changed flag set around them, in save mode too.

bool BeginRecordChange(TFileblock* fileblock);

/// Without `in_step` the flag stays set for good. Keeps the result state.
void EndRecordChange(TFileblock* fileblock, bool in_step);

}  // namespace quorvel::engine
