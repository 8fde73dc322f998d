#pragma once

#include "engine/index/index.h"

// Invariants: all leaves lie at one depth, and every page but the root is at least half full.

namespace quorvel::engine {

/// A full page passes items to a neighbour that has room before it splits. kKeyTooLong, kDuplicateKey.
bool TreeInsert(Index& index, const IndexKey& key, RecordRef ref);

/// The reference counts only where the index allows duplicates. kKeyToDeleteNotFound.
bool TreeDelete(Index& index, const IndexKey& key, RecordRef ref);

}  // namespace quorvel::engine
