#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/result.h"

namespace quorvel::text {

/// A settings file of "[Section]" and "Key=Value" lines, read when the object is made and written by Save.
/// Section and key names ignore case, the first of a name counts, and every other line is kept as it is.
class TIniFile {
 public:
  /// A file that is missing or cannot be read has no keys.
  explicit TIniFile(std::string file_name);

  /// The value without the blanks around it.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;

  /// A line break in the value becomes a blank.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

  /// Replaces the file in one step, if anything changed. Refuses to replace a file that it could not read.
  host::Status Save();

 private:
  /// The lines of a section after its heading.
  struct Section {
    std::size_t first;
    std::size_t end;
  };

  std::optional<Section> FindSection(std::string_view name) const;
  std::optional<std::size_t> FindKey(const Section& section, std::string_view key) const;
  Section AddSection(std::string_view name);

  std::string file_name_;
  std::vector<std::string> lines_;
  std::string_view line_end_ = "\r\n";
  host::Error read_error_ = host::Error::kNone;
  bool changed_ = false;
};

}  // namespace quorvel::text
