#pragma once

// The commands on a database's tag list, with their questions, progress displays and messages. Cancelling keeps what
// has been done. The current record stays current; when it was deleted, the first one takes its place.

namespace quorvel {

class TDatabaseFile;

/// One Tag All takes no more than this many records: the first ones in sort order.
inline constexpr int kMaxTaggedAtOnce = 16368;

void TagAll(TDatabaseFile& database);
void UntagAll(TDatabaseFile& database);

/// Records that could not be deleted stay tagged.
void DeleteTagged(TDatabaseFile& database);

}  // namespace quorvel
