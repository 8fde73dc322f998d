#pragma once

#include <string>
#include <string_view>

#include "platform/text/ini_file.h"

namespace quorvel {

/// A settings file with booleans stored as words and strings in upper case.
/// TIniFile::ReadString and TIniFile::WriteString still reach the strings that keep their case.
class TvdIniFile : public text::TIniFile {
 public:
  using TIniFile::TIniFile;

  /// "TRUE", "ON" and "YES", or "FALSE", "OFF" and "NO", in any case; any other value is the fallback.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;

  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
};

}  // namespace quorvel
