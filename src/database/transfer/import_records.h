#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/transfer/delimited_line.h"

namespace quorvel {

class TDatabaseFile;

/// The values of a file's first line that has any, as UTF-8. Nothing, after a message, when there is no such line or
/// the file cannot be read.
std::optional<std::vector<std::string>> ReadImportPreview(const std::string& file_name, const Delimiters& delimiters);

struct ImportPlan {
  std::string file_name;
  Delimiters delimiters;
  /// For each field in order, the column that it receives, counted from 1; 0 for none.
  std::vector<std::size_t> columns;
};

struct ImportProgress {
  std::int64_t position = 0;  ///< In bytes.
  std::int64_t size = 0;
  std::int64_t imported = 0;
  bool must_show = false;  ///< The figures stay as they are for a while: a box is coming, or the import has ended.
};

/// Adds a record for each line that is not empty, and returns how many it added. `step` is called before each, and
/// ends the import by returning false; what was added stays. It is called too before any box and at the end, where
/// what it returns does not count. Failures, and values that could not be taken as they stood, are told to the user.
std::int64_t ImportRecords(TDatabaseFile& database, const ImportPlan& plan,
                           const std::function<bool(const ImportProgress&)>& step);

/// Asks whether the user really wants to cancel an import.
bool ConfirmImportCancel();

}  // namespace quorvel
