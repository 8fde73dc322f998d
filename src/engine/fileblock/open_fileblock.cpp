/*
 * Opens a fileblock as one chain of steps that stops at the first failure. Opener holds the
 * half-open fileblock and hands it over when the whole chain has succeeded; otherwise it closes
 * what was opened and deletes a dialog file it made. The dialog file holds either the slots of the
 * stations or a journal left by an unfinished change, and what is found there decides between
 * repair and plain reading of the headers. OpenFileblock then gives the result to the engine's
 * list of open fileblocks.
 */
#include <memory>

#include "engine/engine.h"
#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/repair.h"

namespace quorvel {
namespace engine {
namespace {

OpenMode WithImpliedFlags(OpenMode mode) {
  // The order counts: no_lock brings read_only, which in turn rules out save mode. A mode with
  // no_lock and save_mode thus ends up read-only and without a journal.
  mode.read_only = mode.read_only || mode.no_lock;
  mode.save_mode = mode.save_mode && !mode.read_only;
  return mode;
}

/// The steps of one open.
class Opener {
 public:
  Opener(const FileblockName& name, OpenMode mode, const LockBackEnd& back_end)
      : paths_(PathsOf(name)),
        fileblock_(std::make_unique<TFileblock>(WithImpliedFlags(mode), back_end)),
        highest_station_(back_end.station_count) {}

  /// Null when it failed, and then nothing is left open or made.
  std::unique_ptr<TFileblock> Open() {
    // The open lock lies in the dialog file, so that file comes first. Examining it takes the key
    // count from the data header, and recovery has to use up a journal before JoinNetwork puts a
    // slot area in its place. The lock is given back once the slots can be relied on by others.
    if (OpenDialogFile() && KeepOthersOut() && OpenDataAndIndex() && ExamineDialogFile() && Recover() &&
        JoinNetwork() && LetOthersIn() && DropNeedlessDialogFile()) {
      return std::move(fileblock_);
    }
    if (mode().network) RenumberFailure(ErrorNumber::kAccessNotPossible, ErrorNumber::kLockPreventsOpen);
    const KeepEngineResult keep;
    // Closes the files before the deletion below, and leaves the failure that ended the chain as
    // the one reported.
    fileblock_.reset();
    // A dialog file that was there before may be in use by other stations or hold a journal, so it
    // stays.
    if (made_dialog_file_) DeleteFile(paths_.dialog);
    return nullptr;
  }

 private:
  enum class DialogFileState { kSlotArea, kEmpty, kJournal };

  const OpenMode& mode() const { return fileblock_->mode; }
  host::Access access() const { return mode().read_only ? host::Access::kRead : host::Access::kReadWrite; }
  host::Sharing sharing() const { return fileblock_->shared ? host::Sharing::kShared : host::Sharing::kDenyAll; }
  bool meets_stations() const { return fileblock_->shared && !mode().no_lock; }
  // Network mode needs the file for its slots, unless no_lock does without them. Outside the
  // network it is needed for the journal of save mode.
  bool needs_dialog_file() const { return mode().network ? !mode().no_lock : mode().save_mode; }

  bool OpenDialogFile() {
    if (fileblock_->dialog.Open(paths_.dialog, access(), sharing())) return true;
    // A missing file is the one failure that can be mended here. Others, such as a refused access,
    // end the open.
    if (EngineError() != ErrorNumber::kFileNotFound) return false;
    ClearEngineError();
    if (!needs_dialog_file()) return true;
    if (mode().read_only) return FailWith(ErrorNumber::kNoDialogFileWhenReadOnly);
    return CreateDialogFile() && fileblock_->dialog.Open(paths_.dialog, access(), sharing());
  }

  bool CreateDialogFile() {
    EngineFile file;
    const std::optional<bool> made = file.CreateNew(paths_.dialog);
    if (!made) return false;
    // Another station may have been quicker.
    made_dialog_file_ = *made;
    if (!made_dialog_file_) return true;
    // A file of exactly kJournalStart bytes is what ExamineDialogFile takes for an empty one.
    return file.ZeroFill(0, kJournalStart) && file.Close() && (!fileblock_->commits() || CommitFolderOf(paths_.dialog));
  }

  bool KeepOthersOut() {
    return !meets_stations() || fileblock_->locks.Lock(SlotArea::kOpenLock, kWriteLockWait) ||
           FailWith(ErrorNumber::kLockPreventsOpen);
  }

  bool OpenDataAndIndex() {
    TFileblock& fileblock = *fileblock_;
    if (!fileblock.data.Open(paths_.data, access(), sharing())) return false;
    const DataHeader& header = fileblock.data.header();
    // Checked before the count is used to open the indexes and to make one cursor for each key.
    if (header.key_count > kMaxKeyCount) return FailWith(ErrorNumber::kTooManyKeys);
    if (header.changed) return FailWith(ErrorNumber::kNeedsReindexing);
    if (!fileblock.indexes.Open(paths_.index, header.key_count, access(), sharing())) return false;

    if (mode().save_mode) fileblock.indexes.UseJournal(fileblock.journal);
    for (int key_number = 1; key_number <= header.key_count; ++key_number) {
      fileblock.cursors.emplace_back(fileblock.indexes[key_number]);
    }
    return true;
  }

