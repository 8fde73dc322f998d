#include "platform/install/desktop_menu.h"

#include <algorithm>
#include <vector>

#include "platform/host/ascii.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/host/whole_file.h"
#include "platform/text/code_page.h"

namespace quorvel::install {
namespace {

/// Fit for a file name, for XML and for a category.
std::string IdentifierOf(std::string_view name) {
  std::string identifier = "veld-";
  for (const char c : name) identifier += IsAsciiLetter(c) || IsDigit(c) ? AsciiLower(c) : '-';
  return identifier;
}

/// Where a desktop that knows nothing of the sub-menu lists the entries.
constexpr std::string_view kMainCategory = "Office;";

/// The sub-menu gathers the entries of this category.
std::string CategoryOf(std::string_view sub_menu) { return "X-" + IdentifierOf(sub_menu); }

bool FitsOnALine(std::string_view value) {
  const auto is_control = [](unsigned char c) { return c < ' ' || c == '\x7F'; };
  return text::IsValidUtf8(value) && std::ranges::none_of(value, is_control);
}

std::string Escape(std::string_view value, std::string_view characters, char escape) {
  std::string escaped;
  for (const char c : value) {
    if (characters.find(c) != std::string_view::npos) escaped += escape;
    escaped += c;
  }
  return escaped;
}

std::string Line(std::string_view key, std::string_view value) {
  return std::string(key) + '=' + Escape(value, "\\", '\\') + '\n';
}

std::string CommandLine(std::vector<std::string> command) {
  // The format forbids "=" in the program's own path, and launchers look for the program before they undo "%%".
  if (command.front().find_first_of("=%") != std::string::npos) {
    command.insert(command.begin(), {"/bin/sh", "-c", "exec \"$@\"", "sh"});
  }
  std::string line;
  for (const std::string& word : command) {
    if (!line.empty()) line += ' ';
    line += '"' + Escape(word, "\"`$\\", '\\') + '"';
  }
  return Escape(line, "%", '%');
}

/// The folder that holds the file or folder, without its closing separator; empty when there is none.
std::string ParentOf(std::string_view path) {
  std::string parent = host::FolderPart(path);
  if (parent.size() > 1 && host::IsSeparator(parent.back())) parent.pop_back();
  return parent == path ? "" : parent;
}

/// A file of the menu and the folders that it needs. What a write made, it takes back when the write fails, or later
/// when asked; a file that was there before stays, since it belongs to a sub-menu or an entry of that name.
class MenuPart {
 public:
  MenuPart(std::string_view base, std::string_view name) : path_(host::Join(base, name)) {
    was_there_ = static_cast<bool>(host::GetInfo(path_));
    for (std::string folder = ParentOf(path_); !folder.empty(); folder = ParentOf(folder)) {
      const auto info = host::GetInfo(folder);
      if (info || (info.error() != host::Error::kFileNotFound && info.error() != host::Error::kPathNotFound)) break;
      missing_folders_.push_back(folder);
    }
  }

  [[nodiscard]] bool Write(std::string_view contents) {
    if (host::MakeFolders(host::FolderPart(path_)) && host::WriteWholeFile(path_, contents)) return true;
    TakeBack();
    return false;
  }

  void TakeBack() const {
    if (!was_there_) static_cast<void>(host::Delete(path_));
    for (const std::string& folder : missing_folders_) static_cast<void>(host::RemoveFolder(folder));
  }

 private:
  std::string path_;
  bool was_there_ = false;
  std::vector<std::string> missing_folders_;  ///< The innermost first.
};

/// Every menu file must declare the standard's document type, and a reader may skip a file that does not.
constexpr std::string_view kMenuDocumentType =
    "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n";

std::string MenuFile(std::string_view name) {
  return std::string(kMenuDocumentType) + "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n" +
         ("    <Name>" + IdentifierOf(name) + "</Name>\n") +
         ("    <Directory>" + IdentifierOf(name) + ".directory</Directory>\n") +
         ("    <Include><Category>" + CategoryOf(name) + "</Category></Include>\n") + "  </Menu>\n</Menu>\n";
}

}  // namespace

bool AddSubMenu(std::string_view name) {
  if (!FitsOnALine(name)) return false;
  MenuPart directory(host::UserDataFolder(), "desktop-directories/" + IdentifierOf(name) + ".directory");
  if (!directory.Write("[Desktop Entry]\nType=Directory\n" + Line("Name", name) + "Icon=folder\n")) return false;
  // A sub-menu that cannot be made leaves nothing behind.
  if (MenuPart(host::UserConfigFolder(), "menus/applications-merged/" + IdentifierOf(name) + ".menu")
          .Write(MenuFile(name))) {
    return true;
  }
  directory.TakeBack();
  return false;
}

bool AddMenuEntry(std::string_view sub_menu, const MenuEntry& entry) {
  const std::string command = CommandLine(entry.command);
  if (!FitsOnALine(entry.caption) || !FitsOnALine(command) || !FitsOnALine(entry.icon)) return false;
  return MenuPart(host::UserDataFolder(), "applications/" + IdentifierOf(entry.caption) + ".desktop")
      .Write("[Desktop Entry]\nType=Application\n" + Line("Name", entry.caption) + Line("Exec", command) +
             Line("Icon", entry.icon) + Line("Categories", std::string(kMainCategory) + CategoryOf(sub_menu) + ';'));
}

}  // namespace quorvel::install
