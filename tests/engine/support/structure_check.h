#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/file_names.h"
#include "engine/key.h"
#include "engine/types.h"

// Looks at a fileblock's files as another program would: byte by byte, without the engine's code. The fileblock must be
// closed, or have nothing unwritten.

namespace quorvel::test {

using KeyBuilder = std::function<IndexKey(ByteView record, int key_number)>;

/// The first thing that is wrong with the files; empty when they are sound. That means: the changed flag is 0; every
/// slot and page is either in use once or on its free chain; the headers count right; pages are at least half full, in
/// order, and all leaves equally deep. With `build_key`, each index also holds exactly the keys of the records in use.
std::string FindDefect(const FileblockPaths& paths, const KeyBuilder& build_key = {}, bool add_empty_keys = true);

/// The records in use in a data or save file, up to its end.
std::map<RecordRef, std::string> StoredRecords(const std::string& path);

/// The number of levels of a sound index.
int TreeDepth(const FileblockPaths& paths, int key_number);

}  // namespace quorvel::test
