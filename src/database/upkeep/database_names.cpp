#include "database/upkeep/database_names.h"

#include <algorithm>
#include <array>
#include <set>

#include "database/file_set.h"
#include "database/settings.h"
#include "database/stopped_work.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/text/trim.h"
#include "shared/file_copy.h"
#include "shared/file_names.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr std::string_view kDataExtension = ".dat";

std::string FileOfArgument(const std::string& argument) {
  if (argument.find('/') == std::string::npos) return BuildFileName(argument, DataFolder, kDataExtension);
  return host::AbsolutePath(argument).append(host::Extension(argument).empty() ? kDataExtension : "");
}

}  // namespace

std::vector<std::string> ListDatabases(std::string_view folder) {
  const host::Result<std::vector<std::string>> names = host::ListFolder(folder);
  if (!names) return {};
  std::set<std::string> bases;
  for (const std::string& name : *names) {
    const std::string path = host::Join(folder, name);
    const bool data_file = host::LowerCasePath(host::Extension(name)) == kDataExtension && IsFile(path);
    if (data_file || DataFileStoodForBy(path)) bases.insert(host::BaseName(host::LowerCasePath(name)));
  }
  bases.erase("");
  return {bases.begin(), bases.end()};
}

std::optional<std::string> DataFileStoodForBy(std::string_view path) {
  const std::string extension = host::LowerCasePath(host::Extension(path));
  const std::string data_file = FileOfDatabase(path, kDataExtension);
  if (extension == kDataExtension || !IsFile(path) || IsFile(data_file)) return std::nullopt;
  const auto first = std::ranges::find_if(
      kDataFileStandIns, [&](std::string_view stand_in) { return IsFile(FileOfDatabase(path, stand_in)); });
  if (first == kDataFileStandIns.end() || *first != extension || !HasRecordsToOpen(data_file)) return std::nullopt;
  return data_file;
}

bool IsSameDatabase(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  const std::string first = FileOfDatabase(host::AbsolutePath(a), kDataExtension);
  const std::string second = FileOfDatabase(host::AbsolutePath(b), kDataExtension);
  if (IsSameFile(first, second)) return true;
  return host::NamePart(first) == host::NamePart(second) &&
         IsSameFile(host::FolderPart(first), host::FolderPart(second));
}

std::vector<std::string> StartupDatabases(std::span<const std::string> arguments) {
  std::vector<std::string> names;
  for (const std::string& argument : arguments) names.push_back(FileOfArgument(argument));
  if (arguments.empty()) names.push_back(host::AbsolutePath(ProgramSettings.startup_database));
  std::erase_if(names, [](const std::string& name) { return !HasRecordsToOpen(name); });
  return names;
}

std::optional<std::string> NewDatabaseName(std::string_view typed) {
  if (text::Trim(typed).empty()) {
    ShowMessageBox("Error", "The filename field cannot be blank.");
    return std::nullopt;
  }
  const std::string name = BuildFileName(text::Trim(typed), DataFolder, kDataExtension);
  if (host::BaseName(name).empty() || !IsDirectory(host::FolderPart(name))) {
    ShowMessageBox("Error", "You must enter a valid database filename.");
    return std::nullopt;
  }
  // Whatever extension was typed, this is the file that will be made.
  return FileOfDatabase(name, kDataExtension);
}

}  // namespace quorvel
