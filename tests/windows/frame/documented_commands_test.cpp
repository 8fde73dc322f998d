#include <gmock/gmock.h>

#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>

#include <filesystem>
#include <set>

#include "windows/support/record_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::IsSubsetOf;

// What the user reads: the help pages, the read-me and the installation notes.
std::vector<std::filesystem::path> Documents() {
  const std::filesystem::path root = QUORVEL_DOCUMENTS;
  std::vector<std::filesystem::path> documents{root / "README.md", root / "docs" / "installing.md"};
  for (const auto& page : std::filesystem::directory_iterator(root / "help")) {
    if (page.path().extension() == ".md") documents.push_back(page.path());
  }
  return documents;
}

QString Read(const std::filesystem::path& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.string());
  return QString::fromUtf8(file.readAll());
}

/// "**File > New Database**" and the like.
std::set<QString> MenuPathsNamed(const QString& text) {
  std::set<QString> paths;
  for (const auto& match : QRegularExpression(R"(\*\*([^*]+ > [^*]+)\*\*)").globalMatch(text)) {
    paths.insert(match.captured(1));
  }
  return paths;
}

/// Chords such as Ctrl+S anywhere, and every key of the first column of a table headed "Key".
std::set<QString> KeysNamed(const QString& text) {
  std::set<QString> keys;
  for (const auto& match : QRegularExpression(R"(\b(?:Ctrl|Shift|Alt)\+\w+)").globalMatch(text)) {
    keys.insert(match.captured());
  }
  bool in_key_table = false;
  for (const QString& line : text.split('\n')) {
    const QStringList cells = line.split('|');
    if (cells.size() < 3) {
      in_key_table = false;
    } else if (cells[1].trimmed() == "Key") {
      in_key_table = true;
    } else if (in_key_table && !cells[1].startsWith("---")) {
      for (const QString& key : cells[1].split(',')) keys.insert(key.trimmed());
    }
  }
  return keys;
}

/// Every item of a menu and of its sub-menus, as "Menu > Item > Item", without the underlined letters.
void CollectMenuPaths(const QWidget& menu, const QString& above, std::set<QString>& paths) {
  for (const QAction* const action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString caption = QString(action->text()).remove('&');
    const QString path = above.isEmpty() ? caption : above + " > " + caption;
    paths.insert(path);
    if (action->menu() != nullptr) CollectMenuPaths(*action->menu(), path, paths);
  }
}

class DocumentedCommands : public RecordWindowTest {
 protected:
  std::set<QString> MenuPaths() const {
    std::set<QString> paths;
    CollectMenuPaths(*frame.menuBar(), "", paths);
    return paths;
  }

  std::set<QString> Shortcuts() const {
    std::set<QString> keys;
    for (const QAction* const action : frame.findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) keys.insert(key.toString(QKeySequence::PortableText));
    }
    return keys;
  }
};

// A record window is open, so that its menus stand in the menu bar beside the main window's.
TEST_F(DocumentedCommands, EveryMenuCommandAndKeyThatADocumentNamesIsOneThatTheProgramHas) {
  Open();
  const std::set<QString> menu_paths = MenuPaths();
  const std::set<QString> shortcuts = Shortcuts();
  for (const std::filesystem::path& document : Documents()) {
    const QString text = Read(document);
    EXPECT_THAT(MenuPathsNamed(text), IsSubsetOf(menu_paths)) << document;
    EXPECT_THAT(KeysNamed(text), IsSubsetOf(shortcuts)) << document;
  }
}

TEST(DocumentedCommandsReader, FindsTheMenuPathsAndTheKeysThatAPageNames) {
  const QString page =
      "Choose **File > Utilities > Rename Database**, not **Save**. Press Ctrl+Home or Shift+Ins.\n"
      "\n"
      "| Key | Command |\n"
      "|---|---|\n"
      "| PgUp, PgDown | Move |\n"
      "| F9 | Nothing |\n"
      "\n"
      "| Field | Takes |\n"
      "|---|---|\n"
      "| Date | 15-Jan-96 |\n";
  EXPECT_EQ(MenuPathsNamed(page), std::set<QString>{"File > Utilities > Rename Database"});
  EXPECT_EQ(KeysNamed(page), (std::set<QString>{"Ctrl+Home", "Shift+Ins", "PgUp", "PgDown", "F9"}));
}

}  // namespace
}  // namespace quorvel::test
