/*
 * Starts the storage engine from ProgramSettings, chooses the file extensions it works with and
 * puts its errors into words. The settings must be loaded before InitStorageEngine, and that must
 * succeed before DatabaseOpenMode returns anything but a default OpenMode. The choice of
 * extensions lasts until the next one, so code that switches between data and layout files has to
 * choose again before its engine calls.
 */
#include "database/storage.h"

#include "database/settings.h"
#include "engine/engine.h"
#include "platform/host/result.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr int kPageBuffers = 32;

OpenMode open_mode;

// Gives this program's own wording for some errors and leaves the others to the engine's text.
std::string ErrorText(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kTooManyRetries:
      return "Too Many Retries";
    case ErrorNumber::kRecordModified:
      return "Record Modified";
    case ErrorNumber::kRecordDeleted:
      return "Record Deleted";
    case ErrorNumber::kUndoFailed:
      return "Error Undoing Changes";
    case ErrorNumber::kOutOfMemory:
      return "Out Of Memory";
    case ErrorNumber::kAccessNotPossible:
      return "Access not possible.  This error indicates that you already have this database open, or it is open on "
             "another network workstation without having the Network Type set up properly.";
    default:
      return EngineErrorText(number);
  }
}

// Relies on the result that InitEngine left behind, so no other engine call may come in between.
// Two causes get advice on what to do; the rest are shown as ordinary engine errors.
void ShowStartError() {
  if (EngineError() == ErrorNumber::kNoMemoryForPages) {
    ShowMessageBox(" Error! ",
                   "Insufficient memory for page buffer.  (If you are using the \"MS-Net\" network option, make sure "
                   "you have SHARE.EXE loaded.)");
  } else if (EngineError() == ErrorNumber::kNetworkInitFailed) {
    ShowMessageBox(" Error! ", "Could not initialize the selected network type.  (You should manually edit the file " +
                                   ProgramSettings.file_name + " and remove the line that says \"NetworkType=xxx\".)");
  } else {
    ShowEngineError();
  }
}

}  // namespace

bool InitStorageEngine() {
  // A result of 0 means that the engine did not start; open_mode then keeps its former value.
  if (InitEngine(ProgramSettings.network_type, kPageBuffers) == 0) {
    ShowStartError();
    return false;
  }
  // A copy, so later edits to ProgramSettings do not change how files are opened.
  open_mode = {.save_mode = ProgramSettings.use_save_mode,
               .network = ProgramSettings.network_type != NetworkType::kNone};
  return true;
}

OpenMode DatabaseOpenMode() { return open_mode; }

void UseDataExtensions() { SetFileExtensions({"DAT", "IX", "DIA", "SAV", "MSG"}); }

void UseLayoutExtensions() { SetFileExtensions({"LDB", "LIX", "LDI", "LSV", "LMG"}); }

void ShowEngineError() {
  // Timers go on while the box is up, and may call the engine.
  const KeepEngineResult keep;
  std::string message = "Error # " + std::to_string(static_cast<int>(EngineError())) + ", " + ErrorText(EngineError());
  // None of the engine's texts says so, and it is the one cause that the user can easily remove.
  if (static_cast<host::Error>(EngineDosError()) == host::Error::kDiskFull) message += "  (The disk is full.)";
  ShowMessageBox("Error", message);
}

}  // namespace quorvel
