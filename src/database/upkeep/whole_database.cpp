#include "database/upkeep/whole_database.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "database/database_backup.h"
#include "database/file_set.h"
#include "platform/host/file_system.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

/// The records and the layout, then what would keep a new database from opening or be taken for a part of it.
constexpr std::array<std::string_view, 11> kErasedForNewDatabase = {
    ".dat", ".ix", ".dia", ".ldb", ".lix", ".ldi", ".sav", ".lsv", kLayoutLockExtension, ".inf", ".dbh"};

/// The last two hold the layout of a DOS database that has not been converted yet.
constexpr std::array<std::string_view, 13> kRenamed = {".dat", ".ix",  ".dia", ".sav", ".msg", ".ldb", ".lix",
                                                       ".ldi", ".lsv", ".lmg", ".ini", ".inf", ".dbh"};

struct Move {
  std::string from;
  std::string to;
};

bool RefusedAsOpen(std::string_view name, const std::string& verb, const HasWindow& has_window = {}) {
  if (!IsDatabaseInUse(name) && !(has_window && has_window(name))) return false;
  ShowMessageBox("Error", "The database that you want to " + verb +
                              " is currently open.  Please close the database before attempting to " + verb + " it.");
  return true;
}

/// A backup of interrupted work names its database by the old path, so that only an open under that name can use it.
bool RefusedAsUnsettled(std::string_view name) {
  const bool unsettled = IsFile(FileOfDatabase(name, kLayoutLockExtension)) || IsFile(FileOfDatabase(name, ".sav")) ||
                         !DatabaseBackup::FindStopped(name).empty();
  if (!unsettled) return false;
  ShowMessageBox("Error", "The database " + FileOfDatabase(name, ".dat") +
                              " cannot be renamed yet, since a change to it was interrupted.  Please open it first, so "
                              "that the change can be finished or undone, and then rename it.");
  return true;
}

std::string LogLine(const Move& move, bool succeeded) {
  return move.from + " -> " + move.to + (succeeded ? " SUCCESSFUL" : " FAILED");
}

/// Puts back the files that were moved before one failed. The report tells what stayed under the new name.
RenameReport UndoMoves(std::span<const Move> done, const Move& failed, host::Error why) {
  RenameReport report;
  for (const Move& move : done) {
    if (!host::Rename(move.to, move.from)) report.log.push_back(LogLine(move, true));
  }
  report.problem = report.log.empty() ? "Nothing was renamed.  " : "Only some of the files were renamed.  ";
  report.problem += host::ErrorText(why);
  report.log.push_back(LogLine(failed, false));
  return report;
}

RenameReport MoveAll(std::span<const Move> moves) {
  RenameReport report;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const host::Status status = host::Rename(moves[i].from, moves[i].to);
    if (!status) return UndoMoves(moves.first(i), moves[i], status.error());
    report.log.push_back(LogLine(moves[i], true));
  }
  return report;
}

/// A backup of work that was cut short on a database that is gone stays as a plain copy, which nothing would take
/// for the work of a new database of the same name.
void ForgetStoppedWork(std::string_view name) {
  for (DatabaseBackup& stopped : DatabaseBackup::FindStopped(name)) stopped.Keep();
}

}  // namespace

void DeleteDatabase(std::string_view name) {
  if (RefusedAsOpen(name, "delete")) return;
  if (AnsweredNo("Confirm", "Are you sure you want to delete the database " + FileOfDatabase(name, ".dat") + "?"))
    return;
  // Another station may have opened it while the question was up.
  if (RefusedAsOpen(name, "delete")) return;
  for (const std::string_view extension : kDatabaseExtensions) EraseFile(FileOfDatabase(name, extension));
  ForgetStoppedWork(name);
}

bool MakeRoomForDatabase(std::string_view name, const HasWindow& has_window) {
  if (RefusedAsOpen(name, "overwrite", has_window)) return false;
  if (HoldsRecords(name)) {
    const std::string question = "The database " + FileOfDatabase(name, ".dat") + " already exists.  Overwrite it?";
    if (AnsweredNo("Warning", question) || RefusedAsOpen(name, "overwrite")) return false;
  }
  const bool erased = std::ranges::all_of(
      kErasedForNewDatabase, [&](std::string_view extension) { return EraseFile(FileOfDatabase(name, extension)); });
  ForgetStoppedWork(name);
  return erased;
}

std::optional<RenameReport> RenameDatabase(std::string_view old_name, std::string_view new_name,
                                           const HasWindow& has_window) {
  if (RefusedAsOpen(old_name, "rename", has_window)) return std::nullopt;
  if (RefusedAsUnsettled(old_name)) return std::nullopt;
  if (!HoldsRecords(old_name)) {
    ShowMessageBox("Error", "The file " + FileOfDatabase(old_name, ".dat") + " does not exist!");
    return std::nullopt;
  }

  std::vector<Move> moves;
  RenameReport taken{.problem = "Nothing was renamed.  The new name is already in use."};
  for (const std::string_view extension : kRenamed) {
    const Move move{FileOfDatabase(old_name, extension), FileOfDatabase(new_name, extension)};
    if (host::GetInfo(move.to)) taken.log.push_back(LogLine(move, false));
    if (IsFile(move.from)) moves.push_back(move);
  }
  return taken.log.empty() && !has_window(new_name) ? MoveAll(moves) : taken;
}

}  // namespace quorvel
