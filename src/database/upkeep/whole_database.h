#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Deleting, replacing and renaming a database with all its files. Each refuses, with a message, a database that is open
// here or at another station, one that a station is at work on, and one whose interrupted work an open has yet to
// finish or undo.

namespace quorvel {

/// Whether a window of this program has the database. A layout editor has one whose files do not exist yet.
using HasWindow = std::function<bool(std::string_view name)>;

/// Asks first. A file that cannot be erased is reported, and the others still go.
void DeleteDatabase(std::string_view name, const HasWindow& has_window = {});

/// Frees the name for a new database, asking first when that costs an old one. False when the name cannot be used.
[[nodiscard]] bool MakeRoomForDatabase(std::string_view name, const HasWindow& has_window = {});

struct RenameReport {
  std::vector<std::string> log;  ///< A line for each file: "OLD -> NEW SUCCESSFUL", or "FAILED".
  std::string problem;           ///< Empty when the database has its new name.
};

/// Renames all the files or none: a set that is split between two names cannot be opened under either.
/// No report when it was refused.
std::optional<RenameReport> RenameDatabase(std::string_view old_name, std::string_view new_name,
                                           const HasWindow& has_window);

}  // namespace quorvel
