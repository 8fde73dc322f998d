// A station that is stopped in the middle of a change leaves its files, and the next open mends them.

#include "database/stopped_work.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/field_defaults.h"
#include "database/file_set.h"
#include "database/layout_draft.h"
#include "database/layout_lock.h"
#include "database/reorganize_database.h"
#include "database/upkeep/database_names.h"
#include "database/upkeep/whole_database.h"
#include "shared/files.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;

enum class Operation { kAdd, kDelete, kResize, kReorganize, kCreate };

struct Scenario {
  const char* name;
  Operation operation;
  bool save_mode;
};

// GoogleTest finds this through argument-dependent lookup when it prints a test's parameter.
// Without it a failure would show the raw bytes of the struct instead of the scenario's name.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

constexpr int kRecords = 2'000;
constexpr int kStops = 16;

/// What is left of the database, and of any backup, once nothing is at work on it any more.
::testing::Matcher<std::vector<std::string>> NothingLeftOver() {
  // Each also accepts an empty list, as when a creation is stopped before it has made a file. The
  // three file names must match whole, while TEMP may stand anywhere in a name, so a backup folder
  // of any number is caught.
  return Each(Not(AnyOf("people.sav", "people.lsv", "people.lay", HasSubstr("TEMP"))));
}

// SetUp performs the operation once undisturbed, to learn the contents before and after it and how
// many changing calls it makes. The test then puts the starting files back and repeats the
// operation in a child process for each chosen call, killing the child there. Both runs have to
// make the same calls, or the numbers in stops_ would point at other moments.
class StoppedWorkTest : public ::testing::TestWithParam<Scenario> {
 protected:
  StoppedWorkTest() : station_(NetworkType::kNone, GetParam().save_mode) {}

  void SetUp() override {
    // A creation starts from a folder without the database, so its old_ has no value and "no
    // database" counts as a valid outcome of a stop.
    if (GetParam().operation != Operation::kCreate) {
      const auto database = MakeDatabase("people.dat");
      for (int number = 0; number < kRecords; ++number) {
        AddRow(*database, {"N" + std::to_string(number), "", "note " + std::to_string(number % 7)});
      }
      ASSERT_TRUE(database->DeleteByRef(kRecords / 2));
    }
    // The database object above has gone out of scope, so the files are taken after it was closed,
    // and before Read opens them again.
    sound_ = FilesIn(DataFolder);
    old_ = Read();
    int calls = 0;
    {
      // The interceptor counts and lets each call through unchanged. It ends with this block, so
      // the calls of the Read that follows are not counted; a stop numbered beyond the end of Run
      // would never kill the child.
      const ScopedInterceptor count([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
        calls += ChangingCalls()(call) ? 1 : 0;
        return proceed(call);
      });
      Run();
    }
    new_ = Read();
    ASSERT_TRUE(new_);
    // Spreads the stops evenly from the first call to the last. With 31 calls the step is 30 / 15
    // = 2, which gives 1, 3, 5 and so on up to 31. With only 4 calls the integer division repeats
    // numbers, and the set reduces them to 1, 2, 3 and 4.
    for (int stop = 0; stop < kStops; ++stop) stops_.insert(1 + stop * (calls - 1) / (kStops - 1));
  }

  static std::string File() { return DataFolder + "people.dat"; }

  // Opens as a user who agrees to be helped, so reading also mends what a stopped station left. No
  // value means that the database did not open.
  static std::optional<Contents> Read() {
    WillingUser user;
    return OpenAndRead(File());
  }

  /// As the windows do it.
  static void Run() {
    WillingUser user;
    if (GetParam().operation == Operation::kCreate) {
      LayoutDraft draft;
      for (const TFieldRecord& field : SampleFields()) ASSERT_TRUE(draft.Add(field));
      ASSERT_TRUE(draft.CreateDatabase(File(), "new"));
      return;
    }
    if (GetParam().operation == Operation::kReorganize) {
      ASSERT_TRUE(ReorganizeDatabase(File()));
      return;
    }
    const auto database = TDatabaseFile::Open(File());
    ASSERT_TRUE(database);
    // A field change is made under the layout lock. Being declared after the database, the lock is
    // also released before the database closes.
    const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
    ASSERT_TRUE(lock);
    // A copy of the first field's record, so widening it leaves the open layout alone until
    // ChangeDatabaseField is given it. Only the resize uses it.
    TFieldRecord name = database->layout().field(1);
    name.data_size += 4;
    const FieldChange change = GetParam().operation == Operation::kAdd
                                   ? AddDatabaseField(*database, NewFieldRecord(FieldType::kNumber, "Age", 3))
                               : GetParam().operation == Operation::kDelete ? DeleteDatabaseField(*database, 2)
                                                                            : ChangeDatabaseField(*database, name);
    ASSERT_EQ(change, FieldChange::kDone);
  }

