/*
 * Tests deleting, overwriting and renaming the files of a database as one set. The fixture makes a
 * closed database called old and notes the file names in the folder, so a test can show that a
 * refused or undone action left the same names behind. A database that is open or half changed is
 * refused with a box and no report, whereas a clash of names or a failed move comes back in the
 * rename's report.
 */
#include "database/upkeep/whole_database.h"

#include <gmock/gmock.h>

#include "database/database_file.h"
#include "database/file_set.h"
#include "database/support/sample_database.h"
#include "platform/host/file_system.h"
#include "shared/files.h"
#include "support/child_process.h"
#include "support/faults.h"
#include "support/scripted_user.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Says no for every name, so that a refusal in these tests has its cause elsewhere.
bool NoWindow(std::string_view /*name*/) { return false; }

class WholeDatabase : public ::testing::Test {
 protected:
  WholeDatabase() {
    // The returned database is dropped at once, which closes it; left open, it would make the
    // actions under test refuse.
    MakeDatabase("old", SampleRows());
    files = station.folder().Names();
  }

  void ExpectRefusal(const std::string& verb) {
    boxes.ExpectError("The database that you want to " + verb +
                      " is currently open.  Please close the database before attempting to " + verb + " it.");
  }

  void ExpectAllThreeRefused() {
    // The boxes are queued in the order of the three calls below.
    for (const char* const verb : {"delete", "overwrite", "rename"}) ExpectRefusal(verb);
    DeleteDatabase(old_name);
    EXPECT_FALSE(MakeRoomForDatabase(old_name, NoWindow));
    EXPECT_FALSE(RenameDatabase(old_name, new_name, NoWindow));
    EXPECT_EQ(station.folder().Names(), files);
  }

  Station station{NetworkType::kMicrosoft};
  ScriptedBoxes boxes;
  const std::string old_name = DataFolder + "old.dat";
  const std::string new_name = DataFolder + "new.dat";
  const std::string delete_question = "Are you sure you want to delete the database " + old_name + "?";
  const std::string overwrite_question = "The database " + old_name + " already exists.  Overwrite it?";
  std::vector<std::string> files;
};

TEST_F(WholeDatabase, DeleteAsksAndThenErasesEveryFileOfTheSetAndNoOther) {
  for (const char* const name : {"OLD.MSG", "old.lmg", "old.lsv", "old.txt", "old.2.dat"}) {
    WriteBytes(DataFolder + name, "x");
  }
  // Of the five extra files, three belong to the set, OLD.MSG in spite of its case, while old.txt
  // and old.2.dat do not. After No all five are still there.
  boxes.ExpectQuestion(BoxType::kConfirmation, delete_question, Answer::kNo);
  DeleteDatabase(old_name);
  EXPECT_EQ(station.folder().Names().size(), files.size() + 5);

  boxes.ExpectQuestion(BoxType::kConfirmation, delete_question, Answer::kYes);
  // The name is given in another case, yet it finds old.dat, and the question shows the spelling
  // on disk.
  DeleteDatabase(DataFolder + "OLD.DAT");
  EXPECT_THAT(station.folder().Names(), ElementsAre("old.2.dat", "old.txt"));
}

