#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/database_file.h"
#include "engine/support/scoped_engine.h"
#include "support/temp_folder.h"

namespace quorvel::test {

/// Starts the engine anew with these settings: what a ChildProcess does first to become a station.
void RestartEngine(NetworkType network_type, bool save_mode = false);

/// The program without its windows, for the life of the object: a fresh DataFolder, default settings, a running engine.
/// Commits do not wait for the disk.
class Station {
 public:
  explicit Station(NetworkType network_type = NetworkType::kNone, bool save_mode = false);
  ~Station();

  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  SkipCommits skip_commits_;
};

/// A record's values in field order, as UTF-8 text in the form of FieldAsText. Missing ones are empty.
using Row = std::vector<std::string>;

/// Name (string of 20), Born (date), Notes (memo of 200), Salary (number, 2 places), Active (check box), Start (time).
std::vector<TFieldRecord> SampleFields();

/// Three rows for SampleFields, not in the order of their names.
std::vector<Row> SampleRows();

/// Makes a database in DataFolder and leaves it open on its first record. A failure throws.
std::unique_ptr<TDatabaseFile> MakeDatabase(const std::string& name, const std::vector<Row>& rows = {},
                                            const std::vector<TFieldRecord>& fields = SampleFields());

/// Puts a row into the working buffer.
void PutRow(TDatabaseFile& database, const Row& row);

/// Adds a record without the duplicate question, and returns its reference.
RecordRef AddRow(TDatabaseFile& database, const Row& row);

Row CurrentRow(const TDatabaseFile& database);

/// In sort order; the position is kept.
std::vector<Row> AllRows(TDatabaseFile& database);
std::vector<std::string> Column(TDatabaseFile& database, int field_number);

}  // namespace quorvel::test
