#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/file_names.h"
#include "engine/key.h"
#include "engine/types.h"

// Rewriting a fileblock that no station has open.

namespace quorvel {

struct RebuildProgress {
  int key_number = 0;  ///< 0 while the data file is being copied.
  std::int32_t records_read = 0;
  std::int32_t records_written = 0;  ///< Or keys added.
  ByteView record;
};

/// Called after every record, between engine calls. False stops the work with kReorganizationAborted.
using ProgressCallback = std::function<bool(const RebuildProgress&)>;

/// Reports a failure through FailWith.
using BuildKeyCallback = std::function<IndexKey(ByteView record, int key_number)>;

/// Fills `target`, which comes zeroed, and returns whether to keep it; reports a failure through FailWith.
/// `length` is that of the source; a variable-length record leaves its new length there.
using ConvertRecCallback = std::function<bool(ByteView source, ByteSpan target, std::size_t& length)>;

/// The conversion that drops deleted records and leaves the others as they are.
bool CopyUsedRecord(ByteView source, ByteSpan target, std::size_t& length);

struct DataConversion {
  std::int32_t old_record_length = 0;  ///< Must be the one in the file's header (kDataFileInconsistent).
  std::int32_t new_record_length = 0;
  ConvertRecCallback convert = CopyUsedRecord;  ///< Of fixed-length records it sees the deleted ones too.
  bool variable_length = false;
  /// Of variable-length records: the most that one grows or, negated, the most that one can measure.
  std::int32_t length_delta = 0;
};

struct IndexPlan {
  TKeyDescriptions keys;
  BuildKeyCallback build_key;
  bool add_empty_keys = true;
  bool variable_length = false;
  /// A key that a unique index refuses is written to the log file. With this, its record is too, and is deleted.
  bool delete_duplicates = true;
};

/// Copies the records into a new data file without gaps and without indexes. The old file is the save file until the
/// new one is on disk, and is put back when the copy fails. Goes on from a save file that has no data file beside it.
bool RestructureDataFile(const FileblockName& name, const DataConversion& conversion,
                         const ProgressCallback& progress = {});

/// Makes the index file afresh. Until that has succeeded, an open reports kNeedsReindexing. It relies on the data
/// header (kDataFileInconsistent when that does not fit the file), so after a crash it is ReorganizeFileblock's job.
bool RebuildIndex(const FileblockName& name, const IndexPlan& plan, bool& log_written,
                  const ProgressCallback& progress = {});

/// RestructureDataFile, then RebuildIndex.
bool RestructureFileblock(const FileblockName& name, const DataConversion& conversion, const IndexPlan& plan,
                          const ProgressCallback& progress = {});

/// The same for records that stay as they are.
bool ReorganizeFileblock(const FileblockName& name, std::int32_t record_length, const IndexPlan& plan,
                         const ProgressCallback& progress = {});

/// From the header of a data or save file, given by its full path. kDataFileInconsistent when it has no such header.
std::optional<std::int32_t> ReadRecordLength(std::string_view path);

/// The records in use of a data or save file of fixed-length records, read from its first slot to its end without its
/// index and without writing anything. Nothing when the file cannot be read.
std::optional<std::vector<std::vector<std::uint8_t>>> ReadUsedRecords(std::string_view path);

/// What a save file means.
enum class SaveFileState {
  kAbsent,
  kInUse,      ///< Some station has it or the data file open, or they cannot be read: leave both alone.
  kHoldsData,  ///< A restructure was stopped. A data file beside it is an unfinished copy and may be discarded.
  kLeftOver,   ///< The data file is the one that counts.
};

SaveFileState InspectSaveFile(const FileblockName& name);

/// Puts a save file that holds the data back in the data file's place; fails with kDataAndSaveFileExist when it is in
/// use or left over. The next open may report kNeedsReindexing.
bool UndoStoppedRestructure(const FileblockName& name);

}  // namespace quorvel
