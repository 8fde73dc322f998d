/*
 * Plays two workstations against each other on one shared database, each test once with and once
 * without save mode. The other station is a second handle in this process or a child process,
 * which is kept in step through Send and Receive so that its change falls at a chosen moment. The
 * tests then check what this station reports, where it ends up and which tags remain. The later
 * ones cover the layout lock and the reorganize, which need the database to themselves.
 */
#include "database/database_test.h"
#include "database/field_values.h"
#include "database/layout_lock.h"
#include "database/record_range.h"
#include "database/reorganize_database.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kModified = "Record has been modified by another user!";
constexpr RecordRef kMueller = 1;

/// With and without save mode.
class StationsTest : public PeopleTest, public ::testing::WithParamInterface<bool> {
 protected:
  StationsTest() : PeopleTest(NetworkType::kMicrosoft, GetParam()) {}

  /// Opens the database here, on Müller; then another process does this to the same record.
  void OpenAndLetAnotherStation(const std::function<void(TDatabaseFile&)>& change) {
    // The child opens the database and then waits, so its change comes after this station has read
    // Müller and set its tags. Waiting for its end makes sure the change is complete before the
    // test goes on with its outdated copy.
    ChildProcess other([&](Channel& parent) {
      const auto theirs = Open();
      parent.Receive();
      ASSERT_TRUE(theirs->ReadByRef(kMueller));
      change(*theirs);
    });
    database_ = Open();
    ASSERT_TRUE(database_->ReadByRef(kMueller));
    database_->tag_list() = {1, 2};
    other.Send();
    ASSERT_EQ(other.Wait(), 0);
  }

  static void Rename(TDatabaseFile& database) {
    PutText(database.record(), database.layout().field(1), "Zz");
    EXPECT_TRUE(database.ModifyCurrent());
  }

  static void Delete(TDatabaseFile& database) { EXPECT_TRUE(database.DeleteByRef(kMueller)); }

  // Saves whatever copy of the record is in memory, which is how a test tries to overwrite a
  // change made elsewhere.
  bool SaveNote() {
    PutText(database_->record(), database_->layout().field(3), "mine");
    return database_->ModifyCurrent();
  }

  std::string Name() const { return CurrentRow(*database_)[0]; }

  std::unique_ptr<TDatabaseFile> database_;
};

INSTANTIATE_TEST_SUITE_P(, StationsTest, ::testing::Bool());

TEST_P(StationsTest, ATagDoesNotDeleteTheRecordThatTookItsPlace) {
  database_ = Open();
  for (const RecordRef reference : {1, 2, 3}) database_->SetTagged(reference, true);
  // Saving record 3 here must not make its tag outdated; the deletion further down relies on that.
  ASSERT_TRUE(database_->ReadByRef(3) && SaveNote());
  const auto theirs = Open();
  ASSERT_TRUE(theirs->DeleteByRef(kMueller) && theirs->DeleteByRef(2));
  // The place freed last is used first, so the newcomer gets reference 2, which is still tagged
  // here for the old record.
  ASSERT_EQ(AddRow(*theirs, {"Newcomer"}), 2);

  boxes_.ExpectError(kModified);
  EXPECT_FALSE(database_->DeleteByRef(2));
  // Reference 1 is already gone, which counts as deleted, and 3 was changed by this station alone.
  EXPECT_TRUE(database_->DeleteByRef(kMueller) && database_->DeleteByRef(3));
  EXPECT_THAT(Column(*database_, 1), ElementsAre("Newcomer"));
  // Tagging again ties the tag to the newcomer, so the same deletion now succeeds.
  database_->SetTagged(2, true);
  EXPECT_TRUE(database_->DeleteByRef(2));
}

TEST_P(StationsTest, SavingOverAChangeShowsTheOtherVersion) {
  OpenAndLetAnotherStation(Rename);
  boxes_.ExpectError(kModified);
  // The save returns true although the note is not stored. The other station's version replaces it
  // on screen, and the position follows the new name Zz, which sorts after Zhang.
  EXPECT_TRUE(SaveNote());
  EXPECT_EQ(Name(), "Zz");
  EXPECT_EQ(CurrentRow(*database_)[2], SampleRows()[0][2]);
  EXPECT_TRUE(database_->Previous(true));
  EXPECT_EQ(Name(), "Zhang");
}

TEST_P(StationsTest, SavingADeletedRecordGoesToTheFirst) {
  OpenAndLetAnotherStation(Delete);
  boxes_.ExpectError("Record has been deleted by another user!");
  EXPECT_TRUE(SaveNote());
  EXPECT_EQ(Name(), "Adams");
  EXPECT_EQ(database_->RecordCount(), 2);
}

