// Starting and stopping the engine; making, closing and deleting fileblocks.

#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/changes.h"
#include "engine/fileblock/fileblock_locks.h"
#include "platform/host/clock.h"

namespace quorvel {

using namespace engine;

namespace {

// A larger request is cut down to this, not refused: 40000 asks the page cache for 32767.
constexpr int kMaxPageBuffers = 32767;

// A back end that is set doubles as the mark of a started engine. It is stored as the last step,
// so a failed start leaves the engine stopped and InitEngine can be tried again.
bool StartEngine(NetworkType network_type, int page_buffers, int& allocated) {
  EngineState& state = EngineState::Instance();
  if (state.back_end != nullptr) return FailWith(ErrorNumber::kAlreadyInitialized);
  if (page_buffers < kMinPageBuffers) return FailWith(ErrorNumber::kTooFewPageBuffers);
  const LockBackEnd* const back_end = SelectNetworkBackEnd(network_type);
  if (back_end == nullptr) return FailWith(ErrorNumber::kNetworkInitFailed);
  allocated = PageCache::Instance().AllocatePageBuffers(std::min(page_buffers, kMaxPageBuffers));
  // The cache may hand out fewer buffers than requested. That is accepted down to kMinPageBuffers,
  // and the caller learns the real number.
  if (allocated < kMinPageBuffers) return FailWith(ErrorNumber::kNoMemoryForPages);
  state.back_end = back_end;
  return true;
}

bool DeleteFiles(const FileblockPaths& paths) {
  {
    // The data file alone decides the result. The other two may rightly be missing, as a dialog
    // file is when neither network nor save mode needs it, so their failures are kept out of the
    // engine result.
    const KeepEngineResult keep;
    DeleteFile(paths.index);
    DeleteFile(paths.dialog);
  }
  return DeleteFile(paths.data);
}

bool CreateFiles(const FileblockPaths& paths, std::int32_t record_length, const TKeyDescriptions& keys) {
  DataFile data;
  IndexFile indexes;
  return data.Create(paths.data, {.record_length = record_length, .key_count = static_cast<int>(keys.size())}) &&
         indexes.Create(paths.index, keys) && indexes.Commit() && indexes.file().Close() && data.Commit() &&
         data.file().Close();
}

/// Everything that has to succeed before the fileblock may go.
bool PrepareToClose(TFileblock& fileblock) {
  // Releasing a write lock publishes its changes first. If that fails, no file has been closed yet
  // and the fileblock stays open, so the caller can try again.
  if (!ReleaseFileblockLock(fileblock)) return FailWith(ErrorNumber::kCloseBlockedByLock);
  // Without locks to take, the release above returns at once and writes nothing, so the pending
  // changes are written here.
  return fileblock.mode.read_only || WriteBack(fileblock);
}

/// Closes every file, whatever fails on the way, and reports the first failure.
bool CloseFiles(TFileblock& fileblock) {
  const bool released = fileblock.locks.ReleaseStationNumber();
  bool closed = fileblock.dialog.Close();
  // Close stands to the left of && so that it runs even after an earlier file failed to close.
  closed = fileblock.indexes.file().Close() && closed;
  closed = fileblock.data.file().Close() && closed;
  if (!released) return FailWith(ErrorNumber::kReleaseFailed);
  return closed || FailWith(ErrorNumber::kNotCorrectlyClosed);
}

}  // namespace

int InitEngine(NetworkType network_type, int page_buffers) {
  // The static makes the registration happen once, however often the engine is started and stopped
  // in one process.
  [[maybe_unused]] static const int registered = std::atexit(EngineExitProc);
  ClearEngineError();
  int allocated = 0;
  // A failed start may have allocated some buffers, yet the caller gets 0.
  return StartEngine(network_type, page_buffers, allocated) ? allocated : 0;
}

void EngineExitProc() {
  CloseAllFileblocks();
  EngineState& state = EngineState::Instance();
  // Drops the fileblocks that CloseAllFileblocks had to leave open because their lock or their
  // changes could not be dealt with.
  state.open_fileblocks.clear();
  state.back_end = nullptr;
  ClearEngineError();
}

void EngineDelay(std::chrono::milliseconds duration) {
  // Zero and negative durations return at once, and longer ones are cut to one hour.
  if (duration.count() > 0) host::Sleep(std::min<std::chrono::milliseconds>(duration, std::chrono::hours(1)));
}

bool MakeFileblock(const FileblockName& name, std::int32_t record_length, const TKeyDescriptions& keys) {
  // All arguments are checked before the first deletion, so a bad description or record length
  // leaves an existing fileblock of that name untouched.
  if (!EnterEngineCall() || !CheckKeyDescriptions(keys)) return false;
  if (record_length < kMinRecordLength) return FailWith(ErrorNumber::kInvalidRecordLength);
  const FileblockPaths paths = PathsOf(name);
  // An old journal must not be replayed over the new files.
  if (!DeleteIfPresent(paths.dialog) || !DeleteIfPresent(paths.data) || !DeleteIfPresent(paths.index)) return false;
  if (CreateFiles(paths, record_length, keys)) return true;
  // Keeps the reason for the failed creation while the half-made files are removed.
  const KeepEngineResult keep;
  DeleteFiles(paths);
  return false;
}

bool DeleteFileblock(const FileblockName& name) { return EnterEngineCall() && DeleteFiles(PathsOf(name)); }

bool CloseFileblock(TFileblock*& fileblock) {
  if (!EnterEngineCall(fileblock) || !PrepareToClose(*fileblock)) return false;
  const bool closed = CloseFiles(*fileblock);
  // Happens even when a file did not close properly. After a false result the pointer therefore
  // tells the cases apart: null means the fileblock is gone, otherwise it is still open.
  AbandonFileblock(fileblock);
  return closed;
}

void AbandonFileblock(TFileblock*& fileblock) {
  // The list owns the fileblock, so erasing the entry destroys it. Nothing is published or written
  // back here; CloseFileblock does that beforehand.
  std::erase_if(EngineState::Instance().open_fileblocks, [&](const auto& open) { return open.get() == fileblock; });
  fileblock = nullptr;
}

bool CloseAllFileblocks() {
  // CloseFileblock erases entries from open_fileblocks, which would upset a loop running over that
  // list itself.
  std::vector<TFileblock*> fileblocks;
  for (const auto& open : EngineState::Instance().open_fileblocks) fileblocks.push_back(open.get());
  EngineResult first_failure;
  for (TFileblock* fileblock : fileblocks) {
    if (!CloseFileblock(fileblock) && first_failure.ok) first_failure = engine_result;
  }
  // The closes after a failure use the same engine_result, so the first failure is put back at the
  // end. Without one, this stores a fresh successful result.
  engine_result = first_failure;
  return EngineOK();
}

}  // namespace quorvel
