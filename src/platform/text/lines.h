#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::text {

/// The lines of a small text file as UTF-8, without their LF or CR LF ends. A Ctrl-Z ends the text.
std::vector<std::string> SplitIncomingLines(std::string_view bytes);

}  // namespace quorvel::text
