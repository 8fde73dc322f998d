#include "database/upkeep/database_names.h"

#include <set>

#include "database/file_set.h"
#include "database/settings.h"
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
    const std::string lower = host::LowerCasePath(name);
    const std::string extension = host::Extension(lower);
    if ((extension == kDataExtension || extension == ".sav") && HoldsRecords(host::Join(folder, name))) {
      bases.insert(host::BaseName(lower));
    }
  }
  bases.erase("");
  return {bases.begin(), bases.end()};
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
  std::erase_if(names, [](const std::string& name) { return !HoldsRecords(name); });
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
