/*
 * Cuts a line of delimited text into views without copying. The splitter looks at how the
 * remaining text begins and picks one of two takers; each leaves the rest at a field delimiter,
 * which the splitter then removes. The views are good only as long as the caller's line is.
 */
#include "database/transfer/delimited_line.h"

#include <algorithm>
#include <optional>

namespace quorvel {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

/// Both leave `rest` at the field delimiter behind the value, or empty.
std::string_view TakeBareValue(std::string_view& rest, const Delimiters& delimiters) {
  const std::string_view value = rest.substr(0, rest.find(delimiters.field));
  rest.remove_prefix(value.size());
  return value;
}

std::optional<std::string_view> TakeQuotedValue(std::string_view& rest, const Delimiters& delimiters) {
  const std::string_view inside = rest.substr(delimiters.text.size());
  // In "a"b",c the second quote is followed by b, so the search goes on, and the value is a"b.
  for (std::size_t end = inside.find(delimiters.text); end != kNotFound; end = inside.find(delimiters.text, end + 1)) {
    rest = inside.substr(end + delimiters.text.size());
    if (rest.empty() || rest.starts_with(delimiters.field)) return inside.substr(0, end);
  }
  return std::nullopt;
}

}  // namespace

Delimiters Delimiters::OrDefaults(std::string_view text, std::string_view field) {
  Delimiters delimiters;
  if (!text.empty()) delimiters.text = text;
  if (!field.empty()) delimiters.field = field;
  return delimiters;
}

bool SplitDelimitedLine(std::string_view line, const Delimiters& delimiters, std::vector<std::string_view>& values) {
  values.clear();
  // For a line of blanks alone the search gives npos, and adding 1 wraps to 0: nothing remains.
  std::string_view rest = line.substr(0, line.find_last_not_of(' ') + 1);
  if (rest.empty()) return true;

  const bool blank_delimits = delimiters.field == " " || delimiters.text == " ";
  while (values.size() < kMaxImportColumns) {
    if (!blank_delimits) rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const std::optional<std::string_view> value =
        rest.starts_with(delimiters.text) ? TakeQuotedValue(rest, delimiters) : TakeBareValue(rest, delimiters);
    if (!value) return false;
    values.push_back(*value);
    // Tested before the delimiter is removed, so "a," still gets a second, empty value.
    if (rest.empty()) break;
    rest.remove_prefix(delimiters.field.size());
  }
  return true;
}

}  // namespace quorvel
