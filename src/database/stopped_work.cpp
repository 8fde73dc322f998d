// A change of a database's shape runs in this order: lock the layout (".lay", in layout mode), back the database up
// into a TEMP folder with a job that names the database, change the layout in place, rewrite the records (".sav" holds
// the old ones meanwhile), rebuild the indexes, delete the backup. Every marker and job is held by the station at
// work, so one that nobody holds was left by a station that was stopped, and the backup folder whose job names this
// database is the one to go back to.

#include "database/stopped_work.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "database/database_backup.h"
#include "database/file_set.h"
#include "database/indexed_file.h"
#include "database/layout_database.h"
#include "database/reorganize_database.h"
#include "database/reorganizers.h"
#include "database/storage.h"
#include "engine/reorganize.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/text/code_page.h"
#include "shared/files.h"
#include "shared/lock_file.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

struct Marker {
  std::string path;
  const char* title;
  std::string_view refusal;
};

Marker RebuildMarker(std::string_view name) { return {FileOfDatabase(name, ".sav"), " Error! ", kBeingRebuilt}; }

Marker LayoutMarker(std::string_view name) {
  return {FileOfDatabase(name, kLayoutLockExtension), "Error", kLayoutBeingModified};
}

/// What one look at the database comes to.
enum class Look { kSettled, kRefused, kAgain };

bool RefusedWhileHeld(const Marker& marker) {
  if (!IsFile(marker.path) || !LockFile::IsHeld(marker.path)) return false;
  ShowMessageBox(marker.title, marker.refusal);
  return true;
}

std::optional<std::int32_t> DataRecordLength(const std::string& path) {
  return IsFile(path) ? ReadRecordLength(path) : std::nullopt;
}

/// A new field comes last, so records that end where the layout's last field begins were saved before it was added.
std::optional<TFieldRecord> FieldBeingAdded(std::span<const TFieldRecord> fields, std::optional<std::int32_t> saved) {
  if (fields.empty() || fields.back().data_offset != saved) return std::nullopt;
  return fields.back();
}

/// A save file as it was found, before this station held it: then nobody can read it, this station included.
struct SaveFile {
  SaveFileState state = SaveFileState::kAbsent;
  std::optional<std::int32_t> record_length;
};

class StoppedWork {
 public:
  explicit StoppedWork(std::string_view name)
      : name_(name), rebuild_(RebuildMarker(name)), layout_(LayoutMarker(name)) {}

  Look Settle() {
    if (RefusedWhileAtWork(name_)) return Look::kRefused;
    const SaveFile saved = ReadSaveFile();
    if (const std::optional<Look> lost = ClaimMarkers()) return *lost;
    TakeStoppedBackups();
    if (NothingToMend()) return Look::kSettled;
    if (!MayMend() || !DiscardLeftOverSaveFile(saved)) return Look::kRefused;
    return NothingToMend() ? Look::kSettled : Mend(saved);
  }

 private:
  SaveFile ReadSaveFile() const {
    if (!IsFile(rebuild_.path)) return {};
    UseDataExtensions();
    return {InspectSaveFile(name_), DataRecordLength(rebuild_.path)};
  }

  bool NothingToMend() const { return !rebuild_claim_ && !layout_claim_ && backup_ == nullptr; }

  std::optional<Look> ClaimMarkers() {
    for (auto [marker, claim] : {std::pair(&rebuild_, &rebuild_claim_), std::pair(&layout_, &layout_claim_)}) {
      if (const std::optional<Look> lost = Claim(*marker, *claim)) return lost;
    }
    return std::nullopt;
  }

