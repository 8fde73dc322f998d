/*
 * Checks which destinations PrepareDestination refuses, and when it creates a missing one. Message
 * boxes are scripted before each call.
 */
#include "setup/folders.h"

#include <filesystem>

#include "setup/setup_fixture.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

using test::Answer;

using FoldersTest = test::SetupFixture;

TEST_F(FoldersTest, ARootOrAWindowsFolderIsRefusedUnderAnyNameAndNotOfferedForCreation) {
  MakeWindowsFolders();
  fs::create_directory_symlink(home_ / ".local/share/veld/system", dest_ / "link");
  // Names are judged by the folder they lead to. "/usr/.." is the root, and "link/.." is the
  // parent of the link's target, so the Windows folder and not dest_. DOS names ignore case, and
  // home_ plays the root of drive C:.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a root directory", {"", "/", "/usr/..", "/missing/..", "C:", "c:\\", "D:\\", home_.path()}},
      {"the Windows directory", {home_ / ".local/share/veld", "c:\\.LOCAL\\share\\Veld\\", dest_ / "link/.."}},
      {"the Windows System directory", {dest_ / "link", home_ / ".local/share/veld/new/../system/"}}};
  for (const auto& [what, names] : cases) {
    for (const std::string& name : names) {
      boxes_.ExpectError("Invalid destination directory.  (The destination directory cannot be " + what + ".)");
      EXPECT_FALSE(PrepareDestination(name)) << name;
    }
  }
}

TEST_F(FoldersTest, AMissingDestinationIsCreatedWithItsParentsOnlyOnYes) {
  const std::string folder = home_ / "Apps/New/Quorvel";
  for (const Answer answer : {Answer::kNo, Answer::kCancel, Answer::kYes}) {
    boxes_.ExpectQuestion(BoxType::kConfirmation, "The directory " + folder + " does not exist.  Create it?", answer);
    EXPECT_EQ(PrepareDestination("C:\\Apps\\New\\Quorvel\\"), answer == Answer::kYes);
    EXPECT_EQ(fs::is_directory(folder), answer == Answer::kYes);
  }
  // The folder exists now, so no question is scripted.
  EXPECT_TRUE(PrepareDestination(folder));

  // One path is an existing file, the other lies on drive D:. Even a Yes ends in an error for
  // both.
  for (const std::string& impossible : {source_ / "DESC.SDI", std::string("D:\\APPS")}) {
    boxes_.ExpectQuestion(BoxType::kConfirmation, ::testing::HasSubstr(impossible), Answer::kYes);
    boxes_.ExpectError("Could not create the directory " + impossible + ".");
    EXPECT_FALSE(PrepareDestination(impossible));
  }
}

}  // namespace
}  // namespace quorvel
