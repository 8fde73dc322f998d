#include "platform/text/calendar.h"

#include <array>
#include <chrono>

#include "platform/host/ascii.h"
#include "platform/host/clock.h"

namespace quorvel::text {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1600;
constexpr int kLastYear = 3999;
constexpr chrono::sys_days kFirstDay = chrono::year(kFirstYear) / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year(kLastYear) / 12 / 31;
constexpr int kEpochYear = 1950;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

constexpr bool Within(long value, long first, long last) { return value >= first && value <= last; }

}  // namespace

DayNumber ToDayNumber(const Date& date) {
  if (!Within(date.year, kFirstYear, kLastYear) || !Within(date.month, 1, 12) || !Within(date.day, 1, 31))
    return kNoDate;
  const chrono::year_month_day civil = chrono::year(date.year) / date.month / date.day;
  return civil.ok() ? static_cast<DayNumber>((chrono::sys_days(civil) - kFirstDay).count()) : kNoDate;
}

std::optional<Date> ToDate(DayNumber day) {
  if (!Within(day, 0, (kLastDay - kFirstDay).count())) return std::nullopt;
  const chrono::year_month_day civil = kFirstDay + chrono::days(day);
  return Date{static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
              static_cast<int>(static_cast<unsigned>(civil.day()))};
}

TimeOfDay ToTimeOfDay(const Time& time) {
  if (!Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59)) return kNoTime;
  return time.hour * kHour + time.minute * kMinute + time.second;
}

std::optional<Time> ToTime(TimeOfDay seconds) {
  if (!Within(seconds, 0, kDay - 1)) return std::nullopt;
  return Time{seconds / kHour, seconds % kHour / kMinute, seconds % kMinute};
}

int ExpandYear(int two_digits) { return kEpochYear + (two_digits + 100 - kEpochYear % 100) % 100; }

std::string_view MonthName(int month) { return kMonthNames.at(month - 1); }

int MonthNumber(std::string_view name) {
  for (int month = 1; month <= 12; ++month) {
    const std::string_view full = MonthName(month);
    if (EqualsIgnoringCase(name, full) || EqualsIgnoringCase(name, full.substr(0, 3))) return month;
  }
  return 0;
}

DayNumber Today() {
  const host::LocalTime now = host::Now();
  return ToDayNumber({now.year, now.month, now.day});
}

TimeOfDay CurrentTime() {
  const host::LocalTime now = host::Now();
  return ToTimeOfDay({now.hour, now.minute, now.second});
}

}  // namespace quorvel::text
