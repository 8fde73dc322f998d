/*
 * Builds the index file anew from the records of the data file. Run checks the plan and the data
 * file, replaces the index file, fills one index after another and then closes the files in a
 * fixed order. For each record in use, AddKeyOf builds a key and inserts it; a duplicate goes to
 * the log and, if the plan says so, DeleteRecord takes the record out of the earlier indexes and
 * the data file. A step that fails ends the run.
 */
#include <algorithm>

#include "engine/data/data_file.h"
#include "engine/index/index_file.h"
#include "engine/index/tree_changes.h"
#include "engine/rebuild/rebuild_log.h"
#include "engine/rebuild/record_reader.h"
#include "engine/rebuild/steps.h"
#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

/// One pass over the data file for each index, so that the cache serves one tree at a time.
class IndexRebuilder {
 public:
  IndexRebuilder(const FileblockPaths& paths, const IndexPlan& plan, const ProgressCallback& progress)
      : paths_(paths), plan_(plan), progress_(progress), log_(paths.log) {}

  bool log_written() const { return log_.written(); }

  bool Run() {
    // The plan and the data file are checked first, because MakeFreshIndex deletes the old index.
    if (!CheckKeyDescriptions(plan_.keys) || !OpenDataFile() || !MakeFreshIndex()) return false;
    for (int key_number = 1; indexes_.Has(key_number); ++key_number) {
      if (!FillIndex(key_number)) return false;
    }
    // The changed flag is cleared only when all else is on disk.
    return log_.Close() && indexes_.FlushIndex() && indexes_.Commit() && indexes_.file().Close() &&
           CommitFolderOf(paths_.index) && data_.Commit() && data_.Settle() && data_.file().Close();
  }

 private:
  bool OpenDataFile() {
    if (!data_.Open(paths_.data, host::Access::kReadWrite, host::Sharing::kDenyAll)) {
      return RenumberFailure(ErrorNumber::kInvalidRecordLength, ErrorNumber::kDataFileInconsistent);
    }
    return CheckDataFile() && CheckSlotLength(data_.header().record_length, plan_.variable_length);
  }

  bool CheckDataFile() {
    const std::optional<std::uint64_t> size = data_.file().Size();
    if (!size) return false;
    const SlotUsage& usage = data_.header().usage;
    if (!usage.IsPlausible() || *size != data_.header().FileSize()) return FailWith(ErrorNumber::kDataFileInconsistent);
    if (usage.free_head == kEndOfChain) return true;
    // A free head outside the file is given the link 0, which is refused below just like a 0 read
    // from the slot. A failed read gives no link at all, and so keeps its own error.
    const std::optional<std::int32_t> link =
        usage.Contains(usage.free_head) ? data_.ReadRecordHeader(usage.free_head) : 0;
    return link && (*link != 0 || FailWith(ErrorNumber::kDataFileInconsistent));
  }

  bool MakeFreshIndex() {
    // The old log has to go too: a new one is made only with its first line, so a rebuild with
    // nothing to note would leave the old one standing.
    return data_.AnnounceKeyCount(static_cast<int>(plan_.keys.size())) && DeleteIfPresent(paths_.dialog) &&
           DeleteIfPresent(paths_.log) && DeleteIfPresent(paths_.index) && indexes_.Create(paths_.index, plan_.keys);
  }

  bool FillIndex(int key_number) {
    RecordReader reader(data_.file(), data_.record_length(), plan_.variable_length);
    RebuildProgress progress{.key_number = key_number};
    for (;;) {
      const std::optional<bool> more = reader.Next();
      if (more != true) return more.has_value();
      if (!IsRecordInUse(reader.record())) continue;
      if (!AddKeyOf(reader, key_number)) return false;
      ++progress.records_read;
      progress.records_written = indexes_[key_number].header().key_count;
      progress.record = reader.record();
      if (!ReportProgress(progress_, progress)) return false;
    }
  }

  std::optional<IndexKey> BuildKey(ByteView record, int key_number) const {
    const IndexKey key = plan_.build_key(record, key_number);
    // The callback reports failure through the engine error, whatever its number. An error left
    // over from an earlier step would therefore be taken for its own.
    if (!EngineOK()) return NothingBecause(ErrorNumber::kBuildKeyFailed);
    return key;
  }

  bool AddKeyOf(const RecordReader& reader, int key_number) {
    const std::optional<IndexKey> key = BuildKey(reader.record(), key_number);
    if (!key) return false;
    if ((key->empty() && !plan_.add_empty_keys) || TreeInsert(indexes_[key_number], *key, reader.ref())) return true;
    if (EngineError() != ErrorNumber::kDuplicateKey) return false;
    // The duplicate is dealt with here. Left standing, its error would make the next BuildKey
    // fail, which may be the one in DeleteRecord.
    ClearEngineError();
    return log_.NoteKey(*key, key_number, reader.ref()) &&
           (!plan_.delete_duplicates || DeleteRecord(reader, key_number));
  }

  /// With the keys that the passes before `key_number` gave it.
  bool DeleteRecord(const RecordReader& reader, int key_number) {
    if (!log_.NoteDeletion(reader.record())) return false;
    // A duplicate found in index 3 has its keys in indexes 1 and 2 removed; index 3 refused it,
    // and later ones have not been filled. Had an earlier index refused the record, it would have
    // been deleted in that pass. build_key must give the same key as before, or TreeDelete looks
    // for one that was not inserted.
    for (int earlier = 1; earlier < key_number; ++earlier) {
      const std::optional<IndexKey> key = BuildKey(reader.record(), earlier);
      if (!key) return false;
      // AddKeyOf left this key out by the same test, so there is nothing to delete.
      if (key->empty() && !plan_.add_empty_keys) continue;
      if (!TreeDelete(indexes_[earlier], *key, reader.ref())) return false;
    }
    return std::ranges::all_of(reader.slots(), [&](RecordRef slot) { return data_.Free(slot, nullptr); }) &&
           data_.WriteHeader();
  }

  const FileblockPaths& paths_;
  const IndexPlan& plan_;
  const ProgressCallback& progress_;
  DataFile data_;
  IndexFile indexes_;
  RebuildLog log_;
};

}  // namespace

bool RebuildIndexFile(const FileblockPaths& paths, const IndexPlan& plan, bool& log_written,
                      const ProgressCallback& progress) {
  IndexRebuilder rebuilder(paths, plan, progress);
  const bool rebuilt = rebuilder.Run();
  // Set after a failure too, since a run that stopped midway may have left a log.
  log_written = rebuilder.log_written();
  return rebuilt;
}

}  // namespace quorvel::engine
