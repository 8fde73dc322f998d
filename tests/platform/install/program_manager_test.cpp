/*
 * Feeds macros to a ProgramManager inside a temporary home folder and checks the menu files that
 * result. InstallInto puts small scripts in place of the real programs, Execute adds items for
 * them, and Launch runs the command of the finished entry and returns what the script noted. The
 * tests thus compare what is really run, not just the text of the entry. The last tests cover
 * refusals, which must leave no files of their own behind.
 */
#include "platform/install/program_manager.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/install/support/menus.h"
#include "support/faults.h"

namespace quorvel::install {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class ProgramManagerTest : public ::testing::Test {
 protected:
  /// Both programs note how they were called.
  void InstallInto(const std::string& folder) {
    // The folder has to end in a slash, because the file names are appended to it directly.
    fs::create_directories(folder);
    for (const char* program : {"app", "quorvel-help"}) {
      // The script writes its own path and its arguments to "called" in the home folder, with a
      // bar after each. A program run without arguments leaves "<path>|".
      test::WriteBytes(folder + program, "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > \"$HOME/called\"\n");
      fs::permissions(folder + program, fs::perms::owner_all);
    }
    test::WriteBytes(folder + "app.hlp", "");
  }

  std::string Launch(const std::string& name) {
    const std::string entry = test::MenuEntryFile(home_, name);
    EXPECT_TRUE(test::IsValidDesktopFile(entry));
    // Without this, a command that runs nothing could pass on the note of an earlier launch.
    fs::remove(home_ / "called");
    EXPECT_EQ(std::system(test::ShellCommandOf(entry).c_str()), 0);
    return ReadBytes(home_ / "called");
  }

  bool Execute(const std::string& macro) { return manager_.ExecuteMacro('[' + macro + "]\r\n"); }

  // Members are made in this order, so HOME already points to the temporary folder when the
  // manager is constructed, and still does when it is destroyed.
  const test::TempHome home_;
  ProgramManager manager_;
};

TEST_F(ProgramManagerTest, AGroupIsASubMenuThatGathersItsItems) {
  InstallInto(home_ / "app/");
  test::WriteBytes(home_ / "app/app.svg", "");
  // Only the last parenthesis closes the macro, so the group's name is "A, <B>)". In file names,
  // letters turn to lower case and each other character here to a hyphen: "a", three hyphens, "b",
  // two hyphens.
  ASSERT_TRUE(Execute("CreateGroup(A, <B>))"));
  ASSERT_TRUE(Execute("AddItem(C:\\APP\\APP.EXE, Item, (1))"));

  const std::string directory = home_ / ".local/share/desktop-directories/veld-a---b--.directory";
  EXPECT_TRUE(test::IsValidDesktopFile(directory));
  EXPECT_THAT(ReadBytes(directory), HasSubstr("\nName=A, <B>)\n"));
  const std::string menu = ReadBytes(home_ / ".config/menus/applications-merged/veld-a---b--.menu");
  EXPECT_THAT(menu, StartsWith("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                               " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n<Menu>"));
  EXPECT_THAT(test::MenuItemsAsRead(home_), ElementsAre("A, <B>) > Item, (1)"));

  const std::string entry = ReadBytes(test::MenuEntryFile(home_, "item---1-"));
  EXPECT_THAT(entry, HasSubstr("\nName=Item, (1)\n"));
  EXPECT_THAT(entry, HasSubstr("\nCategories=Office;X-veld-a---b--;\n"));
  EXPECT_THAT(entry, HasSubstr("\nIcon=" + home_ / "app/app.svg\n"));
  EXPECT_EQ(Launch("item---1-"), home_ / "app/app|");
}

TEST_F(ProgramManagerTest, AFolderNameCannotChangeWhatIsRun) {
  ASSERT_TRUE(Execute("CreateGroup(Group)"));
  // These names hold the macro's own separators, shell quotes, shell expansions, the percent codes
  // of desktop entries, and other signs with a meaning to a shell. The exact path has to survive
  // all of these layers.
  for (const char* name : {"a, b)][AddItem(c", "\"quoted\" \"\" 'too'", "$HOME $(id) `id`", "100% %f %%", "A=B & #~"}) {
    const std::string folder = home_ / name + '/';
    InstallInto(folder);
    ASSERT_TRUE(Execute("AddItem(" + MacroWord(folder + "APP.EXE") + ", App)")) << name;
    ASSERT_TRUE(Execute("AddItem(WINHELP.EXE " + MacroWord(folder + "APP.HLP") + ", Help)")) << name;
    EXPECT_EQ(Launch("app"), folder + "app|");
    EXPECT_EQ(Launch("help"), folder + "quorvel-help|" + folder + "app.hlp|");
  }
}

TEST_F(ProgramManagerTest, RefusesWhatItCannotCarryOut) {
  InstallInto(home_.path());
  // Copied into an entry as it is, this folder's name would start a second Exec line. The programs
  // do exist there, so a missing file is not the reason for the refusal.
  InstallInto(home_ / "x\nExec=id/");
  EXPECT_FALSE(Execute("AddItem(C:\\APP.EXE, Before any group)"));
  ASSERT_TRUE(Execute("CreateGroup(Group)"));
  for (const char* macro :
       {"DeleteGroup(Group)", "AddItem(C:\\APP.EXE)", "AddItem(\"C:\\APP.EXE, App)", "AddItem(C:\\MISSING.EXE, App)",
        "AddItem(WINHELP.EXE C:\\MISSING.HLP, App)", "AddItem(C:\\x\nExec=id\\APP.EXE, App)"}) {
    EXPECT_FALSE(Execute(macro)) << macro;
  }
  EXPECT_FALSE(fs::exists(home_ / ".local/share/applications"));
}

TEST_F(ProgramManagerTest, ARefusedGroupTakesBackWhatItMadeAndNothingElse) {
  const auto names_in = [&](const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(home_ / folder)) {
      names.push_back(entry.path().filename());
    }
    return names;
  };
  ASSERT_TRUE(Execute("CreateGroup(Earlier)"));
  test::FaultPlan full = test::FullDisk();
  // Only writes below .config fail, so the group's .directory file, which lies below .local/share,
  // can still be made and then has to be taken back.
  full.filter = [&](const host::Call& call) {
    return call.kind == host::CallKind::kWrite && call.path.starts_with(home_ / ".config/");
  };
  const test::Fault fault(full);

  EXPECT_FALSE(Execute("CreateGroup(Later)"));
  EXPECT_THAT(names_in(".local/share/desktop-directories"), ElementsAre("veld-earlier.directory"));
  EXPECT_THAT(names_in(".config/menus/applications-merged"), ElementsAre("veld-earlier.menu"));
  EXPECT_FALSE(Execute("AddItem(C:\\APP.EXE, In no group)"));

  // An earlier group of that name keeps its files.
  EXPECT_FALSE(Execute("CreateGroup(Earlier)"));
  EXPECT_THAT(names_in(".local/share/desktop-directories"), ElementsAre("veld-earlier.directory"));
  EXPECT_THAT(names_in(".config/menus/applications-merged"), ElementsAre("veld-earlier.menu"));
}

}  // namespace
}  // namespace quorvel::install
