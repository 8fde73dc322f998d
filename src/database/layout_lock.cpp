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

}  // namespace

std::unique_ptr<LayoutLock> LayoutLock::Take(TDatabaseFile& database) {
  if (IsFile(FileOfDatabase(database.file_name(), kLayoutLockExtension))) {
    ShowMessageBox(
        "Error", "Another user is currently modifying the database layout.  Please close the database and reopen it.");
    return nullptr;
  }
  if (!CheckAloneIn(database) || !CheckAloneIn(database.layout()) || !database.LockLayout()) return nullptr;
  return std::unique_ptr<LayoutLock>(new LayoutLock(database));
}

LayoutLock::~LayoutLock() { database_.UnlockLayout(); }

}  // namespace quorvel
