#include "engine/fileblock/changes.h"

#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/repair.h"
#include "engine/index/tree_changes.h"

namespace quorvel::engine {
namespace {

/// Whether the change was turned down for what it asked, rather than hindered by the disk.
bool WasRefused() {
  return EngineErrorClass() == ErrorClass::kNotFound || EngineError() == ErrorNumber::kKeyTooLong ||
         EngineError() == ErrorNumber::kConsistencyEndangered;
}

/// Ends the journal of a change, or takes the change back and reports `undone`.
bool Conclude(TFileblock& fileblock, bool succeeded, ErrorNumber undone) {
  if (succeeded && fileblock.journal.EndJournal()) return true;
  if (fileblock.journal.records().empty()) return !WasRefused() && FailWith(undone);
  fileblock.repair_pending = true;
  return FinishPendingRepair(fileblock) && FailWith(undone);
}

template <typename Change>
bool ChangeData(TFileblock& fileblock, ErrorNumber undone, const Change& change) {
  DataFile& data = fileblock.data;
  if (!fileblock.mode.save_mode) return data.MarkChanged() && change();
  fileblock.journal.Begin(kDataHeaderNumber, data.header().Image());
  return Conclude(fileblock, change() && data.WriteHeader() && (!fileblock.commits() || data.Commit()), undone);
}

template <typename Change>
bool ChangeIndex(TFileblock& fileblock, int key_number, ErrorNumber undone, const Change& change) {
  Index& index = fileblock.indexes[key_number];
  if (fileblock.mode.save_mode) {
    fileblock.journal.Begin(key_number, index.header().Image());
    const bool commits = fileblock.commits();
    const bool succeeded = (!commits || fileblock.data.CommitChangedFlag()) && change(index) && index.Flush() &&
                           (!commits || fileblock.indexes.Commit());
    return Conclude(fileblock, succeeded, undone);
  }
  if (fileblock.data.MarkChanged() && change(index)) return true;
  if (index.half_changed()) {
    index.DropPages();
    fileblock.data.MarkOutOfStep();
  }
  return false;
}

}  // namespace

bool AddSlot(TFileblock& fileblock, RecordRef& ref, ByteView record) {
  RecordRef added = 0;
  const auto add = [&] { return fileblock.data.Add(added, record, fileblock.active_journal()); };
  if (!ChangeData(fileblock, ErrorNumber::kAddRecUndone, add)) return false;
  ref = added;
  return true;
}

bool FreeSlot(TFileblock& fileblock, RecordRef ref) {
  return ChangeData(fileblock, ErrorNumber::kDeleteRecUndone,
                    [&] { return fileblock.data.Free(ref, fileblock.active_journal()); });
}

bool InsertKey(TFileblock& fileblock, int key_number, RecordRef ref, const IndexKey& key) {
  return ChangeIndex(fileblock, key_number, ErrorNumber::kAddKeyUndone,
                     [&](Index& index) { return TreeInsert(index, key, ref); });
}

bool RemoveKey(TFileblock& fileblock, int key_number, RecordRef ref, const IndexKey& key) {
  return ChangeIndex(fileblock, key_number, ErrorNumber::kDeleteKeyUndone,
                     [&](Index& index) { return TreeDelete(index, key, ref); });
}

bool WriteBack(TFileblock& fileblock) {
  return FinishPendingRepair(fileblock) && fileblock.indexes.FlushIndex() && fileblock.data.Settle();
}

bool BeginRecordChange(TFileblock* fileblock) {
  return RunCall(fileblock, kWriting, [&] {
    return fileblock->data.out_of_step() ? FailWith(ErrorNumber::kNeedsReindexing) : fileblock->data.MarkChanged();
  });
}

void EndRecordChange(TFileblock* fileblock, bool in_step) {
  const KeepEngineResult keep;
  if (!EnterEngineCall(fileblock)) return;
  if (!in_step) {
    fileblock->data.MarkOutOfStep();
  } else if (fileblock->mode.save_mode) {
    // The change itself is done either way. If this fails, the unlock or the close tries again and reports it. Nor does
    // it need a commit: a flag that outlives a power cut costs a rebuild, but no data.
    WriteBack(*fileblock);
  }
}

}  // namespace quorvel::engine