  /// Nothing when this station holds the marker now, or when there was none.
  static std::optional<Look> Claim(const Marker& marker, std::optional<LockFile>& claim) {
    if (!IsFile(marker.path)) return std::nullopt;
    host::Result<LockFile> taken = LockFile::TakeOver(marker.path);
    if (taken) {
      claim = std::move(*taken);
      return std::nullopt;
    }
    if (!IsFile(marker.path)) return Look::kAgain;
    if (taken.error() == host::Error::kSharingViolation) {
      // Another station has just taken it over, to mend the same.
      ShowMessageBox(marker.title, marker.refusal);
    } else {
      ShowMessageBox(
          "Error", "The file " + marker.path + " could not be opened.  " + std::string(host::ErrorText(taken.error())));
    }
    return Look::kRefused;
  }

  /// Nothing was touched before a backup was whole, and nothing needs one once its work is over: those go without a
  /// question. One that this user may not delete is left for another.
  void TakeStoppedBackups() {
    backups_ = DatabaseBackup::FindStopped(name_);
    const auto needed = [](const DatabaseBackup& backup) { return backup.ServesUnfinishedWork(); };
    for (DatabaseBackup& unneeded : backups_) {
      if (!needed(unneeded) && host::MayWriteIn(unneeded.folder())) unneeded.DeleteDatabaseBackup();
    }
    const auto whole = std::ranges::find_if(backups_, needed);
    backup_ = whole == backups_.end() ? nullptr : &*whole;
  }

  /// Offers nothing that could not be carried out.
  bool MayMend() const {
    for (const std::string& folder : {host::FolderPart(name_), backup_ ? backup_->folder() : std::string()}) {
      if (folder.empty() || host::MayWriteIn(folder)) continue;
      ShowMessageBox("Error", "A change to the database " + name_ +
                                  " was interrupted, and cannot be mended here, since the folder " + folder +
                                  " cannot be written.  " + std::string(host::ErrorText(host::Error::kAccessDenied)));
      return false;
    }
    return true;
  }

  /// The records were copied whole, and only the save file was still to be deleted.
  bool DiscardLeftOverSaveFile(const SaveFile& saved) {
    if (saved.state != SaveFileState::kLeftOver || !rebuild_claim_) return true;
    return std::exchange(rebuild_claim_, std::nullopt)->Erase();
  }

  Look Mend(const SaveFile& saved) {
    // Some of the files may be the backup's already, and others not.
    if (backup_ != nullptr && backup_->WasBeingRestored()) return PutBack();
    const std::optional<std::vector<TFieldRecord>> fields = TLayoutDatabase::ReadFields(name_);
    const std::optional<std::int32_t> layout_length = fields ? std::optional(RecordLengthFor(*fields)) : std::nullopt;
    if (!rebuild_claim_ && layout_length && layout_length == DataRecordLength(FileOfDatabase(name_, ".dat"))) {
      // The work had not begun on the records yet, or had finished with them.
      return FinishedWithoutBackup();
    }
    if (rebuild_claim_ && layout_length && layout_length == saved.record_length) return FinishReorganize();
    if (backup_ != nullptr) return PutBack();
    // Of the changes of fields only an added one can be told from what is left without the backup.
    if (const std::optional<TFieldRecord> added =
            rebuild_claim_ && fields ? FieldBeingAdded(*fields, saved.record_length) : std::nullopt) {
      return FinishAddingField(*added);
    }
    ShowMessageBox("Error", "A change to the fields of the database " + name_ +
                                " was interrupted, and no backup of it was found.  Please see \"Getting your data "
                                "back\" in the help.");
    return Look::kRefused;
  }

  Look FinishReorganize() {
    if (AnsweredNo("Confirm", "The reorganization of the database " + name_ +
                                  " was interrupted.  Do you want to finish it now?")) {
      return Look::kRefused;
    }
    rebuild_claim_.reset();  // The reorganization needs the save file to itself.
    if (!FinishStoppedReorganize(name_)) return Look::kRefused;
    return FinishedWithoutBackup();
  }

