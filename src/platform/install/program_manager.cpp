/*
 * Carries out two Program Manager macros, CreateGroup and AddItem, on the desktop's menu. A group
 * must be created first, since group_ carries its name to the items that follow. An item is split
 * into words and a caption, its files are looked up on the host, and the result goes to
 * AddMenuEntry. An empty first word is how the lookups report that nothing can be started.
 */
#include "platform/install/program_manager.h"

#include <optional>
#include <vector>

#include "platform/host/ascii.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/install/desktop_menu.h"
#include "platform/text/trim.h"

namespace quorvel::install {
namespace {

constexpr std::string_view kHelpProgram = "WINHELP.EXE";
constexpr std::string_view kHelpViewer = "quorvel-help";

std::optional<std::string_view> ArgumentsOf(std::string_view macro, std::string_view opening) {
  constexpr std::string_view kClosing = ")]\r\n";
  if (!macro.starts_with(opening) || !macro.ends_with(kClosing)) return std::nullopt;
  // An opening ends in "(" and the closing starts with ")", so they cannot overlap and the length
  // cannot wrap.
  return macro.substr(opening.size(), macro.size() - opening.size() - kClosing.size());
}

/// The command's words and the caption; nothing when the comma between them is missing.
std::optional<MenuEntry> ParseItem(std::string_view arguments) {
  // Starts with one empty word, so that front() and back() are valid even for an empty command.
  std::vector<std::string> words(1);
  bool quoted = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const char c = arguments[i];
    // A doubled quote inside quotes stands for one: "a ""b""" c,Title gives the words a "b" and c,
    // and the caption Title.
    if (quoted && arguments.substr(i).starts_with("\"\"")) {
      words.back() += arguments[++i];
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      // The first comma outside quotes ends the command; later ones belong to the caption.
      return MenuEntry{std::string(text::Trim(arguments.substr(i + 1))), std::move(words)};
    } else if (!quoted && c == ' ') {
      // Each space starts a word, so two in a row leave an empty one between them.
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return std::nullopt;
}

/// The file as the host spells it, since a launcher knows nothing of C: and of letter case. Empty when it is missing.
std::string ExistingFile(std::string_view name) {
  const host::Result<std::string> path = host::HostPath(host::AbsolutePath(name));
  const host::Result<host::FileInfo> info = host::GetInfo(name);
  return path && info && info->kind == host::FileKind::kFile ? *path : "";
}

void FindHelpViewer(MenuEntry& entry) {
  std::string& help_file = entry.command.back();
  help_file = ExistingFile(help_file);
  // The viewer is looked for beside the help file, so without that file there is no viewer either.
  entry.command.front() = help_file.empty() ? "" : ExistingFile(host::Join(host::FolderPart(help_file), kHelpViewer));
  entry.icon = "help-browser";
}

void FindProgram(MenuEntry& entry) {
  std::string& program = entry.command.front();
  // Taken before `program` is overwritten, since both the second lookup and the icon need the name
  // as the macro gave it.
  const std::string bare = host::FolderPart(program) + host::BaseName(program);
  program = ExistingFile(program);
  if (program.empty()) program = ExistingFile(bare);
  entry.icon = ExistingFile(bare + ".svg");
  if (entry.icon.empty()) entry.icon = "application-x-executable";
}

}  // namespace

bool ProgramManager::ExecuteMacro(std::string_view macro) {
  if (const auto name = ArgumentsOf(macro, "[CreateGroup(")) return CreateGroup(*name);
  const auto arguments = ArgumentsOf(macro, "[AddItem(");
  return arguments && AddItem(*arguments);
}

bool ProgramManager::CreateGroup(std::string_view name) {
  // A failure also forgets the previous group, so that the items that follow are refused and do
  // not land in the wrong one.
  group_ = AddSubMenu(name) ? name : "";
  return !group_.empty();
}

bool ProgramManager::AddItem(std::string_view arguments) const {
  std::optional<MenuEntry> entry = ParseItem(arguments);
  if (!entry || group_.empty()) return false;
  EqualsIgnoringCase(entry->command.front(), kHelpProgram) ? FindHelpViewer(*entry) : FindProgram(*entry);
  return !entry->command.front().empty() && AddMenuEntry(group_, *entry);
}

// The counterpart of ParseItem, which reads the result back as one word: say "hi" becomes "say
// ""hi""".
std::string MacroWord(std::string_view path) {
  if (path.find_first_of(" ,()[]\"") == std::string_view::npos) return std::string(path);
  std::string word = "\"";
  for (const char c : path) word.append(c == '"' ? 2 : 1, c);
  return word + '"';
}

}  // namespace quorvel::install