  Station station_;
  Files sound_;
  std::optional<Contents> old_;
  std::optional<Contents> new_;
  std::set<int> stops_;
};

// The scenario's name becomes the last part of the test's name, so the names must differ from one
// another and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, StoppedWorkTest,
                         ::testing::Values(Scenario{"Add", Operation::kAdd, false},
                                           Scenario{"Delete", Operation::kDelete, false},
                                           Scenario{"Resize", Operation::kResize, false},
                                           Scenario{"Reorganize", Operation::kReorganize, false},
                                           Scenario{"Create", Operation::kCreate, false},
                                           Scenario{"AddInSaveMode", Operation::kAdd, true},
                                           Scenario{"ResizeInSaveMode", Operation::kResize, true},
                                           Scenario{"ReorganizeInSaveMode", Operation::kReorganize, true},
                                           Scenario{"CreateInSaveMode", Operation::kCreate, true}),
                         [](const auto& test) { return test.param.name; });

TEST_P(StoppedWorkTest, TheNextOpenMendsWhatAStoppedStationLeft) {
  for (const int stop : stops_) {
    SCOPED_TRACE(stop);
    // Each stop starts from the same files; what the previous stop left or mended would otherwise
    // shift the numbering of the calls.
    ResetDataFolder(sound_);
    ChildProcess victim([&](Channel&) {
      const Fault fault({.nth = stop, .filter = ChangingCalls(), .kind = FaultPlan::Kind::kStop});
      Run();
    });
    // A child that ends normally never reached its stop, and the checks below would then prove
    // nothing.
    ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);

    const std::optional<Contents> contents = Read();
    // The contents have to be wholly the old or wholly the new ones; a mixture of the two equals
    // neither. Which of them it is depends on how far the work had come.
    EXPECT_TRUE(contents == old_ || contents == new_) << ::testing::PrintToString(contents);
    EXPECT_THAT(station_.folder().Names(), NothingLeftOver());
    if (!contents) {
      // A database that was never made can be made again.
      Run();
      // Run has to succeed in the folder as the mend left it, so remains that would block a second
      // creation show up here.
      EXPECT_EQ(Read(), new_);
    }
    // Ends at the first stop that fails, whose number the trace names, rather than repeating the
    // same trouble for the later ones.
    ASSERT_FALSE(HasFailure());
  }
}

/// Says Yes, but lets the test act while the question is up.
class PausingUser : public WillingUser {
 public:
  explicit PausingUser(Channel& test) : test_(test) {}

  // Sends 1 once the question is up, then blocks until the test sends something back, and only
  // then records the text and answers. WillingUser::AskWithCancel goes through this override too,
  // so those questions also pause.
  bool Ask(BoxType type, std::string_view text) override {
    test_.Send(1);
    test_.Receive();
    return WillingUser::Ask(type, text);
  }

 private:
  Channel& test_;
};

/// Real stations at work on the sample database.
class LiveWorkTest : public PeopleTest {
 protected:
  explicit LiveWorkTest(NetworkType network_type = NetworkType::kNone) : PeopleTest(network_type) {}

  static FieldChange AddAge(TDatabaseFile& database) {
    return AddDatabaseField(database, NewFieldRecord(FieldType::kNumber, "Age", 3));
  }

  /// Lets the test act while the work is at this step of its progress.
  void PauseAtStep(Channel& test, int pause) {
    // The handler stays installed after this method returns, so it holds `pause` by value, while
    // the channel has to outlive the work. Returning true lets the work go on after the pause.
    progress_.on_step = [&test, pause](int step) {
      if (step == pause) {
        test.Send();
        test.Receive();
      }
      return true;
    };
  }

