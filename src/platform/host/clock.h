#pragma once

#include <chrono>

namespace quorvel::host {

/// A moment of the wall clock, such as a file's modification time.
using Timestamp = std::chrono::sys_time<std::chrono::nanoseconds>;

/// A moment as the user's calendar and clock show it.
struct LocalTime {
  int year = 0;
  int month = 0;  ///< 1 to 12
  int day = 0;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

LocalTime ToLocalTime(Timestamp moment);
LocalTime Now();

/// The time since some fixed moment, on a clock that is never set.
std::chrono::milliseconds MonotonicTime();

/// The time since 1970 by the system's clock: the same in every process on the machine, and nearly the same on machines
/// that set their clocks from one source.
std::chrono::milliseconds SystemTime();

/// Sleeps on the monotonic clock for at least this long.
void Sleep(std::chrono::milliseconds duration);

}  // namespace quorvel::host
