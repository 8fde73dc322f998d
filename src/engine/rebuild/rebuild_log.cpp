/*
 * Appends lines to the log at size_, which grows only after a successful write, and turns each
 * file failure into an engine error.
 */
#include "engine/rebuild/rebuild_log.h"

#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

bool FailWithDosError() {
  // DOS error 5, for example, becomes 9505.
  return FailWith(static_cast<ErrorNumber>(static_cast<int>(ErrorNumber::kFirstDosError) + EngineDosError()));
}

}  // namespace

bool RebuildLog::NoteKey(const IndexKey& key, int key_number, RecordRef ref) {
  return Append("Key:<" + std::string(key.view()) + "> KeyNr: " + std::to_string(key_number) +
                " Ref: " + std::to_string(ref) + " not added\r\n");
}

bool RebuildLog::NoteDeletion(ByteView record) {
  return Append("Data record deleted - Dump follows\r\n" + std::string(AsText(record)) + "\r\n\r\n") &&
         (file_.Commit() || FailWithDosError());
}

bool RebuildLog::Close() { return file_.Close() || FailWithDosError(); }

bool RebuildLog::Append(std::string_view text) {
  // The folder is committed too, so that the new file's name is on disk as well as its contents.
  if (!file_.is_open() && !(file_.Create(path_) && CommitFolderOf(path_))) return FailWithDosError();
  if (!file_.WriteAt(size_, AsBytes(text))) return FailWithDosError();
  size_ += text.size();
  return true;
}

}  // namespace quorvel::engine
