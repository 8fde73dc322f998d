#pragma once

#include <string_view>

namespace quorvel {

/// The refusal while a station changes the layout of the database.
inline constexpr std::string_view kLayoutBeingModified =
    "Another user is currently modifying the layout for this database.  Please try again later.";

/// Tells the user, with the message that an open gets then, and returns true while a station is changing the
/// database's layout, rebuilding it, or at other work on it that a backup serves. Between the steps of such work no
/// file of the database may be open, so this is what keeps the other stations from deleting or replacing it meanwhile.
bool RefusedWhileAtWork(std::string_view name);

/// Whether a station that was stopped left work on the database that an open would finish or undo: a marker that
/// nobody holds, or a backup of its own. Looks only.
bool HasStoppedWork(std::string_view name);

/// Whether an open can reach the database's records: in its data file or its save file, or in the backup of a change
/// to it that was cut short, which the open offers to put back, or that another station is putting back just now,
/// which the open tells of.
bool HasRecordsToOpen(std::string_view name);

/// Before a database opens or is reorganized: refuses, with the usual message, while a station is rebuilding it or
/// changing its layout, and mends what a station that was stopped in the middle of such work left behind. It removes
/// markers that no running station holds and backup folders that were never finished, and offers to finish a
/// Reorganize or to put the database back as it was before a change of its fields. `name` is the path of the data
/// file. False when the database is not to be opened.
bool SettleStoppedWork(std::string_view name);

}  // namespace quorvel
