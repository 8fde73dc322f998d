#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Searching stored text. Without `match_case` both sides are compared in upper case. An empty term is never found.

namespace quorvel::text {

inline constexpr std::size_t kNotFound = std::string_view::npos;

/// For each character value, how far the search may move on.
using SkipTable = std::array<std::uint8_t, 256>;

/// For a search without `match_case`, pass the term in upper case.
SkipTable BuildSkipTable(std::string_view term);

/// Boyer-Moore-Horspool. Returns the offset of the first occurrence.
std::size_t SearchBoyerMoore(std::string_view buffer, std::string_view term, const SkipTable& table, bool match_case);

}  // namespace quorvel::text
