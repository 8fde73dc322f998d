/*
 * Drives the reorganizing of a database from the first question to the deletion of its backup, and
 * the recovery when a run is refused, cancelled, killed or out of disk space. A run copies the
 * database to a TEMP folder, sets the records aside in a .sav file and writes the data and index
 * anew. Tests interrupt it by returning false from progress_.on_step, by killing a child process
 * or by making a host call fail. Boxes are queued in the order they must appear, and the folder is
 * then compared with a snapshot taken earlier.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include "database/database_test.h"
#include "database/reorganize_database.h"
#include "platform/host/file_system.h"
#include "shared/files.h"
#include "shared/lock_file.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Record n starts at n * 241 in the data file, because what comes before record 1 takes up one
// record length as well: record 2 starts at byte 482.
constexpr std::size_t kRecordLength = 241;

class ReorganizeTest : public PeopleTest {
 protected:
  void ExpectBackupQuestion(Answer answer = Answer::kYes) {
    boxes_.ExpectQuestion(BoxType::kConfirmation,
                          "Quorvel will make a backup copy of the database before attempting to reorganize it.  This "
                          "backup will be placed in a temporary directory beneath the program directory.  Do you want "
                          "to continue?",
                          answer);
  }

  // Expects the whole course of a successful run, so a test in which anything else is asked or
  // reported cannot use it.
  void Reorganize(Answer delete_backup, const std::string& name = File(".dat")) {
    ExpectBackupQuestion();
    boxes_.ExpectMessage(BoxType::kInformation, kReorganized);
    boxes_.ExpectQuestion(BoxType::kConfirmation, "Do you want to delete the backup database created earlier?",
                          delete_backup);
    EXPECT_TRUE(ReorganizeDatabase(name));
  }

  // The backup question still comes first, as the obstacle is reported after the user has agreed.
  // The snapshot also lists folders, so a TEMP0001 left behind would fail the comparison.
  void ExpectRefusal(ScriptedBoxes::Text message) {
    const Files before = FilesIn(DataFolder);
    ExpectBackupQuestion();
    boxes_.ExpectError(std::move(message));
    EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
    EXPECT_TRUE(FilesIn(DataFolder) == before);
  }

  /// Leaves the records in the save file, beside an unfinished data file and the backup TEMP0001.
  void KillAReorganize() {
    // The child dies at the first progress step, by which time the records are already in the .sav
    // file. The boxes queued by Reorganize are queued in the child, so the parent's list stays
    // empty for the test that follows.
    ChildProcess victim([&](Channel&) {
      progress_.on_step = [](int) { return std::raise(SIGKILL) == 0; };
      Reorganize(Answer::kYes);
    });
    ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
    ASSERT_TRUE(IsFile(File(".sav")));
  }
};

TEST_F(ReorganizeTest, DropsDeletedRecordsAndWhatLiesBehindEachText) {
  const std::string clean = ReadBytes(File(".dat"));
  ASSERT_TRUE(Open()->DeleteByRef(1));
  // Both patches land behind the end of a text, in records 2 and 3: 2 * 241 + 15 is byte 497 and 3
  // * 241 + 100 is byte 823. The rewritten file must not carry them over.
  Patch(File(".dat"), 2 * kRecordLength + 15, "ghost");
  Patch(File(".dat"), 3 * kRecordLength + 100, "ghost");
  EraseFile(File(".ini"));
  Reorganize(Answer::kYes);

  // With record 1 gone, the old records 2 and 3 move up one place. The new file from byte 241 on
  // must therefore equal the unpatched one from byte 482 on.
  EXPECT_EQ(ReadBytes(File(".dat")).substr(kRecordLength), clean.substr(2 * kRecordLength));
  EXPECT_THAT(station_.folder().Names(), ElementsAre("people.dat", "people.ix", "people.ldb", "people.lix"));
  EXPECT_THAT(Column(*Open(), 1), ElementsAre("Adams", "Zhang"));
}

TEST_F(ReorganizeTest, EachBackupIsACopyInTheFirstFreeFolder) {
  const Files before = FilesIn(DataFolder);
  ExpectBackupQuestion(Answer::kNo);
  EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
  // The backup of this run is kept and occupies TEMP0001, so the next run has to take TEMP0002.
  Reorganize(Answer::kNo);
  Reorganize(Answer::kNo);
  // A backup that the user keeps stays, also once the database has been opened again.
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_TRUE(FilesIn(DataFolder + "TEMP0001") == before);
  EXPECT_TRUE(IsDirectory(DataFolder + "TEMP0002"));
}

TEST_F(ReorganizeTest, TheBackupIsOnDiskBeforeTheDatabaseIsTouched) {
  std::vector<std::string> committed;
  bool touched = false;
  const ScopedInterceptor watch([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    // Once set, touched stays set. The prefix is the database's own path without an extension, so
    // work on the copies inside TEMP0001 does not count as touching the database.
    touched = touched || (ChangingCalls()(call) && call.path.starts_with(File("")));
    // Cutting one character short of the folder's length keeps the slash, so the data folder
    // itself is recorded as "/".
    if (IsCommit(call) && !touched) committed.emplace_back(call.path.substr(DataFolder.size() - 1));
    return proceed(call);
  });
  Reorganize(Answer::kYes);
  // The job file is committed first, then the copies, then the two folders. Without the folder
  // commits the new names could be lost in a power failure even though the contents had reached
  // the disk.
  EXPECT_THAT(committed,
              ElementsAre(HasSubstr("TEMP0001/people.job"), HasSubstr("TEMP0001/people.dat"), HasSubstr(".ix"),
                          HasSubstr(".ini"), HasSubstr(".lix"), HasSubstr(".ldb"), "/TEMP0001", "/"));
}

// The obstacles build on one another: the first two are removed again, the later ones stay. At the
// end both .ldb and .dat are missing and the message names .dat, so that one is checked first.
TEST_F(ReorganizeTest, RefusesBeforeItMakesABackup) {
  {
    const auto open_here = Open();
    ExpectRefusal(HasSubstr("open here or at another workstation"));
  }
  std::optional<LockFile> theirs = LockFile::Create(File(".lay"));
  ExpectRefusal(HasSubstr("currently modifying the layout"));
  ASSERT_TRUE(theirs->Erase());
  // A layout of the first five sample fields no longer fits the data file, which was written with
  // all of them.
  ASSERT_TRUE(TLayoutDatabase::WriteNew(File(".dat"), std::span<const TFieldRecord>(SampleFields()).first(5)));
  ExpectRefusal(kFatalError);
  EraseFile(File(".ldb"));
  ExpectRefusal(HasSubstr(File(".ldb") + " does not exist!"));
  EraseFile(File(".dat"));
  ExpectRefusal("The file " + File(".dat") + " does not exist!");
}

TEST_F(ReorganizeTest, AKilledRunIsFinishedFromItsSaveFileWhenTheUserSaysSo) {
  KillAReorganize();
  const Files killed = FilesIn(DataFolder);
  const Files backup = FilesIn(DataFolder + "TEMP0001");
  const std::string question = "The reorganization of the database " + File(".dat") + " was interrupted.";
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr(question), Answer::kNo);
  EXPECT_FALSE(OpenAndRead(File(".dat")));
  EXPECT_TRUE(FilesIn(DataFolder) == killed);
  {
    // Cancelled, it puts the records back where they belong, and the index is still to be built.
    WillingUser user;
    // Steps below 8 go on and step 8 cancels, which is late enough for the records to be back in
    // the data file and too early for the index.
    progress_.on_step = [](int step) { return step < 8; };
    EXPECT_FALSE(OpenAndRead(File(".dat")));
    EXPECT_TRUE(user.WasTold(question));
    EXPECT_TRUE(IsMissing(File(".sav")));
    progress_.on_step = {};
  }
  boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes);
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);

  Files without_backup = killed;
  // The snapshot has an entry for the backup folder, which cannot be written back as a file. The
  // folder is made and filled by hand instead.
  without_backup.erase("TEMP0001");
  ResetDataFolder(without_backup);
  ASSERT_TRUE(host::MakeFolder(DataFolder + "TEMP0001"));
  for (const auto& [name, bytes] : backup) WriteBytes(DataFolder + "TEMP0001/" + name, bytes);
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr(question), Answer::kYes);
  boxes_.ExpectMessage(BoxType::kInformation, kReorganized);
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_TRUE(IsMissing(File(".sav")));
  EXPECT_TRUE(IsMissing(DataFolder + "TEMP0001"));
}

TEST_F(ReorganizeTest, ARestoreClearsAwayASaveFileThatCouldNotBePutBack) {
  const Files before = FilesIn(DataFolder);
  // Cancelling at the first step makes the run put its save file back, and that rename fails. The
  // restore from the backup must then remove the .sav file as well as the TEMP folder for the
  // snapshots to match.
  const Fault fault({.filter = [](const host::Call& call) {
    return call.kind == host::CallKind::kRename && call.path == File(".sav");
  }});
  WillingUser user;
  progress_.on_step = [](int) { return false; };
  EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
  EXPECT_TRUE(fault.fired());
  EXPECT_TRUE(FilesIn(DataFolder) == before);
}

TEST_F(ReorganizeTest, ARestoreThatRunsOutOfRoomLeavesItToTheNextOpen) {
  std::optional<Fault> full;
  // The disk fills up at the first step, when the backup is already complete. Writes to the
  // database's own files fail from then on, which hits the restore too, while TEMP0001 stays out
  // of the filter's reach.
  progress_.on_step = [&](int) {
    const auto into_database = [](const host::Call& call) {
      return call.kind == host::CallKind::kWrite && call.path.starts_with(File(""));
    };
    // The plan is set up once; replacing it at a later step would start its count again.
    if (!full) full.emplace(FaultPlan{1, into_database, FaultPlan::Kind::kFailFromThenOn, host::Error::kDiskFull});
    return false;
  };
  {
    WillingUser user;
    EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
    EXPECT_TRUE(
        user.WasTold("The database could not be restored from the backup directory.  Nothing was lost: "
                     "its backup stays in the directory " +
                     DataFolder + "TEMP0001, and the next open of the database will finish the work or undo it."))
        << user.transcript;
    EXPECT_FALSE(user.WasTold("recent backup"));
  }
  // Room is available again, so the next open can offer to put the database back and leave no
  // trace of the work.
  full.reset();
  progress_.on_step = {};
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("Do you want to put the database back"), Answer::kYes);
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(ReorganizeTest, ASaveFileOfAnotherShapeIsLeftAlone) {
  KillAReorganize();
  // The .sav file was written under the full layout, and the layout beside it now has five fields.
  // With the user's No, neither that file nor the backup may change.
  ASSERT_TRUE(TLayoutDatabase::WriteNew(File(".dat"), std::span<const TFieldRecord>(SampleFields()).first(5)));
  const Files before = FilesIn(DataFolder);
  ExpectBackupQuestion();
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("Do you want to put the database back"), Answer::kNo);
  EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
  EXPECT_TRUE(FilesIn(DataFolder) == before);
}

TEST_F(ReorganizeTest, EveryFileKeepsItsNameWithItsLetterCase) {
  const Files sound = FilesIn(DataFolder);
  const std::map<std::string, std::string> capitals = {
      {".dat", "MID.dat"}, {".ix", "MID.ix"}, {".ini", "MID.ini"}, {".ldb", "MID.ldb"}, {".lix", "MID.lix"}};
  // The second set gives the files of one database different letter cases, even in an extension,
  // so a name derived from that of the .dat file would come out wrong.
  std::map<std::string, std::string> mixed = capitals;
  mixed[".ix"] = "mid.ix";
  mixed[".lix"] = "Mid.LIX";

  // The works hold this by reference; the loop below fills it before each run.
  std::vector<std::string> expected;
  const std::pair<const char*, std::function<void()>> works[] = {
      {"reorganize",
       [&] {
         Reorganize(Answer::kNo, DataFolder + "mid.dat");
         std::vector<std::string> copies;
         for (const auto& [name, bytes] : FilesIn(DataFolder + "TEMP0001")) copies.push_back(name);
         EXPECT_EQ(copies, expected);
         std::filesystem::remove_all(DataFolder + "TEMP0001");
       }},
      {"reorganize that is cancelled and restored",
       [&] {
         WillingUser user;
         progress_.on_step = [](int step) { return step < 3; };
         EXPECT_FALSE(ReorganizeDatabase(DataFolder + "mid.dat"));
         progress_.on_step = {};
         EXPECT_TRUE(user.WasTold("Database restored successfully.")) << user.transcript;
       }},
      {"rebuild of the index",
       [&] {
         // Byte 20 lies before record 1, so the records stay whole while the next open asks to
         // rebuild the index.
         Patch(DataFolder + "MID.dat", 20, "\x01");
         boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes);
         EXPECT_EQ(OpenAndRead(DataFolder + "mid.dat"), sample_);
       }},
  };
  for (const auto& names : {capitals, mixed}) {
    for (const auto& [work, run] : works) {
      Files renamed;
      // The part from the dot on is the key, so people.ix becomes MID.ix or mid.ix. at throws for
      // an extension the map lacks.
      for (const auto& [name, bytes] : sound) renamed[names.at(name.substr(name.find('.')))] = bytes;
      ResetDataFolder(renamed);
      expected.clear();
      for (const auto& [extension, name] : names) expected.push_back(name);
      // The map is ordered by extension, but the folder's names are compared sorted as whole
      // names, with capitals before small letters.
      std::ranges::sort(expected);
      run();
      EXPECT_EQ(station_.folder().Names(), expected) << work;
      EXPECT_EQ(OpenAndRead(DataFolder + "mid.dat"), sample_) << work;
    }
  }
}

TEST_F(ReorganizeTest, AStaleSaveFileNeverReplacesNewerRecords) {
  const std::string older = ReadBytes(File(".dat"));
  AddRow(*Open(), {"Young"});
  // The save file holds three records and the data file four. A run that took the .sav file for
  // its source would lose Young.
  WriteBytes(File(".sav"), older);
  Reorganize(Answer::kYes);
  EXPECT_EQ(Open()->RecordCount(), 4);
}

}  // namespace
}  // namespace quorvel::test
