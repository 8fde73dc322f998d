/*
 * Turns dates and times into text and back, guided by a picture that SplitPicture cuts into slots
 * and literals. Formatting replaces each slot with its text and keeps the literals. Parsing
 * doesn't compare the literals: a Scanner hands out numbers and words in the order of the slots, a
 * missing number travels on as -1, and the finished parts go to ToDayNumber or ToTimeOfDay.
 */
#include "platform/text/pictures.h"

#include <algorithm>
#include <optional>

#include "platform/host/ascii.h"
#include "platform/text/letter_case.h"
#include "platform/text/numbers.h"

namespace quorvel::text {
namespace {

constexpr std::size_t kFullYearDigits = 4;

// "m" is the month in a date and the minute in a time; a letter that belongs only to the other
// kind is a literal.
Slot SlotOf(char letter, PictureKind kind) {
  const bool date = kind == PictureKind::kDate;
  switch (AsciiLower(letter)) {
    case 'd':
      return date ? Slot::kDay : Slot::kLiteral;
    case 'm':
      return date ? Slot::kMonth : Slot::kMinute;
    case 'n':
      return date ? Slot::kMonthName : Slot::kLiteral;
    case 'y':
      return date ? Slot::kYear : Slot::kLiteral;
    case 'h':
      return date ? Slot::kLiteral : Slot::kHour;
    case 's':
      return date ? Slot::kLiteral : Slot::kSecond;
    case 't':
      return date ? Slot::kLiteral : Slot::kMarker;
    default:
      return Slot::kLiteral;
  }
}

bool IsInCapitals(const PictureElement& element) { return element.text[0] != AsciiLower(element.text[0]); }

// Pads but never cuts: 7 under "dd" gives "07", and 12 under "d" stays "12".
std::string ZeroPadded(int value, const PictureElement& element) {
  std::string digits = std::to_string(value);
  if (digits.size() < element.text.size()) digits.insert(0, element.text.size() - digits.size(), '0');
  return digits;
}

std::string DateSlotText(const Date& date, const PictureElement& element) {
  if (element.slot == Slot::kDay) return ZeroPadded(date.day, element);
  if (element.slot == Slot::kMonth) return ZeroPadded(date.month, element);
  if (element.slot == Slot::kYear) {
    return ZeroPadded(element.text.size() < kFullYearDigits ? date.year % 100 : date.year, element);
  }
  const std::string_view name = MonthName(date.month).substr(0, element.text.size());
  return IsInCapitals(element) ? UpperCase(name) : std::string(name);
}

std::string TimeSlotText(const Time& time, bool twelve_hours, const PictureElement& element) {
  // Hours 0 and 12 both show as 12, and 13 shows as (13 + 11) % 12 + 1 = 1.
  if (element.slot == Slot::kHour) return ZeroPadded(twelve_hours ? (time.hour + 11) % 12 + 1 : time.hour, element);
  if (element.slot == Slot::kMinute) return ZeroPadded(time.minute, element);
  if (element.slot == Slot::kSecond) return ZeroPadded(time.second, element);
  const std::string_view marker = std::string_view(time.hour < 12 ? "am" : "pm").substr(0, element.text.size());
  return IsInCapitals(element) ? UpperCase(marker) : std::string(marker);
}

// Blanks fill a short text up to its slot's width, so an empty one leaves the slot blank. The min
// keeps the unsigned difference from wrapping when the text is longer than its slot.
template <typename SlotText>
std::string Fill(const std::vector<PictureElement>& elements, const SlotText& slot_text) {
  std::string result;
  for (const PictureElement& element : elements) {
    std::string text = element.slot == Slot::kLiteral ? std::string(element.text) : slot_text(element);
    result += text.append(element.text.size() - std::min(text.size(), element.text.size()), ' ');
  }
  return result;
}

// Bytes from 0x80 up don't count as punctuation, so they stay in the text and make it fail.
bool IsPunctuation(char c) { return !IsDigit(c) && !IsAsciiLetter(c) && static_cast<unsigned char>(c) < 0x80; }

/// Takes the numbers and words off a text, passing over the punctuation between them.
class Scanner {
 public:
  // Skipping here and after each Take means that the rest is empty or begins with something other
  // than punctuation, which AtEnd and AtDigit rely on.
  explicit Scanner(std::string_view text) : rest_(text) { SkipPunctuation(); }

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return !AtEnd() && IsDigit(rest_.front()); }
  std::string_view TakeDigits(std::size_t most) { return Take(IsDigit, most); }
  std::string_view TakeWord() { return Take(IsAsciiLetter, rest_.size()); }

  /// -1 when no digit comes next.
  int TakeNumber() { return ParseInteger(TakeDigits(2)).value_or(-1); }

 private:
  // The limit parts numbers that run together: "1231" taken two digits at a time is 12 and 31.
  std::string_view Take(bool (*belongs)(char), std::size_t most) {
    std::size_t length = 0;
    while (length < std::min(most, rest_.size()) && belongs(rest_[length])) ++length;
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    SkipPunctuation();
    return taken;
  }

