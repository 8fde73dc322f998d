#pragma once

#include <string>
#include <string_view>
#include <vector>

// The user's applications menu, by the conventions of freedesktop.org. A sub-menu or an entry that is added again
// replaces the one of that name; one that cannot be added leaves no file or folder of its own, and an older one of
// that name keeps its files. Names and paths are written as data, whatever characters they hold.

namespace quorvel::install {

struct MenuEntry {
  std::string caption;
  std::vector<std::string> command;  ///< The program's host path, then its arguments.
  std::string icon;                  ///< A host path, or a name from the desktop's icon theme.
};

[[nodiscard]] bool AddSubMenu(std::string_view name);

/// Also fails when the entry holds something that the format cannot: a control character, or text that is not UTF-8.
[[nodiscard]] bool AddMenuEntry(std::string_view sub_menu, const MenuEntry& entry);

}  // namespace quorvel::install
