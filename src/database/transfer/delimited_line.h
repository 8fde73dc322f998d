#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// One UTF-8 character each.
struct Delimiters {
  /// An empty text stands for the default.
  static Delimiters OrDefaults(std::string_view text, std::string_view field);

  std::string text = "\"";
  std::string field = ",";
};

/// Far more than a database has fields; it bounds what a file that is not delimited text at all can cost.
inline constexpr std::size_t kMaxImportColumns = 1000;

/// Splits a line into `values`, which then point into it.
///
/// Blanks before a value are passed over. A value that starts with the text delimiter runs to the text delimiter that
/// is followed by the field delimiter or ends the line; any other runs to the next field delimiter. Nothing is escaped.
/// False when the line ends inside a quoted value, which is dropped.
bool SplitDelimitedLine(std::string_view line, const Delimiters& delimiters, std::vector<std::string_view>& values);

}  // namespace quorvel