  void SkipPunctuation() {
    while (!AtEnd() && IsPunctuation(rest_.front())) rest_.remove_prefix(1);
  }

  std::string_view rest_;
};

// The count of digits decides, not the value: "50" goes to ExpandYear, while "0050" stays 50. No
// digits give 0.
int TakeYear(Scanner& scanner, std::size_t most_digits) {
  const std::string_view digits = scanner.TakeDigits(most_digits);
  const int year = ParseInteger(digits).value_or(0);
  return digits.size() == 2 ? ExpandYear(year) : year;
}

/// The hour on the 24-hour clock, or -1.
int ApplyMarker(int hour, std::string_view marker) {
  if (marker.empty()) return hour;
  const bool morning = EqualsIgnoringCase(marker, "a") || EqualsIgnoringCase(marker, "am");
  const bool afternoon = EqualsIgnoringCase(marker, "p") || EqualsIgnoringCase(marker, "pm");
  // Hours over 12 are already on the 24-hour clock: "15 pm" stays 15, while "15 am" fails. A
  // missing hour is -1 either way.
  if (hour < 0 || hour > 12) return afternoon ? hour : -1;
  // 12 % 12 is 0, so 12 am becomes 0 and 12 pm stays 12; 3 pm becomes 15. An unknown word gives
  // -1.
  if (morning) return hour % 12;
  return afternoon ? hour % 12 + 12 : -1;
}

}  // namespace

// Neighbours of the same slot form one element, whatever their case, and so do neighbouring
// literals: "mm/dd/yy" gives five.
std::vector<PictureElement> SplitPicture(std::string_view picture, PictureKind kind) {
  std::vector<PictureElement> elements;
  while (!picture.empty()) {
    const Slot slot = SlotOf(picture.front(), kind);
    std::size_t length = 1;
    while (length < picture.size() && SlotOf(picture[length], kind) == slot) ++length;
    elements.push_back({slot, picture.substr(0, length)});
    picture.remove_prefix(length);
  }
  return elements;
}

std::string FormatDate(DayNumber day, std::string_view picture) {
  const std::optional<Date> date = ToDate(day);
  return Fill(SplitPicture(picture, PictureKind::kDate),
              [&](const PictureElement& element) { return date ? DateSlotText(*date, element) : std::string(); });
}

std::string FormatTime(TimeOfDay time, std::string_view picture) {
  const std::optional<Time> parts = ToTime(time);
  const std::vector<PictureElement> elements = SplitPicture(picture, PictureKind::kTime);
  // Settled beforehand, because the hour may be filled in before the marker is reached.
  const bool twelve_hours = std::ranges::count(elements, Slot::kMarker, &PictureElement::slot) > 0;
  return Fill(elements, [&](const PictureElement& element) {
    return parts ? TimeSlotText(*parts, twelve_hours, element) : std::string();
  });
}

DayNumber ParseDate(std::string_view text, std::string_view picture) {
  const std::vector<PictureElement> elements = SplitPicture(picture, PictureKind::kDate);
  Scanner scanner(text);
  Date date;
  for (auto element = elements.begin(); element != elements.end(); ++element) {
    if (element->slot == Slot::kDay) {
      date.day = scanner.TakeNumber();
    } else if (element->slot == Slot::kYear) {
      // With no separator behind it, only the picture can say where the year ends.
      const bool runs_on = element + 1 != elements.end() && element[1].slot != Slot::kLiteral;
      // "240131" under "yymmdd" gives year 24, month 1 and day 31; a limit of four digits would
      // take 2401.
      date.year = TakeYear(scanner, runs_on ? element->text.size() : kFullYearDigits);
    } else if (element->slot != Slot::kLiteral) {
      date.month = scanner.AtDigit() ? scanner.TakeNumber() : MonthNumber(scanner.TakeWord());
    }
  }
  return scanner.AtEnd() ? ToDayNumber(date) : kNoDate;
}

TimeOfDay ParseTime(std::string_view text, std::string_view picture) {
  Scanner scanner(text);
  Time time{.hour = -1};
  std::string_view marker;
  for (const PictureElement& element : SplitPicture(picture, PictureKind::kTime)) {
    if (element.slot == Slot::kHour) time.hour = scanner.TakeNumber();
    // In "3 pm" no digit follows the hour, so minutes and seconds keep their initial values and
    // the word is left for the marker.
    if (element.slot == Slot::kMinute && scanner.AtDigit()) time.minute = scanner.TakeNumber();
    if (element.slot == Slot::kSecond && scanner.AtDigit()) time.second = scanner.TakeNumber();
    if (element.slot == Slot::kMarker) marker = scanner.TakeWord();
  }
  // Under a picture without a marker the word is still waiting: "3:15 pm" under "hh:mm" gives
  // 15:15.
  if (marker.empty()) marker = scanner.TakeWord();
  time.hour = ApplyMarker(time.hour, marker);
  return scanner.AtEnd() ? ToTimeOfDay(time) : kNoTime;
}

bool IsBlankPicture(std::string_view text) { return Scanner(text).AtEnd(); }

}  // namespace quorvel::text
