/*
 * Checks the conversions between dates or times, their numbers, and text laid out by a picture
 * such as "dd-nnn-yy". Most cases go both ways, so formatting and parsing are held to the same
 * table.
 */
#include "platform/text/pictures.h"

#include <gtest/gtest.h>

namespace quorvel::text {
namespace {

// Tries 31 days in every month and skips those that have no number. As `next` grows only for real
// dates, the numbers must run from 0 without a gap or a repeat.
TEST(CalendarTest, NumbersEveryDayFrom1600To3999) {
  DayNumber next = 0;
  for (int year = 1600; year <= 3999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const DayNumber number = ToDayNumber({year, month, day});
        if (number == kNoDate) continue;
        ASSERT_TRUE(number == next++ && ToDate(number) == (Date{year, month, day})) << year << '-' << month;
      }
    }
  }
  // One cycle has 400 * 365 + 97 leap days = 146,097 days.
  EXPECT_EQ(next, 6 * 146097);  // Six Gregorian cycles of 400 years.
  EXPECT_EQ(ToDate(next), std::nullopt);
  EXPECT_EQ(ToDayNumber({1599, 12, 31}), kNoDate);
  EXPECT_EQ(ToDayNumber({1900, 2, 29}), kNoDate);
  // 257 would turn into month 1 if it were cut to a byte.
  EXPECT_EQ(ToDayNumber({2000, 257, 1}), kNoDate);
}

TEST(PicturesTest, DatesGoBothWays) {
  // Years of two digits fall between 1950 and 2049: "50" is 1950 and "49" is 2049. The case of the
  // month's letters follows the picture, "Jan" for nnn and "FEB" for NNN.
  const struct {
    Date date;
    const char *picture, *text;
  } cases[] = {
      {{1997, 1, 31}, "dd-nnn-yy", "31-Jan-97"},  {{1950, 12, 1}, "mm/dd/yy", "12/01/50"},
      {{2049, 2, 3}, "mm.dd.yy", "02.03.49"},     {{2000, 2, 29}, "dd NNN yyyy", "29 FEB 2000"},
      {{1600, 1, 1}, "yyyy-mm-dd", "1600-01-01"}, {{2026, 11, 5}, "yymmdd", "261105"},
  };
  for (const auto& [date, picture, text] : cases) {
    EXPECT_EQ(FormatDate(ToDayNumber(date), picture), text);
    EXPECT_EQ(ParseDate(text, picture), ToDayNumber(date)) << text;
  }
}

TEST(PicturesTest, TimesGoBothWays) {
  // The hours around midnight and noon are the odd ones: 0:05 is 12:05 am, and 12:30 stays 12:30
  // PM.
  const struct {
    Time time;
    const char *picture, *text;
  } cases[] = {
      {{0, 5, 0}, "hh:mm tt", "12:05 am"},    {{12, 30, 0}, "hh:mm TT", "12:30 PM"},
      {{21, 30, 0}, "hh:mm tt", "09:30 pm"},  {{12, 30, 0}, "hh:mm", "12:30"},
      {{23, 59, 59}, "hh:mm:ss", "23:59:59"},
  };
  for (const auto& [time, picture, text] : cases) {
    EXPECT_EQ(FormatTime(ToTimeOfDay(time), picture), text);
    EXPECT_EQ(ParseTime(text, picture), ToTimeOfDay(time)) << text;
  }
}

TEST(PicturesTest, ReadsLooselyButNeverTurnsNonsenseIntoAValue) {
  // The picture still decides the order, so 5 is the day, though the separators, the month as a
  // number and the full year differ from it.
  EXPECT_EQ(ParseDate("5/1/1931", "dd-nnn-yy"), ToDayNumber({1931, 1, 5}));
  EXPECT_EQ(ParseTime("9 p", "hh:mm"), ToTimeOfDay({21, 0, 0}));
  for (const char* text : {"30-Feb-97", "31-Jan-9", "31-Jan", "31-Jxn-97", "31-Jan-97 x", "31-Jan-19970", ""}) {
    EXPECT_EQ(ParseDate(text, "dd-nnn-yy"), kNoDate) << text;
  }
  for (const char* text : {"24:00", "10:60", "14:30 am", "10:30 xm", "10:30:15", "pm", ""}) {
    EXPECT_EQ(ParseTime(text, "hh:mm tt"), kNoTime) << text;
  }
}

TEST(PicturesTest, NoValueIsTheBlankPicture) {
  EXPECT_EQ(FormatDate(kNoDate, "dd-nnn-yy"), "  -   -  ");
  // 86400 is one past the last second of a day, so it counts as no time. Separators stay and
  // letters become spaces.
  EXPECT_EQ(FormatTime(86400, "hh:mm tt"), "  :     ");
  EXPECT_TRUE(IsBlankPicture("  -   -  "));
  EXPECT_FALSE(IsBlankPicture("1 -   -  "));
}

}  // namespace
}  // namespace quorvel::text
