#include "database/upkeep/whole_database.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "database/database_backup.h"
#include "database/file_set.h"
#include "database/stopped_work.h"
#include "database/upkeep/database_names.h"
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

/// What a command does to a database, for its messages.
struct Verb {
  std::string_view present;
  std::string_view past;
};

constexpr Verb kDeleting{"delete", "deleted"};
constexpr Verb kOverwriting{"overwrite", "overwritten"};
constexpr Verb kRenaming{"rename", "renamed"};

bool ReportedAsOpen(const Verb& verb) {
  const std::string present(verb.present);
  ShowMessageBox("Error", "The database that you want to " + present +
                              " is currently open.  Please close the database before attempting to " + present +
                              " it.");
  return true;
}

/// The backup of interrupted work names the database, and only its next open can finish or undo that work.
bool ReportedAsUnsettled(std::string_view name, const Verb& verb) {
  ShowMessageBox("Error", "The database " + FileOfDatabase(name, ".dat") + " cannot be " + std::string(verb.past) +
                              " yet, since a change to it was interrupted.  Please open it first, so that the change "
                              "can be finished or undone, and then " +
                              std::string(verb.present) + " it.");
  return true;
}

/// Tells the user why the command must leave the database alone, if it must. Between the steps of a change no file of
/// the database is open, so the markers and backups of that work are looked at as well.
bool Refused(std::string_view name, const Verb& verb, const HasWindow& has_window) {
  if (has_window && has_window(name)) return ReportedAsOpen(verb);
  if (RefusedWhileAtWork(name)) return true;
  if (IsDatabaseInUse(name)) return ReportedAsOpen(verb);
  return HasStoppedWork(name) && ReportedAsUnsettled(name, verb);
}

/// Whether a database of that name, though it has no files, has work under way or left by a stopped station, which
/// would be taken for work on whatever took the name.
bool NameIsSpokenFor(std::string_view name) { return DatabaseBackup::IsAtWork(name) || HasStoppedWork(name); }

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

}  // namespace

void DeleteDatabase(std::string_view given, const HasWindow& has_window) {
  const std::optional<std::string> spelled = DatabaseNamed(given);
  if (!spelled) return;
  const std::string& name = *spelled;
  if (Refused(name, kDeleting, has_window)) return;
  if (AnsweredNo("Confirm", "Are you sure you want to delete the database " + FileOfDatabase(name, ".dat") + "?"))
    return;
  // Another station may have opened it, or begun work on it, while the question was up.
  if (Refused(name, kDeleting, has_window)) return;
  for (const std::string_view extension : kDatabaseExtensions) EraseFile(FileOfDatabase(name, extension));
}

bool MakeRoomForDatabase(std::string_view name, const HasWindow& has_window) {
  if (Refused(name, kOverwriting, has_window)) return false;
  if (HoldsRecords(name)) {
    const std::string question = "The database " + FileOfDatabase(name, ".dat") + " already exists.  Overwrite it?";
    if (AnsweredNo("Warning", question) || Refused(name, kOverwriting, has_window)) return false;
  }
  return std::ranges::all_of(kErasedForNewDatabase,
                             [&](std::string_view extension) { return EraseFile(FileOfDatabase(name, extension)); });
}

std::optional<RenameReport> RenameDatabase(std::string_view given, std::string_view new_name,
                                           const HasWindow& has_window) {
  const std::optional<std::string> spelled = DatabaseNamed(given);
  if (!spelled) return std::nullopt;
  const std::string& old_name = *spelled;
  if (Refused(old_name, kRenaming, has_window)) return std::nullopt;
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
  return taken.log.empty() && !has_window(new_name) && !NameIsSpokenFor(new_name) ? MoveAll(moves) : taken;
}

}  // namespace quorvel
