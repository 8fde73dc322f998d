#pragma once

#include <string_view>

namespace quorvel {

/// Rewrites a database without its deleted records and builds its indexes anew, going on from the save file of an
/// interrupted run if there is one. `name` is the path of the data file.
///
/// Asks about the backup and makes it, puts it back when the work fails or is cancelled, and tells the user the
/// outcome. Refuses a database that is open here or at another station.
bool ReorganizeDatabase(std::string_view name);

/// Tells the user and returns true when the database is open here or at another station, or a station is at work on
/// it, so that the command can refuse before it asks anything.
bool RefusedAsInUse(std::string_view name);

/// Goes on from the save file of a Reorganize that was cut short, with no question and no backup. The caller has made
/// sure that no station is at work on the database.
bool FinishStoppedReorganize(std::string_view name);

}  // namespace quorvel
