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

/// Deletes what lies in the data file's place, but only while it holds the save file: without that, or with another
/// station at work on it, the copy may be all that is left.
bool DiscardCopy(const FileblockPaths& paths);

/// The same, and moves the save file back.
bool PutSaveFileBack(const FileblockPaths& paths);

}  // namespace quorvel::engine
