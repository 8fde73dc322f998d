#pragma once

#include "platform/host/result.h"

namespace quorvel::host {

/// From now on a request to end the process (the terminate, hang-up or interrupt signal) no longer kills it, but makes
/// the returned descriptor readable, so that an event loop can end in good order. The same signal kills it when it
/// comes a second time. Call this once.
Result<int> WatchForTermination();

}  // namespace quorvel::host
