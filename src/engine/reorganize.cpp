/*
 * Offers the public calls for restructuring, rebuilding and both in one go, built from
 * CopyDataFile and RebuildIndexFile. The copy comes first, and the rebuild then works on the data
 * file that it leaves.
 */
#include "engine/reorganize.h"

#include <algorithm>

#include "engine/fileblock/call_frame.h"
#include "engine/rebuild/steps.h"

namespace quorvel {

using namespace engine;

bool engine::ReportProgress(const ProgressCallback& callback, const RebuildProgress& progress) {
  const bool go_on = !callback || callback(progress);
  // A callback that lets the user work may have made engine calls of its own.
  ClearEngineError();
  return go_on || FailWith(ErrorNumber::kReorganizationAborted);
}

bool CopyUsedRecord(ByteView source, ByteSpan target, std::size_t& length) {
  // A record of 100 bytes is cut to 80 for a target of 80. In a longer target the rest is left as
  // it was, which CopyRecords has filled with zeros.
  length = std::min(source.size(), target.size());
  std::ranges::copy(source.first(length), target.begin());
  return IsRecordInUse(source);
}

bool RestructureDataFile(const FileblockName& name, const DataConversion& conversion,
                         const ProgressCallback& progress) {
  if (!EnterEngineCall()) return false;
  const FileblockPaths paths = PathsOnDisk(name);
  DataFile data;
  // No index rebuild follows here, so the copy, still marked as changed, has to be settled by this
  // call.
  return CopyDataFile(paths, conversion, progress) &&
         data.Open(paths.data, host::Access::kReadWrite, host::Sharing::kDenyAll) && data.Settle() &&
         data.file().Close();
}

bool RebuildIndex(const FileblockName& name, const IndexPlan& plan, bool& log_written,
                  const ProgressCallback& progress) {
  // Set before EnterEngineCall, which may fail and leave nothing else to set it.
  log_written = false;
  return EnterEngineCall() && RebuildIndexFile(PathsOnDisk(name), plan, log_written, progress);
}

bool RestructureFileblock(const FileblockName& name, const DataConversion& conversion, const IndexPlan& plan,
                          const ProgressCallback& progress) {
  // Both halves get the same paths, even if a callback changes the extension settings in between.
  const FileblockPaths paths = PathsOnDisk(name);
  bool log_written = false;
  // RebuildIndexFile checks the keys as well, but only after the copy has replaced the data file.
  // Checked here, a bad plan leaves the files untouched.
  return EnterEngineCall() && CheckKeyDescriptions(plan.keys) && CopyDataFile(paths, conversion, progress) &&
         RebuildIndexFile(paths, plan, log_written, progress);
}

bool ReorganizeFileblock(const FileblockName& name, std::int32_t record_length, const IndexPlan& plan,
                         const ProgressCallback& progress) {
  const DataConversion unchanged{
      .old_record_length = record_length, .new_record_length = record_length, .variable_length = plan.variable_length};
  return RestructureFileblock(name, unchanged, plan, progress);
}

}  // namespace quorvel
