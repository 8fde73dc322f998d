/*
 * Reads the menus of a temporary home folder the way a desktop would, with outside programs run
 * through the shell. RunShell collects their output, IsValidDesktopFile and MenuItemsAsRead turn
 * it into test results, and ShellCommandOf extracts the command of an entry for a test to run.
 * Paths reach the shell in environment variables, which the child process inherits, so those have
 * to be set before RunShell.
 */
#include "platform/install/support/menus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace quorvel::test {
namespace {

struct Outcome {
  std::string said;  ///< Standard output and standard error.
  bool succeeded;
};

Outcome RunShell(const std::string& command) {
  FILE* const process = ::popen((command + " 2>&1").c_str(), "r");
  if (process == nullptr) return {"cannot run " + command, false};
  std::string said;
  // An int keeps EOF apart from the byte FFh. Reading to the end before pclose also keeps the
  // command from blocking on a full pipe.
  for (int c; (c = std::fgetc(process)) != EOF;) said += static_cast<char>(c);
  return {said, ::pclose(process) == 0};
}

/// The system's own menus stay out of it.
constexpr std::string_view kRootMenu =
    "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
    "<Menu><Name>Applications</Name><DefaultAppDirs/><DefaultDirectoryDirs/><DefaultMergeDirs/></Menu>\n";

}  // namespace

std::string MenuEntryFile(const TempFolder& home, const std::string& name) {
  return home / (".local/share/applications/veld-" + name + ".desktop");
}

bool IsValidDesktopFile(const std::string& path) {
  // Quoted as a variable, the path may hold spaces, quotes or dollar signs without the shell
  // acting on them.
  const ScopedEnvironment file("ENTRY", path);
  // Hints too: an entry without a main category, for one, may be shown only where nobody looks.
  const auto [said, succeeded] = RunShell("desktop-file-validate \"$ENTRY\"");
  if (!said.empty()) ADD_FAILURE() << said;
  return succeeded && said.empty();
}

std::vector<std::string> MenuItemsAsRead(const TempFolder& home) {
  const std::string system_folder = home / "system/";
  std::filesystem::create_directories(system_folder + "menus");
  // DefaultMergeDirs in this root menu is what brings in the files from applications-merged in the
  // home folder.
  WriteBytes(system_folder + "menus/applications.menu", kRootMenu);
  const ScopedEnvironment config("XDG_CONFIG_DIRS", system_folder);
  const ScopedEnvironment data("XDG_DATA_DIRS", system_folder);
  const ScopedEnvironment reader("READER", QUORVEL_MENU_READER);
  const ScopedEnvironment root("ROOT_MENU", system_folder + "menus/applications.menu");

  const auto [said, succeeded] = RunShell("/usr/bin/python3 \"$READER\" \"$ROOT_MENU\"");
  if (!succeeded) ADD_FAILURE() << said;
  std::vector<std::string> items;
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) items.push_back(line);
  return items;
}

// Undoes the escapes of the entry format and leaves the shell's quoting alone: "100%%" becomes
// "100%", and four backslashes become two. A single percent sign or backslash, as in "%f", throws,
// and so does an entry that ends before its line does.
std::string ShellCommandOf(const std::string& entry_file) {
  constexpr std::string_view kKey = "\nExec=";
  const std::string entry = ReadBytes(entry_file);
  if (entry.find(kKey) == std::string::npos) throw std::runtime_error("no command in " + entry_file);
  std::string command = "exec ";
  for (std::size_t i = entry.find(kKey) + kKey.size(); entry.at(i) != '\n'; ++i) {
    command += entry[i];
    if (entry[i] != '\\' && entry[i] != '%') continue;
    if (entry.at(++i) != command.back()) throw std::runtime_error("a launcher would expand this: " + entry.substr(i));
  }
  return command;
}

}  // namespace quorvel::test
