#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/calendar.h"

// Dates and times as text, by picture. In a picture a run of one letter is a slot and all else stands for itself:
//
//   dates   dd day   mm month   nnn month name ("Jan"; NNN "JAN")   yy or yyyy year
//   times   hh hour  mm minute  ss second   tt marker ("pm"; TT "PM"), without which the clock has 24 hours

namespace quorvel::text {

enum class PictureKind { kDate, kTime };

enum class Slot { kLiteral, kDay, kMonth, kMonthName, kYear, kHour, kMinute, kSecond, kMarker };

struct PictureElement {
  Slot slot;
  std::string_view text;  ///< Its characters in the picture.
};

/// The elements point into `picture`.
std::vector<PictureElement> SplitPicture(std::string_view picture, PictureKind kind);

/// A value that is no date or no time gives the blank picture: the literals alone, with blanks in the slots.
std::string FormatDate(DayNumber day, std::string_view picture);
std::string FormatTime(TimeOfDay time, std::string_view picture);

/// The slots are read in the picture's order; any punctuation or blanks may stand between them, and leading zeros may
/// be left out. A year has two digits (1950 to 2049) or four, whatever the picture. A month may be a number or a name.
/// Text that is no valid date gives kNoDate.
DayNumber ParseDate(std::string_view text, std::string_view picture);

/// The same for a time. Slots after the hour may be left out. A marker ("a", "am", "p", "pm") may follow under any
/// picture; a time without one is on the 24-hour clock. Text that is no valid time gives kNoTime.
TimeOfDay ParseTime(std::string_view text, std::string_view picture);

/// Whether the text holds no letter or digit, as an empty text and a blank picture do.
bool IsBlankPicture(std::string_view text);

}  // namespace quorvel::text
