#include "platform/host/path.h"

#include <algorithm>

#include "platform/host/ascii.h"

namespace quorvel::host {
namespace {

constexpr std::string_view kSeparators = "/\\";

std::size_t NameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  if (separator != std::string_view::npos) return separator + 1;
  return HasDrive(path) ? 2 : 0;
}

char SeparatorOf(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  if (separator != std::string_view::npos) return path[separator];
  return HasDrive(path) ? '\\' : '/';
}

std::string MapName(std::string_view path, char (*map)(char)) {
  std::string name = NamePart(path);
  std::ranges::transform(name, name.begin(), map);
  return FolderPart(path) + name;
}

}  // namespace

bool HasDrive(std::string_view path) { return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':'; }

bool IsRooted(std::string_view path) { return (!path.empty() && IsSeparator(path.front())) || HasDrive(path); }

std::string FolderPart(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string NamePart(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string Extension(std::string_view path) { return NamePart(path).substr(BaseName(path).size()); }

std::string BaseName(std::string_view path) {
  const std::string name = NamePart(path);
  return name.substr(0, name.rfind('.'));
}

std::string WithSeparator(std::string_view folder) {
  std::string result(folder);
  if (!folder.empty() && !IsSeparator(folder.back())) result += SeparatorOf(folder);
  return result;
}

std::string Join(std::string_view folder, std::string_view name) { return WithSeparator(folder).append(name); }

std::string LowerCasePath(std::string_view path) { return MapName(path, AsciiLower); }

std::string UpperCasePath(std::string_view path) { return MapName(path, AsciiUpper); }

}  // namespace quorvel::host
