#pragma once

#include "engine/reorganize.h"

// The two halves of a reorganize. They take the files' paths, since a callback may change the extension settings.

namespace quorvel::engine {

/// Leaves a data file that has no keys and is marked as changed: no open accepts it before RebuildIndexFile has run.
bool CopyDataFile(const FileblockPaths& paths, const DataConversion& conversion, const ProgressCallback& progress);

bool RebuildIndexFile(const FileblockPaths& paths, const IndexPlan& plan, bool& log_written,
                      const ProgressCallback& progress);

/// kReorganizationAborted when the callback says so.
bool ReportProgress(const ProgressCallback& callback, const RebuildProgress& progress);

/// Deletes what lies in the data file's place and moves the save file back there.
bool PutSaveFileBack(const FileblockPaths& paths);

}  // namespace quorvel::engine
