#include "database/layout_lock.h"

#include "database/database_file.h"
#include "database/file_set.h"
#include "database/storage.h"
#include "engine/engine.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

bool CheckAloneIn(const IndexedFile& file) {
  const int stations = CountActiveStations(file.fileblock());
  if (!EngineOK()) {
    ShowEngineError();
    return false;
  }
  if (stations <= 1) return true;
  ShowMessageBox("Error",
                 "You cannot modify the layout at this time since there are other users accessing the database.");
  return false;
}

bool CheckAlone(const TDatabaseFile& database) { return CheckAloneIn(database) && CheckAloneIn(database.layout()); }

}  // namespace

std::unique_ptr<LayoutLock> LayoutLock::Take(TDatabaseFile& database) {
  if (LockFile::IsHeld(FileOfDatabase(database.file_name(), kLayoutLockExtension))) {
    ShowMessageBox(
        "Error", "Another user is currently modifying the database layout.  Please close the database and reopen it.");
    return nullptr;
  }
  if (!CheckAlone(database)) return nullptr;
  std::optional<LockFile> marker = database.LockLayout();
  if (!marker) return nullptr;
  std::unique_ptr<LayoutLock> lock(new LayoutLock(std::move(*marker)));
  // Once more: a station that was opening just now is counted by this time, or has yet to look for the marker.
  if (!CheckAlone(database)) return nullptr;
  return lock;
}

LayoutLock::~LayoutLock() { marker_.Erase(); }

}  // namespace quorvel
