/*
 * Cuts the bytes at the first Ctrl-Z, then takes off one line at a time and converts it to UTF-8.
 */
#include "platform/text/lines.h"

#include <algorithm>

#include "platform/text/code_page.h"

namespace quorvel::text {

std::vector<std::string> SplitIncomingLines(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes.substr(0, bytes.find('\x1A')));
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    std::string_view line = bytes.substr(0, bytes.find('\n'));
    // A last line without an LF has nothing to skip behind it, hence the cap.
    bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(IncomingToUtf8(line));
  }
  return lines;
}

}  // namespace quorvel::text