  /// Opens the database while another station runs `work` and is at this step of its progress.
  void ExpectRefusedAsBeingRebuiltDuring(const std::function<void()>& work, int pause) {
    // The child reports with a plain Send, which arrives as 0, when it reaches the step, and stays
    // there until it is released. The open in this process therefore surely falls within the work.
    // The child has to be released before Wait, since it would otherwise never end.
    ChildProcess station([&](Channel& test) {
      WillingUser user;
      PauseAtStep(test, pause);
      work();
    });
    ASSERT_EQ(station.Receive(), 0);
    boxes_.ExpectError(std::string(kBeingRebuilt));
    EXPECT_FALSE(OpenAndRead(File(".dat")));
    station.Send();
    ASSERT_EQ(station.Wait(), 0);
  }

  /// Another station opens the database and says Yes to its question once `meanwhile` has run while that is up, and
  /// then has the database whole, as this station has afterwards. It pauses at this step of its progress, if any.
  void WhileAnotherStationAsks(const std::function<void(ChildProcess& other)>& meanwhile, int pause = 0) {
    // The child sends 1 when its question is up, 0 if it pauses at a step, and at last 1 or 0 for
    // whether it read the sample contents. Each of the first two messages needs a Send in return.
    // Without a pause, the Send after `meanwhile` answers the question; with one, `meanwhile` has
    // to answer the question and receive the 0 itself, and that later Send ends the pause.
    ChildProcess other([&](Channel& test) {
      PausingUser user(test);
      if (pause > 0) PauseAtStep(test, pause);
      test.Send(OpenAndRead(File(".dat")) == sample_);
    });
    ASSERT_EQ(other.Receive(), 1);  // Its question is up.
    meanwhile(other);
    other.Send();
    EXPECT_EQ(other.Receive(), 1);
    EXPECT_EQ(other.Wait(), 0);
    EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  }

  /// Stops a field change once the records are being rewritten, with its backup made.
  void KillAFieldChange(FieldChange (*change)(TDatabaseFile&) = AddAge, const std::string& name = File(".dat")) {
    ChildProcess victim([&](Channel&) {
      const auto database = TDatabaseFile::Open(name);
      ASSERT_TRUE(database);
      const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
      // The first progress step kills the process, so the handler never returns; the comparison
      // only gives the lambda its bool result. Nothing is unwound either, so the lock and the open
      // files are left without any cleaning up by their destructors.
      progress_.on_step = [](int) { return std::raise(SIGKILL) == 0; };
      WillingUser user;
      static_cast<void>(change(*database));
    });
    ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
    // The tests that build on this state need both files to be there. If the kill came at another
    // moment, they would test a different kind of remains.
    ASSERT_TRUE(IsFile(FileOfDatabase(name, ".sav")) && IsFile(FileOfDatabase(name, ".lay")));
  }
};

/// Kills the mend that an open makes at each of its file calls in turn. Each time the next open mends it all the same.
void ExpectEachKillOfTheMendToBeMended(const std::string& name, const std::optional<Contents>& expected) {
  // Expects to be called with stopped work lying in the data folder. This snapshot is what every
  // round starts from, as the counting run below mends the database itself.
  const Files stopped = TreeIn(DataFolder);
  int calls = 0;
  {
    WillingUser user;
    // Counts the changing calls of one whole open, mend included. Unlike the stops of
    // StoppedWorkTest, which are a selection, each of these calls is then tried.
    const ScopedInterceptor count([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
      calls += ChangingCalls()(call) ? 1 : 0;
      return proceed(call);
    });
    ASSERT_EQ(OpenAndRead(name), expected);
  }
  for (int call = 1; call <= calls; ++call) {
    SCOPED_TRACE(call);
    ResetDataTree(stopped);
    ChildProcess mender([&](Channel&) {
      WillingUser user;
      const Fault fault({.nth = call, .filter = ChangingCalls(), .kind = FaultPlan::Kind::kStop});
      static_cast<void>(OpenAndRead(name));
    });
    // Holds only if the mend makes the same number of calls each time; a round with fewer would
    // end without being killed.
    ASSERT_EQ(mender.Wait(), ChildProcess::kKilled);
    // Else no list of databases would show it.
    EXPECT_TRUE(HoldsRecords(name));
    WillingUser user;
    // The second open meets the remains of both the first work and the cut-short mend. The
    // transcript of its questions and errors is printed if the contents differ.
    EXPECT_EQ(OpenAndRead(name), expected) << user.transcript;
    EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
    ASSERT_FALSE(::testing::Test::HasFailure());
  }
}

