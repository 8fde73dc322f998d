#include "engine/fileblock/fileblock_locks.h"

#include "engine/fileblock/changes.h"
#include "engine/fileblock/repair.h"
#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

using Lock = TNetInfo::Lock;

bool ApplyChanges(TFileblock& fileblock, const ChangeSet& changes) {
  if (changes[kDataHeaderNumber] && !fileblock.data.ReadDataHeader()) return false;
  for (int key_number = 1; fileblock.indexes.Has(key_number); ++key_number) {
    if (changes[static_cast<std::size_t>(key_number)] && !fileblock.indexes[key_number].ReadKeyHeader()) return false;
  }
  // Only now, so that a failure above loses no announcement.
  return fileblock.mode.read_only || fileblock.net->slots.ClearSlot(fileblock.locks.station());
}

enum class Outcome { kFailed, kUpToDate, kSlotsBroken };

Outcome CheckForChanges(TFileblock& fileblock, host::ByteRange locked) {
  SlotArea& slots = fileblock.net->slots;
  if (!fileblock.data.CheckNotMarked()) return Outcome::kFailed;
  const std::optional<bool> valid = slots.Read(locked);
  if (!valid) return Outcome::kFailed;
  if (!*valid) return Outcome::kSlotsBroken;
  const std::optional<ChangeSet> changes = slots.ChangesFor(fileblock.locks.station());
  return !changes || ApplyChanges(fileblock, *changes) ? Outcome::kUpToDate : Outcome::kFailed;
}

/// Needs every slot locked.
bool RepairSlots(TFileblock& fileblock) {
  return RepairFileblock(fileblock) && fileblock.net->slots.PublishEverything(fileblock.locks.station());
}

/// Releases first whatever an earlier release could not.
bool LockAfresh(TFileblock& fileblock, host::ByteRange range, LockWait wait) {
  return fileblock.locks.ReleaseAll() && fileblock.locks.Lock(range, wait);
}

bool LockOtherSlots(TFileblock& fileblock) {
  const SlotArea& slots = fileblock.net->slots;
  const int own = fileblock.locks.station();
  const bool locked = fileblock.locks.Lock(slots.Slots(0, own - 1)) &&
                      fileblock.locks.Lock(slots.Slots(own + 1, slots.highest_station()));
  return locked || FailWith(ErrorNumber::kLockFailed);
}

ChangeSet UnwrittenHeaders(TFileblock& fileblock) {
  ChangeSet changes;
  changes[kDataHeaderNumber] = fileblock.data.header_pending();
  for (int key_number = 1; fileblock.indexes.Has(key_number); ++key_number) {
    changes[static_cast<std::size_t>(key_number)] = fileblock.indexes[key_number].unwritten();
  }
  return changes;
}

bool PublishChanges(TFileblock& fileblock) {
  SlotArea& slots = fileblock.net->slots;
  const int own = fileblock.locks.station();
  // The slot area comes back in the place of the journal, which must have served its purpose by then.
  if (fileblock.mode.save_mode) return WriteBack(fileblock) && slots.PublishEverything(own);

  // Nobody looks before the lock is released. This way round the changed flag is the last thing written, so a station
  // that dies in between leaves no change that the others do not hear of.
  const ChangeSet changes = UnwrittenHeaders(fileblock);
  return (changes.none() || slots.PublishToOtherSlots(own, changes)) && WriteBack(fileblock);
}

}  // namespace

bool LockOwnSlot(TFileblock& fileblock) {
  const host::ByteRange own_slot = fileblock.net->slots.SlotOf(fileblock.locks.station());
  if (!LockAfresh(fileblock, own_slot, kReadLockWait)) return FailWith(ErrorNumber::kAccessNotPossible);
  const Outcome outcome = CheckForChanges(fileblock, own_slot);
  if (outcome != Outcome::kSlotsBroken) return outcome == Outcome::kUpToDate;
  if (!LockOtherSlots(fileblock) || !RepairSlots(fileblock)) return false;
  return fileblock.locks.ReleaseAllBut(own_slot) || FailWith(ErrorNumber::kUnlockFailed);
}

bool TakeReadLock(TFileblock& fileblock) {
  if (!fileblock.takes_locks() || fileblock.holds(Lock::kRead)) return true;
  if (!ReleaseFileblockLock(fileblock)) return false;
  if (!LockOwnSlot(fileblock)) return RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kReadLockFailed);
  fileblock.net->lock = Lock::kRead;
  return true;
}

bool TakeWriteLock(TFileblock& fileblock) {
  if (!fileblock.takes_locks() || fileblock.holds(Lock::kWrite)) return true;
  if (!ReleaseFileblockLock(fileblock)) return false;
  const host::ByteRange all_slots = fileblock.net->slots.AllSlots();
  if (!LockAfresh(fileblock, all_slots, kWriteLockWait)) return FailWith(ErrorNumber::kLockFailed);

  const Outcome outcome = CheckForChanges(fileblock, all_slots);
  if (outcome == Outcome::kFailed || (outcome == Outcome::kSlotsBroken && !RepairSlots(fileblock))) return false;
  // In save mode the slot area makes way for the journal.
  if (fileblock.mode.save_mode && !fileblock.journal.EndJournal()) return false;
  fileblock.net->lock = Lock::kWrite;
  return true;
}

bool ReleaseFileblockLock(TFileblock& fileblock) {
  if (!fileblock.takes_locks() || fileblock.holds(Lock::kNone)) return true;
  if (fileblock.holds(Lock::kWrite) && !fileblock.mode.read_only && !PublishChanges(fileblock)) return false;
  // Even if the range stays locked for now: the slot area is back, so a further change has to lock anew.
  fileblock.net->lock = Lock::kNone;
  return fileblock.locks.ReleaseAll() || FailWith(ErrorNumber::kUnlockFailed);
}

}  // namespace quorvel::engine
