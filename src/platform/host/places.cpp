#include "platform/host/places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/host/ascii.h"
#include "platform/host/file_sets.h"
#include "platform/host/path.h"

namespace quorvel::host {
namespace {

namespace fs = std::filesystem;

std::string FolderFromEnvironment(const char* variable) {
  const char* const value = std::getenv(variable);
  std::string folder = value != nullptr && value[0] == '/' ? value : "";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

/// The names in a folder, in the order in which it gives them.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

/// Of several names that differ in case alone the first in byte order, so that the choice is stable.
std::string AnyCaseOnDisk(const std::string& folder, const std::string& name) {
  std::string best;
  for (std::string& candidate : NamesIn(folder)) {
    if (EqualsIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = std::move(candidate);
  }
  return best.empty() ? name : best;
}

/// A file's own name within a set that is kept apart keeps to the set's spelling. The sets know their folders from the
/// root, so a name from the current folder is looked up there.
std::string SpellingOnDisk(const std::string& folder, const std::string& name, bool is_file_name) {
  if (Exists(folder + name)) return name;
  const bool kept_apart = is_file_name && IsKeptApart(IsRooted(folder) ? folder : AbsolutePath(folder), BaseName(name));
  if (kept_apart) return NamesakeOnDisk(name, NamesIn(folder)).value_or(name);
  return AnyCaseOnDisk(folder, name);
}

std::string MatchCaseOnDisk(const std::string& path) {
  if (Exists(path)) return path;
  std::string matched;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    if (!name.empty()) matched += SpellingOnDisk(matched, name, end == path.size());
    if (end < path.size()) matched += '/';
    start = end + 1;
  }
  return matched;
}

}  // namespace

std::string HomeFolder() {
  if (std::string home = FolderFromEnvironment("HOME"); !home.empty()) return home;
  const passwd* const user = ::getpwuid(::getuid());
  return user != nullptr ? user->pw_dir : "/";
}

std::string UserDataFolder() {
  const std::string folder = FolderFromEnvironment("XDG_DATA_HOME");
  return folder.empty() ? Join(HomeFolder(), ".local/share") : folder;
}

std::string UserConfigFolder() {
  const std::string folder = FolderFromEnvironment("XDG_CONFIG_HOME");
  return folder.empty() ? Join(HomeFolder(), ".config") : folder;
}

std::string ScratchFolder() {
  const std::string folder = FolderFromEnvironment("TMPDIR");
  struct stat info {};
  return !folder.empty() && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? folder : "/tmp";
}

std::string CurrentFolder() {
  std::error_code error;
  return fs::current_path(error);
}

std::string ProgramFile() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}

Result<std::string> HostPath(std::string_view path) {
  // A NUL would end the path early and so name another file.
  if (path.find('\0') != std::string_view::npos) return Error::kPathNotFound;
  std::string spelled(path);
  std::ranges::replace(spelled, '\\', '/');
  if (HasDrive(spelled)) {
    if (AsciiUpper(spelled[0]) != 'C') return Error::kPathNotFound;
    const std::size_t rest = spelled.find_first_not_of('/', 2);
    spelled = rest == std::string::npos ? HomeFolder() : Join(HomeFolder(), spelled.substr(rest));
  }
  return MatchCaseOnDisk(spelled);
}

std::string AbsolutePath(std::string_view path) {
  if (IsRooted(path)) return std::string(path);
  while (path.starts_with("./")) path.remove_prefix(2);
  return Join(CurrentFolder(), path);
}

}  // namespace quorvel::host
