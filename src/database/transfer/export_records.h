#pragma once

#include <string>

#include "database/record_range.h"
#include "database/transfer/delimited_line.h"

namespace quorvel {

struct ExportRequest {
  std::string file_name;
  RecordRange range = RecordRange::kAll;
  Delimiters delimiters;
  bool eliminate_text_delimiter = false;  ///< From every value but numbers.
  bool delimit_numbers = false;
};

/// Writes a range of records as UTF-8, one line a record, under a status display. Nothing is escaped.
///
/// An empty range leaves the file alone. Otherwise the database stands on its first record afterwards, and after a
/// Cancel or a failure the lines written so far stay. False, after a message, when it failed.
bool ExportRecords(TDatabaseFile& database, const ExportRequest& request);

}  // namespace quorvel
