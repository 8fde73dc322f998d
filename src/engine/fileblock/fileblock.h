#pragma once

#include <optional>
#include <vector>

#include "engine/data/data_file.h"
#include "engine/index/cursor.h"
#include "engine/index/index_file.h"
#include "engine/journal/journal.h"
#include "engine/network/dialog_locks.h"
#include "engine/network/slot_area.h"
#include "engine/types.h"

namespace quorvel {

/// What a fileblock that was opened with the network flag knows about this station.
struct TNetInfo {
  enum class Lock { kNone, kRead, kWrite };

  engine::SlotArea slots;
  Lock lock = Lock::kNone;  ///< The caller's. The read lock that one call takes for itself does not show here.
};

struct TFileblock {
  TFileblock(OpenMode open_mode, const engine::LockBackEnd& back_end)
      : mode(open_mode),
        shared(mode.network && back_end.station_count > 0),
        locks(back_end, dialog.handle()),
        journal(dialog, !shared) {}

  engine::Cursor& cursor(int key_number) { return cursors[static_cast<std::size_t>(key_number - 1)]; }

  /// Null outside save mode.
  engine::Journal* active_journal() { return mode.save_mode ? &journal : nullptr; }

  /// Save mode forces its writes to disk only where no network lies in between.
  bool commits() const { return mode.save_mode && !shared; }

  bool takes_locks() const { return net && !mode.no_lock; }
  bool holds(TNetInfo::Lock lock) const { return net && net->lock == lock; }

  const OpenMode mode;
  const bool shared;  ///< Other stations can have the files open too.

  engine::EngineFile dialog;
  engine::DialogLocks locks;
  engine::Journal journal;
  engine::DataFile data;
  engine::IndexFile indexes;
  std::vector<engine::Cursor> cursors;
  std::optional<TNetInfo> net;

  /// A failed change could not be taken back. Its journal must be replayed before anything is read or written.
  bool repair_pending = false;
};

}  // namespace quorvel
