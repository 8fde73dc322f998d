#include "engine/network/lock_back_end.h"

#include "engine/files/engine_file.h"
#include "platform/host/netware.h"

namespace quorvel::engine {
namespace {

using host::ByteRange;
using host::File;

/// Repeats an attempt, a step apart, until it returns 0 or the time is spent. Returns its last code.
template <typename Attempt>
std::uint16_t Poll(LockWait wait, const Attempt& attempt) {
  for (auto elapsed = wait.step;; elapsed += wait.step) {
    const std::uint16_t code = attempt();
    if (code == 0 || elapsed >= wait.timeout || wait.step.count() <= 0) return code;
    EngineDelay(wait.step);
  }
}

bool Succeeded(DosFunction function, std::uint16_t code) {
  NoteHostCall(function, code);
  return code == 0;
}

std::uint16_t CodeOf(host::Status status) { return static_cast<std::uint16_t>(status.error()); }

bool MicrosoftLock(File& file, ByteRange range, LockWait wait) {
  return Succeeded(DosFunction::kLock, Poll(wait, [&] { return CodeOf(file.Lock(range)); }));
}

bool MicrosoftUnlock(File& file, ByteRange range) {
  return Succeeded(DosFunction::kUnlock, CodeOf(file.Unlock(range)));
}

bool NovellLock(File& file, ByteRange range, LockWait wait) {
  host::NetWareResult code = host::NetWareLockRecord(file, range, static_cast<int>(wait.timeout / host::kNetWareTick));
  // Not every server waits as it is asked to.
  if (code == host::kNetWareLockRefused && wait.step < wait.timeout) {
    code = Poll({wait.timeout - wait.step, wait.step}, [&] { return host::NetWareLockRecord(file, range, 0); });
  }
  return Succeeded(DosFunction::kNetWareLock, code);
}

bool NovellUnlock(File& file, ByteRange range) {
  return Succeeded(DosFunction::kNetWareUnlock, host::NetWareUnlockRecord(file, range));
}

constexpr LockBackEnd kNoNetwork{0, [](File&, ByteRange, LockWait) { return true; },
                                 [](File&, ByteRange) { return true; }};
constexpr LockBackEnd kNovellNetwork{kMaxStations, NovellLock, NovellUnlock};
constexpr LockBackEnd kMicrosoftNetwork{kMaxStations, MicrosoftLock, MicrosoftUnlock};

}  // namespace

const LockBackEnd* SelectNetworkBackEnd(NetworkType type) {
  switch (type) {
    case NetworkType::kNone:
      return &kNoNetwork;
    case NetworkType::kNovell:
      return host::NetWareShellKind() != host::NetWareClient::kNone ? &kNovellNetwork : nullptr;
    case NetworkType::kMicrosoft:
      return host::RangeLocksAvailable() ? &kMicrosoftNetwork : nullptr;
  }
  return nullptr;
}

}  // namespace quorvel::engine
