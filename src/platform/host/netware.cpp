#include "platform/host/netware.h"

#include "platform/host/clock.h"

namespace quorvel::host {
namespace {

constexpr NetWareResult kShellFailure = 0x8100;

// The host can wait for a lock only without a limit, so a limited wait looks again and again.
constexpr std::chrono::milliseconds kPollStep{5};

NetWareResult ResultOf(Status status) {
  if (status) return kNetWareDone;
  if (status.error() == Error::kLockViolation) return kNetWareLockRefused;
  return kShellFailure + static_cast<NetWareResult>(status.error());
}

}  // namespace

NetWareClient NetWareShellKind() {
  static const NetWareClient kind = RangeLocksAvailable() ? NetWareClient::kShell : NetWareClient::kNone;
  return kind;
}

NetWareResult NetWareLockRecord(File& file, ByteRange range, int ticks) {
  if (NetWareShellKind() == NetWareClient::kNone) return kNoNetWareClient;
  const auto deadline = MonotonicTime() + ticks * kNetWareTick;
  for (;;) {
    const NetWareResult result = ResultOf(file.Lock(range));
    if (result != kNetWareLockRefused || MonotonicTime() >= deadline) return result;
    Sleep(kPollStep);
  }
}

NetWareResult NetWareUnlockRecord(File& file, ByteRange range) {
  if (NetWareShellKind() == NetWareClient::kNone) return kNoNetWareClient;
  return ResultOf(file.Unlock(range));
}

}  // namespace quorvel::host