  Look FinishAddingField(const TFieldRecord& added) {
    if (AnsweredNo("Confirm", "The field \"" + text::ToUtf8(added.field_name) + "\" was being added to the database " +
                                  name_ +
                                  " when the work was interrupted, and no backup of the database was found.  Do you "
                                  "want to finish adding the field?")) {
      return Look::kRefused;
    }
    rebuild_claim_.reset();  // The restructure needs the save file to itself.
    UseDataExtensions();
    if (!UndoStoppedRestructure(name_)) {
      ShowEngineError();
      return Look::kRefused;
    }
    TAddFieldReorganizer driver(name_, added);
    return Finished(driver.Run());
  }

  Look PutBack() {
    // Putting the fields back is a change of the layout, and the other stations are told so meanwhile.
    const bool marked_here = !layout_claim_;
    if (marked_here && !(layout_claim_ = LockFile::Create(layout_.path))) {
      ShowMessageBox(layout_.title, layout_.refusal);
      return Look::kRefused;
    }
    const Look look = AskAndPutBack();
    if (look == Look::kRefused && marked_here && layout_claim_) std::exchange(layout_claim_, std::nullopt)->Erase();
    return look;
  }

  Look AskAndPutBack() {
    if (AnsweredNo("Confirm", "A change to the fields of the database " + name_ +
                                  " was interrupted.  Do you want to put the database back as it was before that "
                                  "change?  Its backup is in " +
                                  backup_->folder() + ".")) {
      return Look::kRefused;
    }
    rebuild_claim_.reset();  // The restore erases it.
    if (backup_->RestoreDatabaseFiles()) return Finished(true);
    ShowMessageBox("Error", "The database " + name_ + " could not be put back as it was before the change.  " +
                                backup_->WhereItWaits());
    return Look::kRefused;
  }

  /// What of the backup cannot be deleted now is told of, and goes at a later open without a question.
  Look FinishedWithoutBackup() {
    if (backup_ != nullptr) backup_->DeleteDatabaseBackup();
    return Finished(true);
  }

  Look Finished(bool mended) {
    if (!mended) return Look::kRefused;
    for (std::optional<LockFile>* const claim : {&rebuild_claim_, &layout_claim_}) {
      if (*claim && !(*claim)->Erase()) return Look::kRefused;
      claim->reset();
    }
    return Look::kSettled;
  }

  std::string name_;
  Marker rebuild_;
  Marker layout_;
  std::optional<LockFile> rebuild_claim_;
  std::optional<LockFile> layout_claim_;
  std::vector<DatabaseBackup> backups_;
  DatabaseBackup* backup_ = nullptr;  ///< The whole one among them, of the work that was cut short.
};

}  // namespace

bool RefusedWhileAtWork(std::string_view name) {
  if (RefusedWhileHeld(RebuildMarker(name)) || RefusedWhileHeld(LayoutMarker(name))) return true;
  if (!DatabaseBackup::IsAtWork(name)) return false;
  ShowMessageBox(" Error! ", kBeingRebuilt);
  return true;
}

bool HasStoppedWork(std::string_view name) {
  const auto left = [](const Marker& marker) { return IsFile(marker.path) && !LockFile::IsHeld(marker.path); };
  // A layout marker without records is all that a database that was never made can leave.
  return left(RebuildMarker(name)) || (left(LayoutMarker(name)) && IsFile(FileOfDatabase(name, ".dat"))) ||
         DatabaseBackup::HasStopped(name);
}

bool HasRecordsToOpen(std::string_view name) { return HoldsRecords(name) || DatabaseBackup::HoldsUnfinishedWork(name); }

bool SettleStoppedWork(std::string_view name) {
  // Another station may be mending the same at this moment: once it is done, there is nothing left to do.
  for (int round = 0; round < 3; ++round) {
    const Look look = StoppedWork(name).Settle();
    if (look != Look::kAgain) return look == Look::kSettled;
  }
  ShowMessageBox(" Error! ", kBeingRebuilt);
  return false;
}

}  // namespace quorvel
