#pragma once

#include <QTimer>

#include <chrono>

namespace quorvel {

/// Pauses its caller while the windows stay alive.
class TSleeper {
 public:
  void SleepFor(std::chrono::milliseconds interval);

 private:
  QTimer timer_;
};

}  // namespace quorvel