  // Finds out what the dialog file holds. Without an open file, or with one of just kJournalStart
  // bytes, the state stays kEmpty.
  bool ExamineDialogFile() {
    EngineFile& dialog = fileblock_->dialog;
    if (!dialog.is_open()) return true;
    const std::optional<std::uint64_t> size = dialog.Size();
    if (!size) return false;
    if (*size == kJournalStart) return true;

    // Assumed until a slot area is proven. A file of odd size, or slots that do not fit the way of
    // sharing, thus lead to a repair instead of being used as slots.
    state_ = DialogFileState::kJournal;
    const int key_count = fileblock_->indexes.key_count();
    const std::optional<int> highest = SlotArea::HighestStationFor(*size, key_count);
    if (!highest || (*highest > 0) != fileblock_->shared) return true;
    const std::optional<bool> valid = SlotArea(dialog, key_count, *highest).IsPresent();
    if (valid == true) {
      state_ = DialogFileState::kSlotArea;
      // The slots already there were laid out for this number of stations, so it replaces the back
      // end's own count and the lock ranges agree with those of the others.
      highest_station_ = *highest;
    }
    // A slot area that is not valid is an answer and leaves the state at kJournal; no answer at
    // all is a failure.
    return valid.has_value();
  }

  bool Recover() {
    TFileblock& fileblock = *fileblock_;
    if (state_ == DialogFileState::kJournal || (state_ == DialogFileState::kEmpty && needs_dialog_file())) {
      if (mode().read_only) return FailWith(ErrorNumber::kNoDialogFileWhenReadOnly);
      // Both the repair and the new slot area overwrite what other stations would be relying on,
      // so nobody else may have the fileblock open.
      if (meets_stations() && !fileblock.locks.IsExclusivelyUsed()) return FailWith(ErrorNumber::kNotExclusivelyUsed);
    }
    const bool read =
        state_ == DialogFileState::kJournal ? RepairFileblock(fileblock) : fileblock.indexes.ReadKeyHeaders();
    // Comes after the repair, which may have changed the headers and cut the data file.
    return read && fileblock.data.CheckSize() && fileblock.indexes.CheckSize();
  }

  bool JoinNetwork() {
    TFileblock& fileblock = *fileblock_;
    if (!mode().network) return true;
    fileblock.net.emplace(TNetInfo{SlotArea(fileblock.dialog, fileblock.indexes.key_count(), highest_station_)});
    if (meets_stations() && !fileblock.locks.AcquireStationNumber(highest_station_)) return false;
    if (mode().no_lock || state_ == DialogFileState::kSlotArea) return true;
    // A new slot area starts with everything announced as changed. It needs the station number
    // acquired above, and an existing area is left as it is.
    return fileblock.net->slots.PublishEverything(fileblock.locks.station()) &&
           (!fileblock.commits() || fileblock.dialog.Commit());
  }

  bool LetOthersIn() { return fileblock_->locks.ReleaseAll() || FailWith(ErrorNumber::kOpenLockNotReleased); }

  // The dialog file is opened even in modes that do not use it, so that a leftover journal is
  // noticed. After recovery it has no further use, and it is deleted unless the mode is read-only.
  bool DropNeedlessDialogFile() {
    if (needs_dialog_file() || !fileblock_->dialog.is_open()) return true;
    return fileblock_->dialog.Close() && (mode().read_only || DeleteFile(paths_.dialog));
  }

  FileblockPaths paths_;
  std::unique_ptr<TFileblock> fileblock_;
  int highest_station_;
  bool made_dialog_file_ = false;
  DialogFileState state_ = DialogFileState::kEmpty;
};

}  // namespace
}  // namespace engine

bool OpenFileblock(TFileblock*& fileblock, const FileblockName& name, OpenMode mode) {
  if (!engine::EnterEngineCall()) return false;
  engine::EngineState& state = engine::EngineState::Instance();
  // Must follow EnterEngineCall, since back_end is null while the engine is not started.
  std::unique_ptr<TFileblock> opened = engine::Opener(name, mode, *state.back_end).Open();
  if (!opened) return false;
  // The list becomes the owner. The caller's pointer stays valid until AbandonFileblock erases the
  // entry, and it is left unchanged when the open fails.
  fileblock = state.open_fileblocks.emplace_back(std::move(opened)).get();
  // A station number that was taken already is no failure to remember.
  ClearEngineError();
  return true;
}

}  // namespace quorvel