TEST_F(LiveWorkTest, ARestoreThatIsCutShortIsDoneAgainAtTheNextOpen) {
  KillAFieldChange();
  // The expected contents are those without the Age field, since the change is undone from its
  // backup and not completed.
  ExpectEachKillOfTheMendToBeMended(File(".dat"), sample_);
}

TEST_F(LiveWorkTest, AReorganizeThatIsCutShortWhileItIsFinishedIsFinishedAtTheNextOpen) {
  ChildProcess victim([&](Channel&) {
    WillingUser user;
    progress_.on_step = [](int) { return std::raise(SIGKILL) == 0; };
    static_cast<void>(ReorganizeDatabase(File(".dat")));
  });
  ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
  ASSERT_TRUE(IsFile(File(".sav")));
  // Reorganizing does not alter the contents that are read, so the sample is expected however far
  // the work had come.
  ExpectEachKillOfTheMendToBeMended(File(".dat"), sample_);
}

/// A whole backup of the database as it is now, left by a station that was stopped in layout mode before it changed a
/// thing.
void LeaveAStoppedBackup(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const char* const extension : {".dat", ".ix", ".ini", ".lix", ".ldi", ".ldb"}) {
    WriteBytes(folder + "/people" + extension, ReadBytes(DataFolder + "people" + extension));
  }
  // The job names the database that the backup belongs to, followed by a line feed. It names the
  // one in DataFolder even if the backup is put elsewhere, and so a link to that place looks like
  // a fitting backup.
  WriteBytes(folder + "/people.job", DataFolder + "people.dat\n");
  WriteBytes(DataFolder + "people.lay", "");
}

