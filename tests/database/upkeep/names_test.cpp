/*
 * Checks how names lead to databases: listing a folder, telling whether two paths mean one
 * database, reading the command line, shaping a typed name and keeping the history. Several tests
 * play the data folder against a second temporary folder, since a bare name and a path are looked
 * up in different places.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "database/support/sample_database.h"
#include "database/upkeep/database_names.h"
#include "database/upkeep/history.h"
#include "platform/host/scope_guard.h"
#include "support/scripted_user.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DatabaseNames : public ::testing::Test {
 protected:
  static std::vector<std::string> OpenedBy(const std::vector<std::string>& arguments) {
    return StartupDatabases(arguments);
  }

  Station station;
  ScriptedBoxes boxes;
  TempFolder elsewhere;
};

TEST_F(DatabaseNames, AFolderListsEachDatabaseOnceSpelledAsItsRecordsAre) {
  // A Reorganize that was cut short may leave the records in the save file alone.
  for (const char* const name :
       {"ZOO.DAT", "zoo.dat", "Apples.Dat", "a.old.dat", "apples.ix", "dat", ".dat", "moved.sav", "zoo.sav"}) {
    WriteBytes(elsewhere / name, "");
  }
  // A folder is not listed, whatever its name. Among the files, zoo.sav adds no entry beside
  // zoo.dat, while moved.sav is listed for want of a data file, and case keeps ZOO and zoo apart.
  std::filesystem::create_directory(elsewhere / "folder.dat");
  std::vector<std::string> listed;
  for (const ListedDatabase& database : ListDatabases(elsewhere.path())) listed.push_back(database.base_name);
  EXPECT_THAT(listed, ElementsAre("a.old", "Apples", "moved", "ZOO", "zoo"));
}

TEST_F(DatabaseNames, ADatabaseIsKnownHoweverItsPathIsSpelled) {
  WriteBytes(DataFolder + "people.dat", "");
  WriteBytes(elsewhere / "people.dat", "");
  std::filesystem::create_directory_symlink(DataFolder, elsewhere / "link");

  EXPECT_TRUE(IsSameDatabase(DataFolder + "people.dat", DataFolder + "people.DAT"));
  EXPECT_TRUE(IsSameDatabase(DataFolder + "people.dat", elsewhere / "link/people.ix"));
  // Neither spelling leads to a file that exists, so the link has to be resolved through the
  // folder alone.
  EXPECT_TRUE(IsSameDatabase(DataFolder + "unmade.dat", elsewhere / "link/unmade.dat"));
  // In another case, a name is another database's.
  EXPECT_FALSE(IsSameDatabase(DataFolder + "people.dat", DataFolder + "PEOPLE.DAT"));
  EXPECT_FALSE(IsSameDatabase(DataFolder + "unmade.dat", elsewhere / "link/Unmade.dat"));
  EXPECT_FALSE(IsSameDatabase(DataFolder + "people.dat", elsewhere / "people.dat"));
  EXPECT_FALSE(IsSameDatabase("", ""));
}

TEST_F(DatabaseNames, TheCommandLineTakesNamesAndHostPaths) {
  for (const char* const name : {"my_frien.dat", "start.dat"}) WriteBytes(DataFolder + name, "");
  for (const char* const name : {"my friends.dat", "my_frien.dat", "start.dat"}) WriteBytes(elsewhere / name, "");
  // Has to exist before the folder is changed, or the process would stay in a temporary folder
  // after the test.
  const ScopeGuard back([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
  std::filesystem::current_path(elsewhere.path());
  ProgramSettings.startup_database = "start.dat";

  // A bare name means the data folder and is cut to eight characters, with an underscore for the
  // blank: my friends opens my_frien.dat. The ./ below makes it a path, which keeps its long name.
  EXPECT_THAT(OpenedBy({"my friends", "missing", "start.dat"}),
              ElementsAre(DataFolder + "my_frien.dat", DataFolder + "start.dat"));
  for (const std::string& path : {std::string("./my friends"), elsewhere / "my friends.dat"}) {
    ASSERT_EQ(OpenedBy({path}).size(), 1U);
    EXPECT_TRUE(IsSameDatabase(OpenedBy({path})[0], elsewhere / "my friends.dat"));
  }
  // Arguments that find nothing do not fall back on startup_database, which counts only when no
  // argument is given.
  EXPECT_THAT(OpenedBy({"missing"}), IsEmpty());
  EXPECT_THAT(OpenedBy({}), ElementsAre(elsewhere / "start.dat"));
  ProgramSettings.startup_database = "";
  EXPECT_THAT(OpenedBy({}), IsEmpty());
}

TEST_F(DatabaseNames, ATypedNameBecomesTheDataFileThatWillBeMade) {
  EXPECT_EQ(NewDatabaseName("My Best Friends"), DataFolder + "my_best_.dat");
  EXPECT_EQ(NewDatabaseName(elsewhere / "Notes.TXT"), elsewhere / "notes.dat");

  boxes.ExpectError("The filename field cannot be blank.");
  EXPECT_FALSE(NewDatabaseName("  "));
  for (const std::string& typed : {DataFolder, DataFolder + ".dat", std::string(".."), elsewhere / "no such/people"}) {
    boxes.ExpectError("You must enter a valid database filename.");
    EXPECT_FALSE(NewDatabaseName(typed)) << typed;
  }
}

TEST_F(DatabaseNames, TheHistoryKeepsTheLastFiveOnceEach) {
  for (const char* const name : {"/a", "/b", "/c", "/d", "/e", "/f", "/d"}) AddToHistory(name);
  // After /f the list is /f /e /d /c /b, with /a pushed out; adding /d again moves it to the front
  // instead of repeating it.
  EXPECT_THAT(ProgramSettings.history_list, ElementsAre("/d", "/f", "/e", "/c", "/b"));
  RemoveFromHistory("/E");  // Another database's name.
  RemoveFromHistory("/f");
  EXPECT_THAT(ProgramSettings.history_list, ElementsAre("/d", "/e", "/c", "/b"));
}

}  // namespace
}  // namespace quorvel::test