TEST_F(WholeDatabase, ADatabaseWithWorkCutShortIsDeletedOrOverwrittenOnlyOnceItHasBeenMended) {
  // What a station that was stopped in layout mode leaves: its marker, and a whole backup whose job names the database.
  ASSERT_TRUE(host::MakeFolder(DataFolder + "TEMP0001"));
  for (const char* const extension : {".dat", ".ix", ".ini", ".ldb", ".lix", ".ldi"}) {
    WriteBytes(DataFolder + "TEMP0001/old" + extension, ReadBytes(DataFolder + "old" + extension));
  }
  WriteBytes(DataFolder + "TEMP0001/old.job", old_name + "\n");
  WriteBytes(DataFolder + "old.lay", "");
  // Listed anew, because the marker and the backup folder were added after the fixture took its
  // list.
  files = station.folder().Names();
  for (const auto& [past, present] :
       {std::pair("deleted", "delete"), std::pair("overwritten", "overwrite"), std::pair("renamed", "rename")}) {
    boxes.ExpectError("The database " + old_name + " cannot be " + past +
                      " yet, since a change to it was interrupted.  Please open it first, so that the change can be "
                      "finished or undone, and then " +
                      present + " it.");
  }
  DeleteDatabase(old_name);
  EXPECT_FALSE(MakeRoomForDatabase(old_name, NoWindow));
  EXPECT_FALSE(RenameDatabase(old_name, new_name, NoWindow));
  EXPECT_EQ(station.folder().Names(), files);
  EXPECT_EQ(ReadBytes(DataFolder + "TEMP0001/old.job"), old_name + "\n");

  // Nothing had been changed yet, so the open needs no word from the user to mend it.
  EXPECT_TRUE(TDatabaseFile::Open(old_name));
  // The database opened above was destroyed at the end of its statement, so it is closed again
  // when the delete begins.
  boxes.ExpectQuestion(BoxType::kConfirmation, delete_question, Answer::kYes);
  DeleteDatabase(old_name);
  EXPECT_THAT(station.folder().Names(), IsEmpty());
}

TEST_F(WholeDatabase, AnotherDatabasesWorkUnderTheNewNameKeepsARenameOut) {
  ASSERT_TRUE(host::MakeFolder(DataFolder + "TEMP0001"));
  WriteBytes(DataFolder + "TEMP0001/new.ldb", "");
  // There is no new.dat, but this job names it, so the name counts as in use. The refusal comes in
  // the report and not in a box.
  WriteBytes(DataFolder + "TEMP0001/new.job", new_name + "\nR");
  files = station.folder().Names();
  const auto report = RenameDatabase(old_name, new_name, NoWindow);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->problem, "Nothing was renamed.  The new name is already in use.");
  EXPECT_EQ(station.folder().Names(), files);
}

TEST_F(WholeDatabase, NothingTouchesADatabaseThatIsOpenHereOrAtAnotherStation) {
  {
    const auto here = TDatabaseFile::Open(old_name);
    ExpectAllThreeRefused();
  }
  // The child opens the database under an engine of its own and then waits in Receive, which keeps
  // the database open. The parent has to wait for its Send, or the refusals could be tested before
  // the child had opened anything.
  ChildProcess other([&](Channel& test) {
    RestartEngine(NetworkType::kMicrosoft);
    const auto there = TDatabaseFile::Open(old_name);
    test.Send();
    test.Receive();
  });
  ASSERT_EQ(other.Receive(), 0);
  ExpectAllThreeRefused();
}

TEST_F(WholeDatabase, ADatabaseThatIsOpenedWhileTheQuestionIsUpStaysWhole) {
  std::unique_ptr<TDatabaseFile> opened;
  const auto open = [&] { opened = TDatabaseFile::Open(old_name); };
  // The callback opens the database while the question is up, so a check made only before asking
  // would miss it. The variable opened holds it open after the callback has returned.
  boxes.ExpectQuestion(BoxType::kConfirmation, delete_question, Answer::kYes, open);
  ExpectRefusal("delete");
  DeleteDatabase(old_name);

  opened.reset();
  boxes.ExpectQuestion(BoxType::kWarning, overwrite_question, Answer::kYes, open);
  ExpectRefusal("overwrite");
  EXPECT_FALSE(MakeRoomForDatabase(old_name, NoWindow));
  EXPECT_EQ(station.folder().Names(), files);
}