/// Runs `body` as a user who may not write the data folder: root becomes nobody.
void AsUserWhoMayNotWrite(const std::function<void()>& body) {
  namespace fs = std::filesystem;
  // Lets other users pass through the data folder and the folders above it, up to the temporary
  // directory. With DataFolder "/tmp/a/b/", the loop opens "/tmp/a/b", then "/tmp/a", and stops as
  // the next parent is "/tmp". DataFolder has to lie below the temporary directory, since the walk
  // has no other end.
  for (fs::path folder = DataFolder; folder.parent_path() != fs::temp_directory_path(); folder = folder.parent_path()) {
    fs::permissions(folder.parent_path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  }
  fs::permissions(DataFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The rights are given up in a child, because a process that has become nobody cannot turn back
  // into root, and this one still has to restore the folder.
  ChildProcess user([&](Channel&) {
    if (::geteuid() == 0) {
      // Root is not held back by the write bits, so it has to change its user for the test to mean
      // anything. The group goes first: after setuid the process would no longer be allowed to
      // change it.
      ASSERT_TRUE(::setgid(65534) == 0 && ::setuid(65534) == 0);
    }
    body();
  });
  EXPECT_EQ(user.Wait(), 0);
  // Gives back the owner's write bit, without which an ordinary user could neither mend the
  // database later in the test nor empty the folder.
  fs::permissions(DataFolder, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(LiveWorkTest, WhatCannotBeMendedInAFolderThatMayNotBeWrittenIsNotOffered) {
  LeaveAStoppedBackup(DataFolder + "TEMP0001");
  const Files left = TreeIn(DataFolder);
  AsUserWhoMayNotWrite([&] {
    ScriptedBoxes boxes;
    boxes.ExpectError(
        HasSubstr("cannot be mended here, since the folder " + DataFolder + " cannot be written.  Access was denied."));
    // Only the error is scripted, and no question: an offer to mend would lead to nothing here.
    EXPECT_FALSE(OpenAndRead(File(".dat")));
  });
  EXPECT_TRUE(TreeIn(DataFolder) == left);

  // Now the marker itself cannot be read by the other user, and the error is about that file
  // instead of the folder.
  std::filesystem::permissions(File(".lay"), std::filesystem::perms::none);
  AsUserWhoMayNotWrite([&] {
    ScriptedBoxes boxes;
    boxes.ExpectError("The file " + File(".lay") + " could not be opened.  Access was denied.");
    EXPECT_FALSE(OpenAndRead(File(".dat")));
  });
  EXPECT_TRUE(TreeIn(DataFolder) == left);

  // Whoever may write the folder and read the marker gets the database.
  std::filesystem::permissions(File(".lay"), std::filesystem::perms::owner_read);
  // No question is scripted, since LeaveAStoppedBackup leaves the database's own files as they
  // were and there is no change to undo.
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(LiveWorkTest, ABackupFolderThatIsOrHoldsALinkIsNeverFollowed) {
  const TempFolder elsewhere;
  LeaveAStoppedBackup(elsewhere.path());
  // Makes a followed link visible: a restore from here would replace the records with this text,
  // and the open could not return the sample.
  WriteBytes(elsewhere / "people.dat", "not a database");
  std::filesystem::create_directory_symlink(elsewhere.path(), DataFolder + "TEMP0001");
  const Files outside = TreeIn(elsewhere.path());
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_TRUE(TreeIn(elsewhere.path()) == outside);
  EXPECT_TRUE(std::filesystem::is_symlink(DataFolder + "TEMP0001"));
  // Removes the link and not its target. The name has to be free again, as the steps below expect
  // the backup of the killed change in a real folder called TEMP0001.
  std::filesystem::remove(DataFolder + "TEMP0001");

  KillAFieldChange();
  std::filesystem::remove(DataFolder + "TEMP0001/people.dat");
  std::filesystem::create_symlink(elsewhere / "people.dat", DataFolder + "TEMP0001/people.dat");
  // This is the question asked when no backup is found, not the one that offers to put the
  // database back. A backup with a link among its files thus counts as none at all.
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("The field \"Age\" was being added"), Answer::kNo);
  EXPECT_FALSE(OpenAndRead(File(".dat")));
  EXPECT_TRUE(TreeIn(elsewhere.path()) == outside);
  EXPECT_TRUE(std::filesystem::is_symlink(DataFolder + "TEMP0001/people.dat"));
}

TEST_F(LiveWorkTest, AStationAtWorkKeepsTheOthersOut) {
  ChildProcess in_layout_mode([&](Channel& test) {
    const auto database = Open();
    // The child holds the layout lock while it waits in Receive, and gives it up when it is
    // released and the lambda ends.
    const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
    test.Send();
    test.Receive();
  });
  ASSERT_EQ(in_layout_mode.Receive(), 0);
  boxes_.ExpectError("Another user is currently modifying the layout for this database.  Please try again later.");
  EXPECT_FALSE(OpenAndRead(File(".dat")));
  in_layout_mode.Send();
  ASSERT_EQ(in_layout_mode.Wait(), 0);

  // While the records are copied, while the first index is rebuilt, and while the last one is.
  for (const int pause : {1, 4, 20}) {
    SCOPED_TRACE(pause);
    // The work runs in the other process, where the user says Yes to its questions; this process
    // only tries to open.
    ExpectRefusedAsBeingRebuiltDuring([] { EXPECT_TRUE(ReorganizeDatabase(File(".dat"))); }, pause);
  }
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
}

TEST_F(LiveWorkTest, WhileAStationRebuildsTheIndexTheOthersAreToldSo) {
  std::filesystem::remove(File(".ix"));
  // Here the other station's work is itself an open, which finds the index missing and rebuilds it
  // once its user has agreed.
  ExpectRefusedAsBeingRebuiltDuring([&] { EXPECT_EQ(OpenAndRead(File(".dat")), sample_); }, 10);
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(LiveWorkTest, ARestoreThatTheDiskHasNoRoomForSaysWhereTheBackupWaits) {
  KillAFieldChange();
  const auto put_back = HasSubstr("Do you want to put the database back");
  // The boxes are listed in the order in which they appear: the offer, the failed copy, and then
  // the message that says where the backup is.
  boxes_.ExpectQuestion(BoxType::kConfirmation, put_back, Answer::kYes);
  boxes_.ExpectError("Unknown Copying Error!");
  boxes_.ExpectError("The database " + File(".dat") +
                     " could not be put back as it was before the change.  Nothing was lost: its backup stays in the "
                     "directory " +
                     DataFolder + "TEMP0001, and the next open of the database will finish the work or undo it.");
  {
    // The mark that the restore has begun fits; the copies do not.
    const Fault full(FullDisk(2));
    EXPECT_FALSE(OpenAndRead(File(".dat")));
  }
  EXPECT_TRUE(HoldsRecords(File(".dat")));
  // The fault ended with the block above, so there is room again. The same offer returns because
  // the failed attempt left the backup in place.
  boxes_.ExpectQuestion(BoxType::kConfirmation, put_back, Answer::kYes);
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(LiveWorkTest, AChangeCutShortInAFolderWhoseNameHoldsALineFeedIsUndoneFromItsBackup) {
  // A job ends the path of its database with a line feed, as LeaveAStoppedBackup writes it. This
  // path takes up two lines, and reading only the first would give a folder that ends in "two".
  const std::string folder = DataFolder + "two\nlines/";
  std::filesystem::create_directory(folder);
  for (const char* const extension : {".dat", ".ix", ".dia", ".ini", ".ldb", ".lix", ".ldi"}) {
    if (IsFile(File(extension))) WriteBytes(folder + "people" + extension, ReadBytes(File(extension)));
  }
  KillAFieldChange(AddAge, folder + "people.dat");
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("Do you want to put the database back"), Answer::kYes);
  EXPECT_EQ(OpenAndRead(folder + "people.dat"), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(LiveWorkTest, ADatabaseKeptOnlyInItsBackupIsOfferedAndPutBack) {
  KillAFieldChange();
  // What a restore that ran out of room and was then stopped can leave.
  std::filesystem::remove(File(".dat"));
  std::filesystem::remove(File(".sav"));
  const std::vector<std::string> command_line = {"people"};
  // With the records file gone, both ways of finding a database have to notice it through its
  // backup, or the user could never reach the offer to restore it.
  EXPECT_THAT(StartupDatabases(command_line), ElementsAre(File(".dat")));
  EXPECT_THAT(ListDatabases(DataFolder), ElementsAre(Field(&ListedDatabase::base_name, "people")));

  const Files left = TreeIn(DataFolder);
  const auto put_back = HasSubstr("Do you want to put the database back as it was before that change?");
  boxes_.ExpectQuestion(BoxType::kConfirmation, put_back, Answer::kNo);
  EXPECT_FALSE(OpenAndRead(File(".dat")));
  // A No must change nothing, so that the offer can be made again at the next open.
  EXPECT_TRUE(TreeIn(DataFolder) == left);

  boxes_.ExpectQuestion(BoxType::kConfirmation, put_back, Answer::kYes);
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(LiveWorkTest, AReorganizeStoppedWhileItsBackupIsCopiedLeavesTheDatabaseToBeDeletedAsUsual) {
  ChildProcess victim([&](Channel&) {
    // The job and the copy of the records are made, and the layout, which makes the copy whole, is not.
    const auto copying_the_index = [](const host::Call& call) { return call.path.ends_with("TEMP0001/people.ix.tmp"); };
    // The path ends in ".tmp", so the copy of the index is stopped under its temporary name,
    // before it has the name that it bears in a whole backup.
    const Fault stop({.filter = copying_the_index, .kind = FaultPlan::Kind::kStop});
    WillingUser user;
    static_cast<void>(ReorganizeDatabase(File(".dat")));
  });
  ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
  ASSERT_TRUE(IsFile(DataFolder + "TEMP0001/people.job") && IsFile(DataFolder + "TEMP0001/people.dat"));

  // The only question is the usual one about deleting. An incomplete backup means that the
  // database itself was not yet changed, so there is nothing to offer first.
  boxes_.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to delete the database " + File(".dat") + "?",
                        Answer::kNo);
  DeleteDatabase(File(".dat"));
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

/// Stations that share the database, on a network.
class SharedWorkTest : public LiveWorkTest {
 protected:
  SharedWorkTest() : LiveWorkTest(NetworkType::kMicrosoft) {}
};

TEST_F(SharedWorkTest, WhileAStationAsksToPutBackADatabaseKeptOnlyInItsBackupTheOthersAreToldAndStillFindIt) {
  KillAFieldChange();
  std::filesystem::remove(File(".dat"));
  std::filesystem::remove(File(".sav"));
  WhileAnotherStationAsks([&](ChildProcess&) {
    const std::vector<std::string> command_line = {"people"};
    EXPECT_THAT(StartupDatabases(command_line), ElementsAre(File(".dat")));
    EXPECT_THAT(ListDatabases(DataFolder), ElementsAre(Field(&ListedDatabase::base_name, "people")));
    // The station whose question is still up already keeps the others out, before its user has
    // agreed to anything.
    boxes_.ExpectError(std::string(kLayoutBeingModified));
    EXPECT_FALSE(OpenAndRead(File(".dat")));
  });
}

TEST_F(SharedWorkTest, OfTwoStationsAskedToRebuildTheIndexTheOneThatSaysYesLaterIsToldWhyItWaits) {
  std::filesystem::remove(File(".ix"));
  WhileAnotherStationAsks(
      [&](ChildProcess& other) {
        // Both questions are up at once. While this station's is still unanswered, the callback
        // lets the other one go ahead and waits until it pauses at step 2 of its rebuild. Only
        // then does this station say Yes, and so it meets work in progress.
        boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes, [&] {
          other.Send();
          ASSERT_EQ(other.Receive(), 0);  // It is rebuilding.
        });
        boxes_.ExpectError(std::string(kBeingRebuilt));
        EXPECT_FALSE(OpenAndRead(File(".dat")));
      },
      2);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

TEST_F(SharedWorkTest, AStationThatSaysYesOnceAnotherHasRebuiltTheIndexJustOpensTheDatabase) {
  std::filesystem::remove(File(".ix"));
  ChildProcess other([&](Channel& test) {
    PausingUser user(test);
    const auto database = TDatabaseFile::Open(File(".dat"));
    // Sends 2 or 3, because 1 already means that the question is up. The Receive below keeps the
    // database open, so that this station opens it alongside the other.
    test.Send(database ? 2 : 3);
    test.Receive();
  });
  ASSERT_EQ(other.Receive(), 1);  // Its question is up.
  boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes, [&] {
    other.Send();
    ASSERT_EQ(other.Receive(), 2);  // It has rebuilt the index, and keeps the database open.
  });
  // The Yes was given to a question that no longer applied: the index exists again by then, and
  // the open goes on without a second rebuild.
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
  other.Send();
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(LiveWorkTest, OfTwoStationsThatFindTheSameStoppedWorkOneMendsIt) {
  KillAFieldChange();
  WhileAnotherStationAsks([&](ChildProcess&) {
    // One question is already up in the other process, so this station gets an error and not a
    // second offer to mend the same work.
    boxes_.ExpectError(std::string(kBeingRebuilt));
    EXPECT_FALSE(OpenAndRead(File(".dat")));
  });
  EXPECT_THAT(station_.folder().Names(), NothingLeftOver());
}

TEST_F(LiveWorkTest, WithoutItsBackupOnlyAnAddedFieldCanBeFinished) {
  KillAFieldChange();
  std::filesystem::remove_all(DataFolder + "TEMP0001");
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("The field \"Age\" was being added"), Answer::kYes);
  boxes_.ExpectMessage(BoxType::kInformation, "Database reorganized successfully!");
  const std::optional<Contents> contents = OpenAndRead(File(".dat"));
  ASSERT_TRUE(contents);
  ASSERT_EQ(contents->size(), sample_.size());
  EXPECT_EQ(contents->front().back(), "Age");
  for (std::size_t row = 1; row < sample_.size(); ++row) {
    // Row 0 holds the field names, so the records start at 1. Leaving out the last value, which
    // belongs to Age, has to give the sample's row unchanged.
    EXPECT_EQ(Row(contents->at(row).begin(), contents->at(row).end() - 1), sample_[row]);
  }
  EXPECT_THAT(station_.folder().Names(), NothingLeftOver());

  // Deleting field 2 is different: without the backup the open neither finishes nor undoes it, so
  // it reports an error and leaves the files as they are.
  KillAFieldChange([](TDatabaseFile& database) { return DeleteDatabaseField(database, 2); });
  std::filesystem::remove_all(DataFolder + "TEMP0001");
  const Files left = FilesIn(DataFolder);
  boxes_.ExpectError(HasSubstr("was interrupted, and no backup of it was found."));
  EXPECT_FALSE(OpenAndRead(File(".dat")));
  EXPECT_TRUE(FilesIn(DataFolder) == left);
}

}  // namespace
}  // namespace quorvel::test
