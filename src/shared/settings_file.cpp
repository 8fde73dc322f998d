/*
 * Capitalises strings both on writing and on reading, and keeps booleans as words on top of that.
 */
#include "shared/settings_file.h"

#include "platform/text/code_page.h"
#include "platform/text/letter_case.h"

namespace quorvel {
namespace {

std::string InCapitals(std::string_view utf8) { return text::ToUtf8(text::UpperCase(text::FromUtf8(utf8).text)); }

}  // namespace

bool TvdIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  // This class's own ReadString gives capitals, so "yes" in the file matches "YES". An empty word
  // matches nothing and leads to the fallback.
  const std::string word = ReadString(section, key, "");
  if (word == "TRUE" || word == "ON" || word == "YES") return true;
  if (word == "FALSE" || word == "OFF" || word == "NO") return false;
  return fallback;
}

std::string TvdIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  // The fallback is capitalised too: "Letter" comes back as "LETTER".
  return InCapitals(TIniFile::ReadString(section, key, fallback));
}

void TvdIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "TRUE" : "FALSE");
}

void TvdIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  TIniFile::WriteString(section, key, InCapitals(value));
}

}  // namespace quorvel
