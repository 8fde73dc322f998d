#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <random>
#include <string>

#include "database/support/sample_database.h"
#include "database/support/willing_user.h"
#include "support/scripted_user.h"

// What the tests of opening, changing and mending whole databases share.

namespace quorvel::test {

inline constexpr const char* kRebuildQuestion = "The database index is missing or has become corrupt.  Rebuild it?";
inline constexpr const char* kReorganized = "Database reorganized successfully!";
inline constexpr const char* kFatalError =
    "This database contains a fatal error.  The record size determined from the layout database does not match the "
    "record size in the physical database.  Please restore this database from a recent backup.";

/// The bytes of each file in a folder, by name. A folder inside it has none.
using Files = std::map<std::string, std::string>;

Files FilesIn(const std::string& folder);

/// Makes these files all that DataFolder holds.
void ResetDataFolder(const Files& files);

/// Every file below a folder, by its path from there; a folder inside it has a name that ends in "/", and no bytes.
Files TreeIn(const std::string& folder);

/// Makes this tree all that DataFolder holds.
void ResetDataTree(const Files& tree);

/// Of a tree: no backup folder, marker, save file or partial copy is left of any work.
::testing::Matcher<Files> NoTraceOfWork();

/// The field names, then the rows in the order of the first field.
using Contents = std::vector<Row>;

Contents ContentsOf(TDatabaseFile& database);

/// Nothing when the database is refused.
std::optional<Contents> OpenAndRead(const std::string& path);

/// Changes bytes of a file in place.
void Patch(const std::string& path, std::size_t offset, std::string_view bytes);

/// Overwrites a few bytes, and now and then cuts the rest off.
void Mutate(std::string& bytes, std::mt19937& random);

/// A closed database of the sample rows, people.dat.
class PeopleTest : public ::testing::Test {
 protected:
  explicit PeopleTest(NetworkType network_type = NetworkType::kNone, bool save_mode = false);

  static std::string File(std::string_view extension) { return DataFolder + "people" + std::string(extension); }

  /// A refusal throws.
  static std::unique_ptr<TDatabaseFile> Open();

  ScriptedBoxes boxes_;
  ScriptedProgress progress_;
  Station station_;
  Contents sample_;
};

}  // namespace quorvel::test