TEST_F(WholeDatabase, OverwritingAsksAndLeavesNothingThatWouldBlockTheNewDatabase) {
  // All that a database that was never made can leave: a layout marker.
  WriteBytes(DataFolder + "new.lay", "");
  // Without a new.dat there is nothing to ask about, but the marker still has to go.
  EXPECT_TRUE(MakeRoomForDatabase(new_name, NoWindow));
  EXPECT_TRUE(IsMissing(DataFolder + "new.lay"));

  for (const char* const name : {"old.lsv", "old.inf", "old.dbh"}) WriteBytes(DataFolder + name, "");
  boxes.ExpectQuestion(BoxType::kWarning, overwrite_question, Answer::kNo);
  EXPECT_FALSE(MakeRoomForDatabase(old_name, NoWindow));
  EXPECT_EQ(station.folder().Names().size(), files.size() + 3);

  boxes.ExpectQuestion(BoxType::kWarning, overwrite_question, Answer::kYes);
  EXPECT_TRUE(MakeRoomForDatabase(old_name, NoWindow));
  // Unlike a delete, making room keeps old.ini, while the rest of the set goes.
  EXPECT_THAT(station.folder().Names(), ElementsAre("old.ini"));
}

TEST_F(WholeDatabase, RenameMovesTheSetAndLogsEachFile) {
  const TempFolder elsewhere;
  const auto report = RenameDatabase(old_name, elsewhere / "new.dat", NoWindow);
  ASSERT_TRUE(report);
  std::vector<std::string> lines;
  for (const char* const extension : {".dat", ".ix", ".dia", ".ldb", ".lix", ".ldi", ".ini"}) {
    lines.push_back(DataFolder + "old" + extension + " -> " + elsewhere / "new" + extension + " SUCCESSFUL");
  }
  EXPECT_EQ(report->log, lines);
  EXPECT_EQ(report->problem, "");
  EXPECT_TRUE(station.folder().Names().empty());
  EXPECT_EQ(TDatabaseFile::Open(elsewhere / "new.dat")->RecordCount(), 3);

  boxes.ExpectError("The file " + old_name + " does not exist!");
  EXPECT_FALSE(RenameDatabase(old_name, new_name, NoWindow));
}

TEST_F(WholeDatabase, RenameMovesNothingWhenAnyNewNameIsTaken) {
  WriteBytes(DataFolder + "NEW.LIX", "theirs");
  files = station.folder().Names();
  const auto report = RenameDatabase(old_name, new_name, NoWindow);
  ASSERT_TRUE(report);
  // The file NEW.LIX blocks new.lix although the case differs. The log holds this clash alone,
  // since no file is moved before all the new names are known to be free.
  EXPECT_THAT(report->log, ElementsAre(DataFolder + "old.lix -> " + DataFolder + "new.lix FAILED"));
  EXPECT_THAT(report->problem, HasSubstr("Nothing was renamed."));
  EXPECT_EQ(station.folder().Names(), files);
}

TEST_F(WholeDatabase, ARenameThatFailsHalfWayPutsTheFilesBack) {
  // Every move gets its turn to fail. With nth at 3, two files have moved and are put back, and
  // the log keeps only the line of the third.
  for (int nth = 1; nth <= std::ssize(files); ++nth) {
    const Fault fault({.nth = nth, .filter = CallsOf({host::CallKind::kRename})});
    const auto report = RenameDatabase(old_name, new_name, NoWindow);
    EXPECT_THAT(report->log, ElementsAre(EndsWith(" FAILED")));
    EXPECT_EQ(station.folder().Names(), files);
  }

  // When even that fails, the log says where the files are.
  const Fault fault({.nth = 2, .filter = CallsOf({host::CallKind::kRename}), .kind = FaultPlan::Kind::kFailFromThenOn});
  const auto report = RenameDatabase(old_name, new_name, NoWindow);
  // All renames fail from the second on, so old.dat has moved, old.ix has not, and the way back is
  // barred too. The log therefore keeps the successful move, which it drops when the files could
  // be put back.
  EXPECT_THAT(report->log, ElementsAre(EndsWith("new.dat SUCCESSFUL"), EndsWith("new.ix FAILED")));
  EXPECT_THAT(report->problem, HasSubstr("Only some"));
}

}  // namespace
}  // namespace quorvel::test
