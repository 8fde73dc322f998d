// The real program, on a display of its own.

#include <filesystem>

#include "windows/frame/program_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(Program, ANewUserMakesADatabaseAndSavesARecordWithTheKeyboardAlone) {
  Start();
  WaitForChild("Quorvel Databases");
  desktop.Press({"alt+f", "n"});
  desktop.WaitForActiveWindow("New Database");
  // The tabs lead from the name to the description, which then serves as the window's title.
  desktop.Type("friends\tMy Friends\t");
  desktop.Press({"Down", "Return"});
  WaitForChild("My Friends");

  desktop.Press({"ctrl+a"});
  // Two tabs in a row leave the third field empty, and the "uk" typed here is expected as "UK" in
  // the stored row.
  desktop.Type("Ada Byron\t12 St James Square\t\tLondon\tuk");
  desktop.Press({"ctrl+s", "alt+f", "x"});
  desktop.WaitForActiveWindow("Confirm");
  desktop.Press({"Return"});
  ExpectCleanEnd();

  // Opened after the program has ended, so what is read is what it left on disk.
  const auto database = TDatabaseFile::Open(DataFolder + "friends.dat");
  ASSERT_TRUE(database);
  EXPECT_THAT(AllRows(*database),
              ElementsAre(Row{"Ada Byron", "12 St James Square", "", "London", "UK", "", "", "", ""}));
  EXPECT_THAT(TQuorvelIniRecord::Create().history_list, ElementsAre(DataFolder + "friends.dat"));
}

TEST_F(Program, NewDatabaseMakesItsFilesInTheFolderThatItsNameShowsWhenTypedOver) {
  // Two folders that differ in case alone, so that a capital typed and then typed over would choose the other.
  std::filesystem::create_directory(DataFolder + "Base");
  std::filesystem::create_directory(DataFolder + "base");
  Start();
  WaitForChild("Quorvel Databases");
  desktop.Press({"alt+f", "n"});
  desktop.WaitForActiveWindow("New Database");
  desktop.Type("Base");
  // Four steps to the left select the four letters of the name, so that the next typing replaces
  // them.
  desktop.Press({"shift+Left", "shift+Left", "shift+Left", "shift+Left"});
  // The middle button would paste what the box shows.
  EXPECT_TRUE(WaitUntil([&] { return desktop.Selected() == "base"; })) << desktop.Selected().toStdString();
  // The second tab passes the description by, so the window is titled with the file name, x.dat.
  desktop.Type("base/x\t\t");
  desktop.Press({"Down", "Return"});
  WaitForChild("x.dat");
  EXPECT_TRUE(std::filesystem::exists(DataFolder + "base/x.dat"));
  EXPECT_FALSE(std::filesystem::exists(DataFolder + "Base/x.dat"));
  desktop.Press({"alt+f", "x"});
  desktop.WaitForActiveWindow("Confirm");
  desktop.Press({"Return"});
  ExpectCleanEnd();
}

// The record begun as "Unsaved" must be missing while "Saved" is kept. The history stays empty
// too, unlike after the ordinary exit in the first test.
TEST_F(Program, EmergencyExitAsksNoWindowAndKeepsWhatWasSaved) {
  StartAndLeaveWorkUnfinished();
  desktop.Press({"alt+h", "e"});
  desktop.WaitForActiveWindow("Warning");
  desktop.Press({"Return"});
  ExpectCleanEnd();
  EXPECT_THAT(StoredNames("people.dat"), ElementsAre("Adams", "Müller", "Saved", "Zhang"));
  EXPECT_THAT(TQuorvelIniRecord::Create().history_list, IsEmpty());
}

// The question about leaving is still unanswered when the signal comes. ExpectCleanEnd() asks for
// a normal exit with code 0, so the program has to handle the signal rather than die of it.
TEST_F(Program, TheTerminateSignalIsAnEmergencyExitEvenUnderADialog) {
  StartAndLeaveWorkUnfinished();
  desktop.Press({"alt+f", "x"});
  desktop.WaitForActiveWindow("Confirm");
  program->terminate();
  ExpectCleanEnd();
  EXPECT_THAT(StoredNames("people.dat"), ElementsAre("Adams", "Müller", "Saved", "Zhang"));
}

TEST_F(Program, AFieldChangeCutShortByAKillIsUndoneAtTheNextOpen) {
  std::vector<Row> rows;
  // So many records make the field change long enough for the kill to land in the middle of it; a
  // handful could be finished first.
  for (int number = 0; number < 20'000; ++number) rows.push_back({"N" + std::to_string(number)});
  MakeDatabase("people", rows);
  Start({"people"});
  WaitForChild("people.dat");
  desktop.Press({"alt+y"});
  // The lock file shows that layout mode has begun; keys sent earlier could reach the window in
  // its former mode.
  ASSERT_TRUE(WaitUntil([] { return IsFile(DataFolder + "people.lay"); }));
  desktop.Press({"alt+u", "a"});
  desktop.WaitForActiveWindow("Field Properties");
  desktop.Press({"ctrl+a"});
  desktop.Type("Age");
  desktop.Press({"Return"});
  ASSERT_TRUE(WaitUntil([] { return IsFile(DataFolder + "people.sav"); }));
  // Unlike terminate(), kill() gives the program no chance to tidy up, so its working files stay
  // behind for the next open.
  program->kill();
  ASSERT_TRUE(WaitUntil([&] { return program->state() == QProcess::NotRunning; }));

  boxes.ExpectQuestion(BoxType::kConfirmation, ::testing::HasSubstr("Do you want to put the database back"),
                       Answer::kYes);
  const auto database = TDatabaseFile::Open(DataFolder + "people.dat");
  ASSERT_TRUE(database);
  // With Yes the database is back as it was: the field "Age" is gone, the 20,000 records are
  // there, and no working file remains.
  EXPECT_EQ(database->layout().fields().size(), SampleFields().size());
  EXPECT_EQ(database->RecordCount(), 20'000);
  EXPECT_THAT(
      station.folder().Names(),
      ::testing::Each(::testing::Not(::testing::AnyOf("people.sav", "people.lay", ::testing::HasSubstr("TEMP")))));
}

// No field change had begun, so the lock file is the one thing left over. The next open must
// remove it without asking.
TEST_F(Program, ADatabaseLeftInLayoutModeByAKilledProgramOpensAgain) {
  MakeDatabase("people", SampleRows());
  Start({"people"});
  WaitForChild("people.dat");
  desktop.Press({"alt+y"});
  ASSERT_TRUE(WaitUntil([] { return IsFile(DataFolder + "people.lay"); }));
  program->kill();
  ASSERT_TRUE(WaitUntil([&] { return program->state() == QProcess::NotRunning; }));

  // Here any box would fail the test.
  EXPECT_THAT(StoredNames("people.dat"), ElementsAre("Adams", "Müller", "Zhang"));
  EXPECT_TRUE(IsMissing(DataFolder + "people.lay"));
}

}  // namespace
}  // namespace quorvel::test
