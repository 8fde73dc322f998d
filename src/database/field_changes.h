#pragma once

#include <cstddef>
#include <cstdint>

// Adding, changing and deleting a field of an open database, whose layout the caller has locked (LockLayout).
//
// Each operation makes its own checks and tells the user what went wrong. One that changes the shape of the record
// closes the database, backs it up, rewrites every record and opens it again; the tags, the search results, the sort
// field and the current record follow. The field array may be read anew, so what was not written of it is lost, and
// references to field records and record buffers that were taken before are void.

namespace quorvel {

class TDatabaseFile;
struct TFieldRecord;

enum class FieldChange {
  kDone,
  kRefused,         ///< The database is open and as it was.
  kDatabaseClosed,  ///< The change failed. All that is left to do with the database object is to destroy it.
};

/// The field comes last in the record, in the tab order and among the browse columns.
[[nodiscard]] FieldChange AddDatabaseField(TDatabaseFile& database, const TFieldRecord& field);

/// Replaces the field that has the number of `edited`, whose type must be the same. Values that no longer fit are cut.
[[nodiscard]] FieldChange ChangeDatabaseField(TDatabaseFile& database, const TFieldRecord& edited);

/// Asks first. The later fields move down by one number.
[[nodiscard]] FieldChange DeleteDatabaseField(TDatabaseFile& database, int field_number);

[[nodiscard]] bool ConfirmFieldDeletion(const TFieldRecord& field);

/// False, with a message that names the limit, when a database cannot have so many fields or so long a record.
[[nodiscard]] bool CheckLayoutLimits(std::size_t field_count, std::int64_t record_length);

}  // namespace quorvel
