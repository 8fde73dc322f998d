/*
 * Reads, writes, adds, deletes and scans records, each call passing its needs and a lambda to
 * RunCall. The three scan calls share Scan and FindUsedRecord and differ in the starting slot and
 * the direction. Adding and deleting go through AddSlot and FreeSlot, while GetRec and PutRec
 * reach the data file directly and let the caller do without the lock.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/changes.h"

namespace quorvel {

using namespace engine;

namespace {

// Walks the slots from start until one is in use, and sets ref on success only. The direction is
// used as the step, so a step of 0 looks at the starting slot alone.
bool FindUsedRecord(DataFile& data, RecordRef& ref, std::int64_t start, ScanDirection direction) {
  const int step = static_cast<int>(direction);
  // Starts outside the file are drawn to its near end: going forward from -5 begins at slot 1.
  // With a step of 0 nothing is adjusted, and such a start ends in kNoUsedRecord.
  if (step > 0) start = std::max<std::int64_t>(start, 1);
  if (step < 0) start = std::min<std::int64_t>(start, data.slot_count());
  for (std::int64_t slot = start; slot >= 1 && slot <= data.slot_count(); slot += step) {
    const std::optional<std::int32_t> record_header = data.ReadRecordHeader(static_cast<RecordRef>(slot));
    // A header of 0 marks a record in use; other values are passed over.
    if (record_header == 0) {
      ref = static_cast<RecordRef>(slot);
      return true;
    }
    // A plain read error ends the scan as if no record were left. Other failures are reported as
    // such, with a refused access renumbered for scans.
    if (!record_header && EngineError() != ErrorNumber::kReadError) {
      return RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kLockPreventsScan);
    }
    if (!record_header || step == 0) break;
  }
  return FailWith(ErrorNumber::kNoUsedRecord);
}

bool Scan(TFileblock* fileblock, RecordRef& ref, std::int64_t start, ScanDirection direction) {
  return RunCall(fileblock, kReading, [&] { return FindUsedRecord(fileblock->data, ref, start, direction); });
}

}  // namespace

std::int32_t RecLength(TFileblock* fileblock) {
  return RunCall(fileblock, {}, [&] { return fileblock->data.header().record_length; });
}

std::int32_t UsedRecs(TFileblock* fileblock) {
  return RunCall(fileblock, kReading, [&] {
    const SlotUsage& usage = fileblock->data.header().usage;
    // With 10 slots of which 3 are free, 7 records are in use.
    return usage.slot_count - usage.free_count;
  });
}

std::int32_t FileLenInRecs(TFileblock* fileblock) {
  // One more than the highest record number, so 10 slots give 11.
  return RunCall(fileblock, kReading, [&] { return fileblock->data.slot_count() + 1; });
}

bool GetRec(TFileblock* fileblock, RecordRef ref, ByteSpan record, bool no_temporary_lock) {
  return RunCall(fileblock, {.current_view = !no_temporary_lock}, [&] { return fileblock->data.Read(ref, record); });
}

bool PutRec(TFileblock* fileblock, RecordRef ref, ByteView record, bool lock_not_required) {
  // Doing without the lock does not lift the demand for write access.
  return RunCall(fileblock, {.write_access = true, .write_lock = !lock_not_required}, [&] {
    return fileblock->data.Write(ref, record) && (!fileblock->commits() || fileblock->data.Commit());
  });
}

bool AddRec(TFileblock* fileblock, RecordRef& ref, ByteView record) {
  return RunCall(fileblock, kWriting, [&] { return AddSlot(*fileblock, ref, record); });
}

bool DeleteRec(TFileblock* fileblock, RecordRef ref) {
  // The check comes first, so a refused ref leaves the file as it was.
  return RunCall(fileblock, kWriting, [&] { return fileblock->data.CheckDeletable(ref) && FreeSlot(*fileblock, ref); });
}

bool ScanUsedRec(TFileblock* fileblock, RecordRef& ref, ScanDirection direction) {
  return Scan(fileblock, ref, ref, direction);
}

bool NextUsedRec(TFileblock* fileblock, RecordRef& ref) {
  // Widened before the addition, so that the highest possible ref cannot overflow.
  return Scan(fileblock, ref, std::int64_t{ref} + 1, ScanDirection::kForward);
}

bool PrevUsedRec(TFileblock* fileblock, RecordRef& ref) {
  return Scan(fileblock, ref, std::int64_t{ref} - 1, ScanDirection::kBackward);
}

}  // namespace quorvel
