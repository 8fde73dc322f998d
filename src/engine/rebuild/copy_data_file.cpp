// Invariant: from the moment the data file has become the save file until the save file is deleted, the save file is
// the whole data. The copy beside it has no keys and is marked as changed, which is how InspectSaveFile knows it.

#include <algorithm>

#include "engine/data/section_chain.h"
#include "engine/rebuild/record_appender.h"
#include "engine/rebuild/record_reader.h"
#include "engine/rebuild/steps.h"
#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

using host::Access;
using host::Sharing;

/// Reading with any other record length than the file's own would shred every record.
bool CheckOldFile(std::string_view path, std::int32_t record_length) {
  DataFile old;
  if (!old.Open(path, Access::kReadWrite, Sharing::kDenyAll)) {
    return RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kLockPreventsOperation);
  }
  return old.header().record_length == record_length || FailWith(ErrorNumber::kDataFileInconsistent);
}

bool SaveOldDataFile(const FileblockPaths& paths) {
  return MoveFile(paths.data, paths.save) ||
         RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kLockPreventsOperation);
}

std::size_t TargetSize(const DataConversion& conversion, std::size_t source_size) {
  if (!conversion.variable_length) return static_cast<std::size_t>(conversion.new_record_length);
  const std::int64_t delta = conversion.length_delta;
  return std::min(delta < 0 ? static_cast<std::size_t>(-delta) : source_size + static_cast<std::size_t>(delta),
                  kMaxVarRecordLength);
}

bool CopyRecords(EngineFile& source, DataFile& copy, const DataConversion& conversion,
                 const ProgressCallback& callback) {
  RecordReader reader(source, static_cast<std::size_t>(conversion.old_record_length), conversion.variable_length);
  RecordAppender appender(copy);
  std::vector<std::uint8_t> target;
  RebuildProgress progress;
  for (;;) {
    const std::optional<bool> more = reader.Next();
    if (more != true) return more.has_value() && appender.Flush();
    progress.record = reader.record();
    ++progress.records_read;

    std::size_t length = progress.record.size();
    target.assign(TargetSize(conversion, length), 0);
    const bool keep = conversion.convert(progress.record, target, length);
    if (!conversion.variable_length) length = target.size();
    if (!EngineOK() || (keep && length > target.size())) return FailWith(ErrorNumber::kConversionFailed);
    if (keep) {
      const ByteView record = ByteView(target).first(length);
      if (!(conversion.variable_length ? appender.WriteVarRecord(record) : appender.AppendRecord(record))) return false;
      ++progress.records_written;
    }
    if (!ReportProgress(callback, progress)) return false;
  }
}

/// Deletes the save file once the copy and its name are on disk. Until then one of the two is always open, so that no
/// other station takes the work for a stopped one and discards the copy.
bool ReplaceSaveFile(const FileblockPaths& paths, const DataConversion& conversion, const ProgressCallback& progress) {
  EngineFile source;
  DataFile copy;
  return source.Open(paths.save, Access::kRead, Sharing::kDenyAll) && DeleteIfPresent(paths.index) &&
         DeleteIfPresent(paths.dialog) &&
         copy.Create(paths.data, {.record_length = conversion.new_record_length, .changed = true}) &&
         CopyRecords(source, copy, conversion, progress) && copy.WriteHeader() && copy.Commit() &&
         CommitFolderOf(paths.data) && source.Close() && DeleteFile(paths.save) && CommitFolderOf(paths.save) &&
         copy.file().Close();
}

}  // namespace

bool CopyDataFile(const FileblockPaths& paths, const DataConversion& conversion, const ProgressCallback& progress) {
  if (!CheckSlotLength(conversion.old_record_length, conversion.variable_length) ||
      !CheckSlotLength(conversion.new_record_length, conversion.variable_length)) {
    return false;
  }
  const std::optional<bool> has_data = FileExists(paths.data);
  const std::optional<bool> has_save = FileExists(paths.save);
  if (!has_data || !has_save) return false;
  if (*has_data == *has_save) {
    return FailWith(*has_data ? ErrorNumber::kDataAndSaveFileExist : ErrorNumber::kDataFileNotFound);
  }

  const bool resumed = *has_save;
  if (!CheckOldFile(resumed ? paths.save : paths.data, conversion.old_record_length)) return false;
  if (!resumed && !SaveOldDataFile(paths)) return false;
  if (ReplaceSaveFile(paths, conversion, progress)) return true;

  const KeepEngineResult keep;
  if (resumed) {
    DiscardCopy(paths);
  } else {
    PutSaveFileBack(paths);
  }
  return false;
}

}  // namespace quorvel::engine
