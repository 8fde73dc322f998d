/*
 * Helpers that cut, search, format and parse text. Search positions count from 1, which leaves 0
 * to mean "not found"; PosOfNthChar and CountCharInRange go from match to match by starting
 * FindCharInRange again just behind the last one. The ReadKey functions return whether the line
 * has the key, not whether the value was changed.
 */
#include "shared/string_helpers.h"

#include <algorithm>
#include <utility>

#include "platform/text/letter_case.h"
#include "platform/text/numbers.h"
#include "platform/text/trim.h"

namespace quorvel {
namespace {

/// The position of the first match from `first` to `last`, or 0.
int FindCharInRange(std::string_view text, char wanted, int first, int last) {
  // A `first` below 1 or a `last` past the end is harmless, as both are held within the text.
  for (int position = std::max(first, 1); position <= last && position <= std::ssize(text); ++position) {
    if (AsciiLower(text[position - 1]) == AsciiLower(wanted)) return position;
  }
  return 0;
}

}  // namespace

std::string LeftStr(std::string_view text, std::size_t count) { return std::string(text.substr(0, count)); }

std::string RightStr(std::string_view text, std::size_t count) {
  // Without the minimum, a count above the size would wrap around and substr would throw.
  return std::string(text.substr(text.size() - std::min(count, text.size())));
}

std::string DeleteSubstring(std::string_view text, std::string_view part) {
  std::string result(text);
  if (const std::size_t start = text.find(part); start != std::string_view::npos) result.erase(start, part.size());
  return result;
}

std::string LowerCaseText(std::string_view stored) { return text::LowerCase(stored); }

std::string FormatThousands(std::int64_t value) {
  std::string result = std::to_string(value);
  const std::size_t first_digit = value < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts the digits still to be grouped: 1234567
  // becomes 1234,567 and then 1,234,567. Starting after the sign keeps -123 from becoming -,123.
  for (std::size_t end = result.size(); end > first_digit + 3; end -= 3) result.insert(end - 3, 1, ',');
  return result;
}

std::string RealToText(double value, int decimals) { return text::FormatFixed(value, decimals); }

std::int32_t TextToLongDef(std::string_view text, std::int32_t fallback) {
  return text::ParseInteger(text).value_or(fallback);
}

bool IsAllDigits(std::string_view text) {
  text = text::Trim(text);
  // all_of is true for an empty text, hence the separate test.
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

int PosOfNthChar(std::string_view text, char wanted, int nth, int first, int last) {
  int position = 0;
  for (int found = 0; found < nth; ++found) {
    // The first round starts at `first`, later ones just behind the previous match.
    position = FindCharInRange(text, wanted, std::max(first, position + 1), last);
    if (position == 0) break;
  }
  return position;
}

int CountCharInRange(std::string_view text, char wanted, int first, int last) {
  int count = 0;
  for (int position = FindCharInRange(text, wanted, first, last); position != 0; ++count) {
    position = FindCharInRange(text, wanted, position + 1, last);
  }
  return count;
}

bool ReadKeyInteger(std::string_view key, std::string_view line, std::int16_t& value) {
  if (!line.starts_with(key)) return false;
  const std::optional<std::int32_t> number = text::ParseInteger(line.substr(key.size()));
  // A number such as 40000 does not fit and leaves the old value, yet the line still counts as
  // recognised.
  if (number && std::in_range<std::int16_t>(*number)) value = static_cast<std::int16_t>(*number);
  return true;
}

bool ReadKeyString(std::string_view key, std::string_view line, bool allow_empty, std::string& value) {
  if (!line.starts_with(key)) return false;
  if (allow_empty || line.size() > key.size()) value = line.substr(key.size());
  return true;
}

}  // namespace quorvel
