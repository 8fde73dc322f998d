#include "shared/progress.h"

#include <algorithm>

#include "platform/host/clock.h"
#include "shared/installed.h"

namespace quorvel {
namespace {

constexpr std::chrono::milliseconds kRepaintInterval{33};

class UnseenStatus : public StatusDisplay {
 public:
  void SetText(int, std::string_view) override {}
  void SetCount(int, std::int64_t) override {}
  // True means go on; false would stop the operation as cancelled.
  bool UpdateProgress(std::int64_t, std::int64_t) override { return true; }
};

class UnseenWait : public WaitDisplay {
 public:
  void ShowLines(std::string_view, std::string_view) override {}
};

}  // namespace

std::unique_ptr<StatusDisplay> OpenStatusDisplay(const StatusRequest& request) {
  ProgressDisplays* const displays = Installed<ProgressDisplays>::Current();
  return displays != nullptr ? displays->OpenStatus(request) : std::make_unique<UnseenStatus>();
}

std::unique_ptr<WaitDisplay> OpenWaitDisplay() {
  ProgressDisplays* const displays = Installed<ProgressDisplays>::Current();
  return displays != nullptr ? displays->OpenWait() : std::make_unique<UnseenWait>();
}

int PercentDone(std::int64_t done, std::int64_t total) {
  // Multiplying first keeps the fraction: 1 of 3 gives 33, not 0.
  return total > 0 ? static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * 100 / total) : 0;
}

bool RepaintPace::Due() {
  const std::chrono::milliseconds now = host::MonotonicTime();
  if (now < next_) return false;
  // Counted from now, so a slow step is not followed by a burst of overdue repaints.
  next_ = now + kRepaintInterval;
  return true;
}

}  // namespace quorvel
