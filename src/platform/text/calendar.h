#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel::text {

/// Days since 1 January 1600, in the Gregorian calendar, up to the end of 3999.
using DayNumber = std::int32_t;
inline constexpr DayNumber kNoDate = -1;

/// Seconds since midnight.
using TimeOfDay = std::int32_t;
inline constexpr TimeOfDay kNoTime = -1;

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  friend bool operator==(const Date&, const Date&) = default;
};

struct Time {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// kNoDate for a date that does not exist or lies outside the years 1600 to 3999.
DayNumber ToDayNumber(const Date& date);
std::optional<Date> ToDate(DayNumber day);

/// kNoTime for a time that is not on the 24-hour clock.
TimeOfDay ToTimeOfDay(const Time& time);
std::optional<Time> ToTime(TimeOfDay seconds);

/// The year from 1950 to 2049 that ends in these two digits.
int ExpandYear(int two_digits);

/// The English name of month 1 to 12.
std::string_view MonthName(int month);

/// The month with this name, or with these first three letters, in any case; 0 for none.
int MonthNumber(std::string_view name);

DayNumber Today();
TimeOfDay CurrentTime();

}  // namespace quorvel::text
