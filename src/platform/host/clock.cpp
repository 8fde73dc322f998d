/*
 * Reads the system and steady clocks, and splits a moment into the parts of the local calendar.
 */
#include "platform/host/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace quorvel::host {

using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;

LocalTime ToLocalTime(Timestamp moment) {
  // Rounding down keeps the remainder from being negative before 1970: -0.25 s becomes second -1
  // and 750 ms.
  const auto whole_seconds = floor<seconds>(moment);
  const std::time_t time = whole_seconds.time_since_epoch().count();
  std::tm parts{};
  ::localtime_r(&time, &parts);
  // std::tm counts years from 1900 and months from 0, so May 2024 arrives as 124 and 4.
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = std::min(parts.tm_sec, 59),  // No minute of ours has a leap second.
          .millisecond = static_cast<int>(floor<milliseconds>(moment - whole_seconds).count())};
}

LocalTime Now() { return ToLocalTime(std::chrono::system_clock::now()); }

milliseconds MonotonicTime() { return floor<milliseconds>(std::chrono::steady_clock::now().time_since_epoch()); }

milliseconds SystemTime() { return floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch()); }

void Sleep(milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace quorvel::host
