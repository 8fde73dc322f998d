#include "platform/text/ini_file.h"

#include <algorithm>
#include <utility>

#include "platform/host/ascii.h"
#include "platform/host/whole_file.h"
#include "platform/text/lines.h"
#include "platform/text/numbers.h"
#include "platform/text/trim.h"

namespace quorvel::text {
namespace {

constexpr std::uint64_t kMaxFileSize = 4 << 20;

std::optional<std::string_view> HeadingOf(std::string_view line) {
  line = Trim(line);
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

/// A comment never matches, since its ";" would be part of the name.
bool HasKey(std::string_view line, std::string_view key) {
  const std::size_t equals = line.find('=');
  return equals != std::string_view::npos && EqualsIgnoringCase(Trim(line.substr(0, equals)), key);
}

}  // namespace

TIniFile::TIniFile(std::string file_name) : file_name_(std::move(file_name)) {
  const host::Result<std::string> contents = host::ReadWholeFile(file_name_, kMaxFileSize);
  if (!contents) {
    if (contents.error() != host::Error::kFileNotFound) read_error_ = contents.error();
    return;
  }
  lines_ = SplitIncomingLines(*contents);
  if (contents->find('\n') != std::string::npos && contents->find('\r') == std::string::npos) line_end_ = "\n";
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::optional<Section> found = FindSection(section);
  const std::optional<std::size_t> index = found ? FindKey(*found, key) : std::nullopt;
  if (!index) return std::string(fallback);
  const std::string_view line = lines_[*index];
  return std::string(Trim(line.substr(line.find('=') + 1)));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
  return ParseInteger(ReadString(section, key, "")).value_or(fallback);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string line = std::string(key).append("=").append(value);
  std::ranges::replace_if(
      line, [](char c) { return c != '\t' && IsBlank(c); }, ' ');

  const std::optional<Section> found = FindSection(section);
  Section place = found ? *found : AddSection(section);
  if (const std::optional<std::size_t> index = FindKey(place, key)) {
    changed_ |= lines_[*index] != line;
    lines_[*index] = std::move(line);
    return;
  }
  while (place.end > place.first && Trim(lines_[place.end - 1]).empty()) --place.end;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(place.end), std::move(line));
  changed_ = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

host::Status TIniFile::Save() {
  if (!changed_) return {};
  if (read_error_ != host::Error::kNone) return read_error_;
  std::string contents;
  for (const std::string& line : lines_) contents.append(line).append(line_end_);
  const host::Status status = host::WriteWholeFile(file_name_, contents);
  changed_ = !status;
  return status;
}

std::optional<TIniFile::Section> TIniFile::FindSection(std::string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!EqualsIgnoringCase(HeadingOf(lines_[i]).value_or(""), name)) continue;
    Section section{i + 1, i + 1};
    while (section.end < lines_.size() && !HeadingOf(lines_[section.end])) ++section.end;
    return section;
  }
  return std::nullopt;
}

std::optional<std::size_t> TIniFile::FindKey(const Section& section, std::string_view key) const {
  for (std::size_t i = section.first; i < section.end; ++i) {
    if (HasKey(lines_[i], key)) return i;
  }
  return std::nullopt;
}

TIniFile::Section TIniFile::AddSection(std::string_view name) {
  if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + std::string(name) + "]");
  return {lines_.size(), lines_.size()};
}

}  // namespace quorvel::text
