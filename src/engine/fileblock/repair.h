#pragma once

#include "engine/fileblock/fileblock.h"

namespace quorvel::engine {

/// Writes back the images of the journal in the dialog file, reads all headers again and cuts the journal. A record
/// that is cut short ends the journal. One that makes no sense fails with kRepairFailed before anything is written.
bool RepairFileblock(TFileblock& fileblock);

/// The same for this station's own change, when `repair_pending` says that there is one to take back.
bool FinishPendingRepair(TFileblock& fileblock);

}  // namespace quorvel::engine
