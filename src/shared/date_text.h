#pragma once

#include <string_view>

#include "platform/text/calendar.h"

// Dates and times as they stand in an imported file.

namespace quorvel {

/// An English month's name or its first three letters, in any case.
bool IsMonthName(std::string_view text);

/// Reads "15-Jan-96", or month, day and year as numbers in 6 to 10 characters: "1/5/96", "01-15-1996".
/// A two-digit year lies from 1950 to 2049. Anything else is kNoDate.
text::DayNumber ParseDateText(std::string_view text);

/// Reads "h:mm" or "h:mm:ss", with "am" or "pm" behind it or else on the 24-hour clock. Anything else is kNoTime.
text::TimeOfDay ParseTimeText(std::string_view text);

}  // namespace quorvel
