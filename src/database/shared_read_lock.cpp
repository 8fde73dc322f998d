#include "database/shared_read_lock.h"

#include "platform/host/clock.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

constexpr int kLockTries = 5;
constexpr auto kRetryPause = 30ms;

// A look at the clock costs about a tenth of what a fast row does.
constexpr int kRowsBetweenLooks = 8;

}  // namespace

SharedReadLock::SharedReadLock(TFileblock* fileblock)
    : fileblock_(fileblock), shared_(IsNetFileblockQuiet(fileblock)) {}

SharedReadLock::~SharedReadLock() {
  const KeepEngineResult keep;
  Release();
}

ErrorClass SharedReadLock::Take() {
  resume_ = false;
  rows_ = 0;
  if (held_ || !shared_ || IsFileblockLocked(fileblock_) || IsFileblockReadLocked(fileblock_)) return ErrorClass::kNone;
  for (int tries = kLockTries; !ReadLockFileblock(fileblock_);) {
    if (EngineErrorClass() != ErrorClass::kConflict || --tries == 0) return EngineErrorClass();
    EngineDelay(kRetryPause);
  }
  held_ = true;
  return ErrorClass::kNone;
}

ErrorClass SharedReadLock::Release() {
  resume_ = false;
  if (!held_) return ErrorClass::kNone;
  // The engine counts the lock as let go even when the range stays locked; its next lock releases that first.
  held_ = false;
  UnlockFileblock(fileblock_);
  return EngineErrorClass();
}

ErrorClass SharedReadLock::CountRow() {
  if (resume_) return Take();
  if (!held_ || ++rows_ < kRowsPerHold || rows_ % kRowsBetweenLooks != 0) return ErrorClass::kNone;
  const std::chrono::milliseconds now = host::SystemTime();
  if (!IsPause(now)) return ErrorClass::kNone;
  if (const ErrorClass released = Release(); released != ErrorClass::kNone) return released;
  EngineDelay(kPeriod - now % kPeriod);
  return Take();
}

void SharedReadLock::LetGoForNow() {
  if (!held_) return;
  const KeepEngineResult keep;
  Release();
  resume_ = true;
}

void LockFreeBoxes::BeforeBox() {
  lock_.LetGoForNow();
  if (outer_ != nullptr) outer_->BeforeBox();
}

}  // namespace quorvel
