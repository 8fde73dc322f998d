/*
 * Turns the text of dates and times into calendar values. The parsers cut parts off the front with
 * Take, and a part that is no number travels on as -1, so the range checks are left to the
 * calendar functions.
 */
#include "shared/date_text.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/text/letter_case.h"
#include "platform/text/numbers.h"
#include "platform/text/pictures.h"
#include "platform/text/trim.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

/// Takes up to `length` characters off the text, and then `separator_length` more.
std::string_view Take(std::string_view& text, std::size_t length, std::size_t separator_length) {
  // Both cuts stop at the end of the text, so a short text gives a short or empty part.
  const std::string_view part = text.substr(0, length);
  text.remove_prefix(std::min(part.size() + separator_length, text.size()));
  return part;
}

/// -1, which no date or time accepts, for a part that is no number.
int NumberOf(std::string_view part) { return IsAllDigits(part) ? TextToLongDef(part, -1) : -1; }

int TakeMonthOrDay(std::string_view& text) {
  // A separator in second place means one digit: "1/5/96" gives 1 and leaves "5/96".
  const bool one_digit = text.size() > 1 && std::string_view("-./").find(text[1]) != std::string_view::npos;
  const std::size_t length = one_digit ? 1 : 2;
  // Taking a digit for the separator would make the 11th of December out of "12011996".
  if (text.size() > length && IsDigit(text[length])) return -1;
  return NumberOf(Take(text, length, 1));
}

int YearOf(std::string_view part) {
  const int year = NumberOf(part);
  // 96 is expanded, while 1996 and the -1 of a bad part pass unchanged.
  return year >= 0 && year < 100 ? text::ExpandYear(year) : year;
}

// A blank field counts as 0, but other text that is no number still gives -1.
int TimeFieldOf(std::string_view part) { return text::Trim(part).empty() ? 0 : NumberOf(part); }

std::string_view MarkerIn(std::string_view rest) {
  const std::string capitals = text::UpperCase(rest);
  if (capitals.find("PM") != std::string::npos) return "PM";
  return capitals.find("AM") != std::string::npos ? "AM" : "";
}

}  // namespace

bool IsMonthName(std::string_view text) { return text::MonthNumber(text) != 0; }

text::DayNumber ParseDateText(std::string_view text) {
  // "15-Jan-96" is cut at 0, 3 and 7, and its separators are not looked at. A numeric date of nine
  // characters, such as "1-15-1996", goes on below.
  if (text.size() == 9 && IsMonthName(text.substr(3, 3))) {
    return text::ToDayNumber(
        {YearOf(text.substr(7)), text::MonthNumber(text.substr(3, 3)), NumberOf(text.substr(0, 2))});
  }
  if (text.size() < 6 || text.size() > 10) return text::kNoDate;
  // Each call shortens the text, so month and day need statements of their own, in this order.
  // What is left is the year.
  const int month = TakeMonthOrDay(text);
  const int day = TakeMonthOrDay(text);
  return text::ToDayNumber({YearOf(text), month, day});
}

text::TimeOfDay ParseTimeText(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return text::kNoTime;
  text::Time time{.hour = TimeFieldOf(Take(text, text.find(':'), 1))};
  // With a second colon the minute runs up to it. Without one it is two characters, so "1:30 pm"
  // leaves " pm" for MarkerIn.
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    time.minute = TimeFieldOf(Take(text, colon, 1));
    time.second = TimeFieldOf(Take(text, 2, 0));
  } else {
    time.minute = TimeFieldOf(Take(text, 2, 0));
  }
  const text::TimeOfDay without_marker = text::ToTimeOfDay(time);
  // The marker is applied by writing the time out and reading it back: 1:30 with "PM" becomes
  // "01:30:00 PM", which is 13:30.
  return text::ParseTime(text::FormatTime(without_marker, "hh:mm:ss ").append(MarkerIn(text)), "hh:mm:ss tt");
}

}  // namespace quorvel
