/*
 * Finds a term by comparing it at one position, then moving on by the table's entry for the buffer
 * character under the term's last one. Table and search must agree on case, since that character
 * is folded before it is looked up.
 */
#include "platform/text/search.h"

#include <algorithm>
#include <functional>

#include "platform/text/letter_case.h"

namespace quorvel::text {
namespace {

constexpr auto kInUpperCase = [](char c) { return UpperCase(c); };

// Capping a distance at 255 only shortens the move, so no match is passed over.
std::uint8_t Shift(std::size_t distance) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(distance, UINT8_MAX));
}

template <typename Fold>
std::size_t Horspool(std::string_view buffer, std::string_view term, const SkipTable& table, Fold fold) {
  const char wanted = fold(term.back());
  for (std::size_t last = term.size() - 1; last < buffer.size();) {
    const char seen = fold(buffer[last]);
    const std::size_t start = last + 1 - term.size();
    if (seen == wanted && std::ranges::equal(buffer.substr(start, term.size()), term, {}, fold, fold)) return start;
    last += table[static_cast<std::uint8_t>(seen)];
  }
  return kNotFound;
}

}  // namespace

SkipTable BuildSkipTable(std::string_view term) {
  SkipTable table;
  table.fill(Shift(std::max<std::size_t>(term.size(), 1)));
  // The last character is left out, or its distance would be 0 and the search would stand still.
  // For "DATE", D moves 3, A 2, T 1 and everything else 4. When a character repeats, the later
  // place overwrites the earlier with a shorter move.
  for (std::size_t i = 0; i + 1 < term.size(); ++i)
    table[static_cast<std::uint8_t>(term[i])] = Shift(term.size() - 1 - i);
  return table;
}

std::size_t SearchBoyerMoore(std::string_view buffer, std::string_view term, const SkipTable& table, bool match_case) {
  if (term.empty()) return kNotFound;
  return match_case ? Horspool(buffer, term, table, std::identity()) : Horspool(buffer, term, table, kInUpperCase);
}

}  // namespace quorvel::text
