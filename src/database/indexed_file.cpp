/*
 * Opens, creates, closes and rebuilds a data file with its index, and tells the user when that
 * fails. An open first compares the record length, then tries the engine; an index that is damaged
 * or doesn't fit leads to a question, a second open and, if that fails for the same reason, a
 * rebuild under a status display. The engine's last error steers these choices, so it has to be
 * read before another engine call replaces it. Derived classes supply the record length, the keys
 * and the function that sets the engine's file extensions.
 */
#include "database/indexed_file.h"

#include "database/database_backup.h"
#include "database/file_set.h"
#include "database/storage.h"
#include "engine/reorganize.h"
#include "platform/host/result.h"
#include "platform/host/scope_guard.h"
#include "shared/files.h"
#include "shared/lock_file.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace quorvel {
namespace {

/// Always true, for the refusal that it tells of.
bool ReportedAsBeingRebuilt() {
  ShowMessageBox(" Error! ", kBeingRebuilt);
  return true;
}

}  // namespace

bool IndexedFile::Close() {
  if (TFileblockObject::Close()) return true;
  ShowEngineError();
  ShowMessageBox(" Error! ", "The file " + file_name_ + " could not be closed.");
  return false;
}

bool IndexedFile::CreateFiles() {
  // The extensions are a setting of the engine that data and layout files share, so each operation
  // sets its own before it calls the engine.
  traits_.use_extensions();
  if (Create(file_name_, record_length(), BuildKeyDescriptions(), DatabaseOpenMode())) return true;
  ReportCreateFailure();
  return false;
}

bool IndexedFile::OpenFiles() {
  return CheckRecordLength(file_name_, record_length()) && OpenOr([this] { return OfferRebuild(); });
}

bool IndexedFile::OpenOr(const std::function<bool()>& rebuild) {
  traits_.use_extensions();
  if (Open(file_name_, DatabaseOpenMode())) {
    // A file that opens but has another number of indexes than the class describes is treated as
    // damaged: 3 indexes where 4 are described lead to a rebuild. FailWith comes after Close, so
    // that the test below sees its error.
    if (NumberOfKeys() == std::ssize(BuildKeyDescriptions())) return true;
    if (!Close()) return false;
    FailWith(ErrorNumber::kNeedsReindexing);
  }
  if (EngineError() == ErrorNumber::kNeedsReindexing || EngineError() == ErrorNumber::kKeyLengthIncompatible) {
    return rebuild();
  }
  ReportOpenFailure();
  return false;
}

// Before anything else: a rebuild with another length than the file's own would shred every record.
bool IndexedFile::CheckRecordLength(std::string_view path, std::int32_t length) {
  const std::optional<std::int32_t> stored = ReadRecordLength(path);
  if (stored == length) return true;
  // A length that was read but differs, or a data file that the engine finds inconsistent, gets
  // the text on wrong records. Any other failure means that the file could not be read.
  if (stored || EngineError() == ErrorNumber::kDataFileInconsistent) {
    ShowMessageBox("Error", traits_.wrong_record_length);
  } else {
    ReportOpenFailure();
  }
  return false;
}

// The question depends on the engine's error, so it is chosen before the message box appears. The
// second open passes RebuildIndex in place of this method, so the user is not asked twice.
bool IndexedFile::OfferRebuild() {
  const std::string_view question =
      EngineError() == ErrorNumber::kNeedsReindexing
          ? traits_.rebuild_question
          : "The maximum length of an index key has changed.  The index must be rebuilt.  Rebuild it?";
  if (AnsweredNo(" Error ", question)) return false;
  // Another station may have answered the same question while this one's was up.
  if (RefusedAsBeingRebuilt(FileOfDatabase(file_name_, ".sav")) ||
      (DatabaseBackup::IsAtWorkElsewhere(file_name_) && ReportedAsBeingRebuilt())) {
    return false;
  }
  // Or have rebuilt the index already.
  return OpenOr([this] { return RebuildIndex(); });
}

