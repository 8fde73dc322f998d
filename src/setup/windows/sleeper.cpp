/*
 * Waits in a nested event loop, so clicks and repaints are still handled during the pause.
 */
#include "setup/windows/sleeper.h"

#include <QEventLoop>

namespace quorvel {

void TSleeper::SleepFor(std::chrono::milliseconds interval) {
  QEventLoop loop;
  QObject::connect(&timer_, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer_.start(interval);
  loop.exec();
  // The timer repeats, and would go on firing without this.
  timer_.stop();
}

}  // namespace quorvel
