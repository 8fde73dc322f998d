/*
 * Takes a path apart with the host path functions, changes the parts and puts them together again.
 * BuildFileName and ShortenFileName share one rule for the base, the name up to its first dot and
 * at most 8 characters of it, while the extension is whatever host::Extension finds in the path.
 */
#include "shared/file_names.h"

#include <algorithm>

#include "platform/host/path.h"

namespace quorvel {
namespace {

constexpr int kShortBaseLength = 8;
constexpr int kShortExtensionLength = 3;

/// Counts characters rather than bytes, so that no UTF-8 sequence is cut in two.
std::string FirstCharacters(std::string_view text, int count) {
  // Continuation bytes (10xxxxxx) are not counted. With a count of 8, the ninth starting byte
  // takes it to -1 and ends the copy, so the eighth character keeps all its bytes.
  const auto starts_one_too_many = [&count](char byte) { return (byte & 0xC0) != 0x80 && --count < 0; };
  return {text.begin(), std::find_if(text.begin(), text.end(), starts_one_too_many)};
}

std::string ShortBaseName(std::string_view path) {
  const std::string name = host::NamePart(path);
  return FirstCharacters(name.substr(0, name.find('.')), kShortBaseLength);
}

}  // namespace

std::string AddBackslash(std::string_view folder) { return host::WithSeparator(folder); }

std::string StripBackslashZ(std::string_view path) {
  if (!path.empty() && path != "/" && host::IsSeparator(path.back())) path.remove_suffix(1);
  return std::string(path);
}

std::string BuildFileName(std::string_view name, std::string_view default_folder, std::string_view default_extension) {
  if (name.empty()) return {};
  std::string base = ShortBaseName(name);
  std::ranges::replace(base, ' ', '_');
  const std::string path = host::IsRooted(name) ? std::string(name) : host::Join(default_folder, name);
  const std::string extension = host::Extension(path);
  // With ".dat" as default, "annual report" becomes "annual_r.dat" behind the folder.
  return host::FolderPart(path).append(base).append(extension.empty() ? default_extension : extension);
}

std::string PathWithoutExt(std::string_view path) {
  const std::string base = host::BaseName(path);
  return base.empty() ? std::string(path) : host::Join(host::FolderPart(path), base);
}

std::string ShortenFileName(std::string_view path) {
  const std::string base = ShortBaseName(path);
  if (base.empty()) return AddBackslash(host::FolderPart(path));
  // The 1 is for the dot: ".html" becomes ".htm".
  const std::string extension = FirstCharacters(host::Extension(path), 1 + kShortExtensionLength);
  return host::Join(host::FolderPart(path), base + (extension.empty() ? "." : extension));
}

}  // namespace quorvel