bool IndexedFile::RebuildIndex() {
  std::optional<DatabaseBackup> at_work = DatabaseBackup::AnnounceWork(file_name_);
  // The announcement is withdrawn on each way out, the failures included. at_work may be empty,
  // and then there is nothing to withdraw.
  const ScopeGuard done([&] {
    if (at_work) at_work->DeleteDatabaseBackup();
  });
  const bool rebuilt = ShowStatus(traits_.rebuild_caption, [this] {
    return Reorganize(file_name_, record_length(), BuildKeyDescriptions(), true, DatabaseOpenMode());
  });
  if (rebuilt) return true;
  // Another station answered the same question at the same moment, and holds the files while it rebuilds them.
  if (EngineErrorClass() == ErrorClass::kConflict && ReportedAsBeingRebuilt()) return false;
  ShowEngineError();
  traits_.use_extensions();
  // Erased only after the conflict case has returned, since in that case the files belong to the
  // other station's rebuild.
  EraseFile(PathsOf(file_name_).index);
  ShowMessageBox(" Error! ", traits_.rebuild_failed);
  return false;
}

void IndexedFile::ReportOpenFailure() {
  ShowEngineError();
  ShowCannotOpen();
}

void IndexedFile::ReportCreateFailure() {
  ShowEngineError();
  if (static_cast<host::Error>(EngineDosError()) == host::Error::kAccessDenied) ShowCannotOpen();
}

void IndexedFile::ShowCannotOpen() const {
  // The engine's text blames other stations, which is no help when the files or their folder are read-only.
  const auto reason = static_cast<host::Error>(EngineDosError());
  const std::string why = reason == host::Error::kAccessDenied ? "  " + std::string(host::ErrorText(reason)) : "";
  ShowMessageBox(" Error! ", "The file " + file_name_ + " could not be opened." + why);
}

bool IndexedFile::ShowStatus(std::string_view caption, const std::function<bool()>& rebuild) {
  std::unique_ptr<StatusDisplay> status =
      OpenStatusDisplay({std::string(caption), {"Working on Key #:", "Records Read:", "Records Written:"}});
  status_ = status.get();
  const ScopeGuard forget([this] { status_ = nullptr; });
  // One step for each index and one more: with 4 indexes the total is 5, and the bar reaches 5 of
  // 5 only after success.
  status_total_ = static_cast<int>(BuildKeyDescriptions().size()) + 1;

  traits_.use_extensions();
  const bool rebuilt = rebuild();
  // Callers such as RebuildIndex read the engine's error after this method returns, so it is kept
  // while the display is updated and closed.
  const KeepEngineResult keep;
  if (rebuilt) status->UpdateProgress(status_total_, status_total_);
  status.reset();
  return rebuilt;
}

// Relies on status_, which is set only while ShowStatus runs. The display's answer goes back to
// the engine as the result.
bool IndexedFile::ShowProgress(const RebuildProgress& progress) {
  const KeepEngineResult keep;
  status_->SetCount(1, progress.key_number);
  status_->SetCount(2, progress.records_read);
  status_->SetCount(3, progress.records_written);
  return status_->UpdateProgress(progress.key_number, status_total_);
}

bool IndexedFile::RefusedAsBeingRebuilt(std::string_view save_file) {
  return IsFile(save_file) && LockFile::IsHeld(save_file) && ReportedAsBeingRebuilt();
}

bool IndexedFile::UndoStoppedRebuild(std::string_view save_file) {
  // Three cases: no save file needs no work, a left-over one is just erased, and for any other the
  // stopped restructure is undone. True means that the caller may go on to open the file.
  if (!IsFile(save_file)) return true;
  traits_.use_extensions();
  if (InspectSaveFile(file_name_) == SaveFileState::kLeftOver) return EraseFile(save_file);
  if (UndoStoppedRestructure(file_name_)) return true;
  ShowEngineError();
  return false;
}

}  // namespace quorvel
