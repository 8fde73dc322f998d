#pragma once

#include <string_view>

namespace quorvel {

/// The refusal while a station changes the layout of the database.
inline constexpr std::string_view kLayoutBeingModified =
    "Another user is currently modifying the layout for this database.  Please try again later.";

/// Before a database opens or is reorganized: refuses, with the usual message, while a station is rebuilding it or
/// changing its layout, and mends what a station that was stopped in the middle of such work left behind. It removes
/// markers that no running station holds and backup folders that were never finished, and offers to finish a
/// Reorganize or to put the database back as it was before a change of its fields. `name` is the path of the data
/// file. False when the database is not to be opened.
bool SettleStoppedWork(std::string_view name);

}  // namespace quorvel
