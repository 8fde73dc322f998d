#pragma once

#include <chrono>

#include "engine/engine.h"
#include "shared/installed.h"
#include "shared/messages.h"

namespace quorvel {

/// The read lock of a long walk through a fileblock that other stations share: the search's, and a filling browse
/// view's.
///
/// One lock for the whole walk spares every step its own, but no other station can save while it is held. So the walk
/// lets go of it now and then, and every station at the same time: in the last kPause of every kPeriod by the system
/// clock. It holds the lock for kPeriod - kPause = 150 ms of work, lets go for 50 ms, and takes a third longer than it
/// would with no pauses. However many stations read, a station that waits to save finds them all let go in each pause.
/// It looks every 5 ms on Novell, so its save waits at most about 0.15 s; on MS-Net it looks every 64 ms, which may
/// miss a pause or two, and its save waits at most about 0.6 s. Either is far inside the 3 s that it waits before it
/// gives up.
///
/// On a local fileblock, and while this station holds a lock on the fileblock already, the object does nothing: the
/// lock then stays with its holder.
class SharedReadLock {
 public:
  static constexpr std::chrono::milliseconds kPeriod{200};
  static constexpr std::chrono::milliseconds kPause{50};
  /// A walk that makes slow progress still reads this many rows each time it takes the lock, and so does not spend a
  /// quarter of its time asleep for a handful of rows.
  static constexpr int kRowsPerHold = 64;

  /// Whether the stations let go of their locks at this time of the system clock.
  static constexpr bool IsPause(std::chrono::milliseconds time) { return time % kPeriod >= kPeriod - kPause; }

  explicit SharedReadLock(TFileblock* fileblock);
  SharedReadLock(const SharedReadLock&) = delete;
  SharedReadLock& operator=(const SharedReadLock&) = delete;

  /// Lets go of a lock that it holds, keeping the result state.
  ~SharedReadLock();

  /// Takes the lock, unless the fileblock is local or this station holds a lock on it already. A conflict is tried 5
  /// times, 30 ms apart. The result is the engine's class of a failure, which is in the result state too.
  ErrorClass Take();

  /// Lets go of the lock, if this object holds it.
  ErrorClass Release();

  /// After each row read: in a pause, lets go of the lock until the pause ends, and takes it again. After LetGoForNow
  /// it takes the lock again at once.
  ErrorClass CountRow();

  /// Before the walk waits for something that may take long, such as the user: lets go of the lock until the next
  /// CountRow. A failure to release is taken up by that Take; the result state is kept.
  void LetGoForNow();

 private:
  TFileblock* fileblock_;
  bool shared_;
  bool held_ = false;
  bool resume_ = false;
  int rows_ = 0;
};

/// For its life, each box lets go of the lock until the walk's next row, and so do the boxes of the walks that run
/// meanwhile: a walk that waits for the user keeps no other station from saving.
class LockFreeBoxes : public BoxListener {
 public:
  explicit LockFreeBoxes(SharedReadLock& lock) : lock_(lock) {}

  void BeforeBox() override;

 private:
  SharedReadLock& lock_;
  BoxListener* outer_ = Installed<BoxListener>::Current();
  Installed<BoxListener> installed_{*this};
};

}  // namespace quorvel
