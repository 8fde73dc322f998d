#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace quorvel::test {

/// An empty home folder, with the data and settings folders in their usual places in it, for the life of the object.
class TempHome : public TempFolder {
 private:
  ScopedEnvironment home_{"HOME", path()};
  ScopedEnvironment data_{"XDG_DATA_HOME", ""};
  ScopedEnvironment config_{"XDG_CONFIG_HOME", ""};
};

/// The desktop entry "veld-<name>" of this home folder.
std::string MenuEntryFile(const TempFolder& home, const std::string& name);

/// Whether desktop-file-validate passes the file.
bool IsValidDesktopFile(const std::string& path);

/// The items of the applications menu of this home folder, as a reader of the desktop's menu files lists them: each
/// item's sub-menus and then its name, separated by " > ".
std::vector<std::string> MenuItemsAsRead(const TempFolder& home);

/// What a launcher would run for the entry, as a line for the shell, whose quoting the format shares.
std::string ShellCommandOf(const std::string& entry_file);

}  // namespace quorvel::test