TEST_P(StationsTest, DeletingAChangedRecordIsNoSuccess) {
  OpenAndLetAnotherStation(Rename);
  boxes_.ExpectError(kModified);
  EXPECT_FALSE(database_->DeleteCurrent());
  EXPECT_EQ(Name(), "Zz");
  // The refused deletion must leave the tag of record 1 in place.
  EXPECT_THAT(database_->tag_list(), ElementsAre(1, 2));
}

TEST_P(StationsTest, ARecordDeletedElsewhereIsPassedOverQuietly) {
  OpenAndLetAnotherStation(Delete);
  // No box is expected: the record is gone as wanted, and the position moves on from Müller's old
  // place to Zhang.
  EXPECT_TRUE(database_->DeleteCurrent());
  EXPECT_EQ(Name(), "Zhang");

  // Reference 1 is tagged again although its record no longer exists; the walk has to skip it
  // without a message.
  database_->tag_list() = {1, 2};
  std::vector<std::string> tagged;
  for (RangeWalk walk(*database_, RecordRange::kTagged); walk.Next();) tagged.push_back(Name());
  EXPECT_THAT(tagged, ElementsAre("Adams"));
}

TEST_P(StationsTest, OpeningAndLockingTheLayoutAtOnceNeverBothSucceed) {
  // The other station acts once this one has looked, and just before it opens or makes that file.
  const auto let_in_before = [](ChildProcess& other, host::CallKind kind, const std::string& file) {
    return ScopedInterceptor([&other, kind, file, due = true](const host::Call& call, const auto& proceed) mutable {
      // The exchange comes last in the condition, so due is used up by the first matching call and
      // not by an earlier one of another kind. Waiting for the answer holds this station's call
      // back until the other has finished its move.
      if (call.kind == kind && call.path == file && std::exchange(due, false)) {
        other.Send();
        other.Receive();
      }
      return proceed(call);
    });
  };
  {
    ChildProcess opener([](Channel& parent) {
      parent.Receive();
      const auto theirs = Open();
      parent.Send();
      // This second wait keeps theirs open while the other side tries to take the lock.
      parent.Receive();
    });
    const auto mine = Open();
    const auto race = let_in_before(opener, host::CallKind::kCreate, File(".lay"));
    boxes_.ExpectError(HasSubstr("other users accessing the database"));
    EXPECT_FALSE(LayoutLock::Take(*mine));
    // A refused lock must take its own .lay file away again, or nobody could open the database
    // afterwards.
    EXPECT_FALSE(FilesIn(DataFolder).contains("people.lay"));
  }
  ChildProcess locker([](Channel& parent) {
    parent.Receive();
    const auto theirs = Open();
    const auto lock = LayoutLock::Take(*theirs);
    parent.Send();
    parent.Receive();
  });
  // The roles are swapped: the other station takes the layout lock just before this one opens the
  // .ldb file.
  const auto race = let_in_before(locker, host::CallKind::kOpen, File(".ldb"));
  boxes_.ExpectError(HasSubstr("currently modifying the layout"));
  EXPECT_FALSE(TDatabaseFile::Open(File(".dat")));
}

TEST_P(StationsTest, ReorganizeRefusesADatabaseThatIsOpenElsewhere) {
  ChildProcess other([](Channel& parent) {
    const auto theirs = Open();
    parent.Send();
    parent.Receive();
  });
  // Waits until the other station really has the database open; otherwise the reorganize might get
  // in first.
  other.Receive();
  const Files before = FilesIn(DataFolder);
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("make a backup"), Answer::kYes);
  boxes_.ExpectError(HasSubstr("open here or at another workstation"));
  EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
  EXPECT_TRUE(FilesIn(DataFolder) == before);
}

TEST_P(StationsTest, NobodyGetsInBetweenAFailedReorganizeAndItsRestore) {
  ChildProcess other([](Channel& parent) {
    parent.Receive();
    WillingUser user;
    EXPECT_FALSE(TDatabaseFile::Open(File(".dat")));
  });
  progress_.on_step = [](int) { return false; };
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("make a backup"), Answer::kYes);
  boxes_.ExpectError(StartsWith("Error # 10460, "));
  boxes_.ExpectError("Could not reorganize data file.");
  // The callback runs while the message is on screen, between the failure and the restore. Waiting
  // for the child there makes its attempt to open fall within that gap, where it must be refused.
  boxes_.ExpectMessage(BoxType::kInformation, HasSubstr("will now attempt to restore"), [&] {
    other.Send();
    EXPECT_EQ(other.Wait(), 0);
  });
  boxes_.ExpectMessage(BoxType::kInformation, "Database restored successfully.");
  EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
  EXPECT_EQ(OpenAndRead(File(".dat")), sample_);
}

}  // namespace
}  // namespace quorvel::test
