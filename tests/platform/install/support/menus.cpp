#include "platform/install/support/menus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace quorvel::test {

std::string MenuEntryFile(const TempFolder& home, const std::string& name) {
  return home / (".local/share/applications/veld-" + name + ".desktop");
}

bool IsValidDesktopFile(const std::string& path) {
  const ScopedEnvironment file("ENTRY", path);
  // Hints too: an entry without a main category, for one, may be shown only where nobody looks.
  FILE* const validator = ::popen("desktop-file-validate \"$ENTRY\" 2>&1", "r");
  if (validator == nullptr) return false;
  std::string said;
  for (int c; (c = std::fgetc(validator)) != EOF;) said += static_cast<char>(c);
  const int status = ::pclose(validator);
  if (!said.empty()) ADD_FAILURE() << said;
  return status == 0 && said.empty();
}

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
