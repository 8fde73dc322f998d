
/*
 * Checks what opening a database does when its files are sound, damaged, locked or left over from
 * a killed process. Most tests start from the intact sample files, damage one thing and announce
 * the boxes that must follow; then they read the whole database and compare. A refusal must leave
 * the folder as it was, and a rebuild must bring back the same records. Other tests count or fail
 * the file calls beneath the database, or kill a child process that holds it open.
 */
#include "database/database_test.h"
#include "database/record_range.h"
#include "shared/files.h"
#include "shared/lock_file.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr const char* kBeingRebuilt =
    "The database is currently being rebuilt by another user.  Please try again later.";
constexpr const char* kCorruptLayout =
    "An error has occurred opening the layout database.  Either the layout database is corrupt, or it was created with "
    "an older version of Quorvel and must be upgraded.  Contact VELD for information on resolving this problem.";

class OpenTest : public PeopleTest {
 protected:
  /// Where a byte of a field's record is in the layout's data file.
  static std::size_t InField(int number, int offset) { return number * TFieldRecord::kStoredSize + offset; }

  std::optional<Contents> Read() { return OpenAndRead(File(".dat")); }

  // Filled in while the fixture is constructed, so the base class must have made the sample
  // database by then.
  const Files sound_ = FilesIn(DataFolder);
};

TEST_F(OpenTest, EachRefusalHasItsMessageAndTouchesNothing) {
  // A marker counts while a station holds it.
  std::optional<LockFile> held;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { ResetDataFolder({}); }, "The file " + File(".dat") + " does not exist!"},
      {[&] { held = LockFile::Create(File(".SAV")); }, kBeingRebuilt},
      {[&] { held = LockFile::Create(File(".lsv")); }, kBeingRebuilt},
      {[&] { held = LockFile::Create(File(".lay")); },
       "Another user is currently modifying the layout for this database.  Please try again later."},
      {[] { Patch(File(".ldb"), 12, "\x65"); }, kCorruptLayout},
      {[] { Patch(File(".ldb"), InField(2, 73), "\xFF\xFF"); }, kCorruptLayout},
      {[] { Patch(File(".ldb"), InField(6, 75), "\x05"); }, kCorruptLayout},
      {[] { Patch(File(".ldb"), InField(3, 72), "\x09"); }, kCorruptLayout},
      {[] { WriteBytes(File(".dat"), "short"); }, kFatalError},
      // Also when the index is missing, which would otherwise lead to a rebuild with the wrong length.
      {[] {
         // A layout of five fields gives a shorter record than the six-field data file was written
         // with.
         TLayoutDatabase::WriteNew(File(".dat"), std::span<const TFieldRecord>(SampleFields()).first(5));
         EraseFile(File(".ix"));
       },
       kFatalError},
  };
  for (const auto& [damage, message] : cases) {
    // Lets go of the previous case's marker before its file is replaced.
    held.reset();
    ResetDataFolder(sound_);
    damage();
    // Taken after the damage, so the comparison shows what the refused open did and not what the
    // case did.
    const Files before = FilesIn(DataFolder);
    boxes_.ExpectError(message);
    EXPECT_FALSE(Read()) << message;
    EXPECT_TRUE(FilesIn(DataFolder) == before) << message;
    boxes_.VerifyAllShown();
  }
}

// Written as plain files, these markers have no holder, unlike those in the refusals above. They
// must neither block the opening nor survive it.
TEST_F(OpenTest, AMarkerThatNobodyHoldsAnyMoreIsCleared) {
  for (const char* marker : {".lay", ".SAV", ".lsv"}) {
    ResetDataFolder(sound_);
    WriteBytes(File(marker), "");
    EXPECT_EQ(Read(), sample_) << marker;
    EXPECT_TRUE(IsMissing(File(marker))) << marker;
  }
}

TEST_F(OpenTest, AMissingLayoutFitsNoDataFile) {
  EraseFile(File(".ldb"));
  boxes_.ExpectError(kFatalError);
  EXPECT_FALSE(Read());
  // The records stay untouched, and no rebuild is offered for the layout.
  EXPECT_EQ(ReadBytes(File(".dat")), sound_.at("people.dat"));
}

TEST_F(OpenTest, WithoutANetworkADatabaseOpensOnce) {
  // Has to stay open to the end of the test, for the second opening to meet it.
  const auto first = Open();
  boxes_.ExpectError(
      "Error # 10140, Access not possible.  This error indicates that you already have this database open, or it is "
      "open on another network workstation without having the Network Type set up properly.");
  boxes_.ExpectError("The file " + File(".ldb") + " could not be opened.");
  EXPECT_FALSE(Read());
}

TEST_F(OpenTest, ADamagedIndexIsRebuiltWhenTheUserAgrees) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { EraseFile(File(".ix")); }, kRebuildQuestion},
      {[] { Patch(File(".dat"), 20, "\x01"); }, kRebuildQuestion},
      {[] { Patch(File(".dat"), 16, "\0"s); }, kRebuildQuestion},
      {[] { EraseFile(File(".lix")); }, "The field layout index is missing or has become corrupt.  Rebuild it?"},
      // The page size of index 1, as for keys of 40 characters.
      {[] { Patch(File(".ix"), 12, "\xE4\x0B"); },
       "The maximum length of an index key has changed.  The index must be rebuilt.  Rebuild it?"},
  };
  for (const auto& [damage, question] : cases) {
    ResetDataFolder(sound_);
    damage();
    // Answering no leaves the damage in place, so the same question must come again.
    boxes_.ExpectQuestion(BoxType::kError, question, Answer::kNo);
    EXPECT_FALSE(Read());
    boxes_.ExpectQuestion(BoxType::kError, question, Answer::kYes);
    EXPECT_EQ(Read(), sample_);
    // No question is expected this time, which shows that the rebuild was kept.
    EXPECT_EQ(Read(), sample_);
    boxes_.VerifyAllShown();
  }
  const ScriptedProgress::Status& status = progress_.statuses.back();
  EXPECT_EQ(status.request.caption, "Rebuilding Database");
  EXPECT_THAT(status.values, ElementsAre("6", "3", "3"));
  EXPECT_EQ(status.percent, 100);
}

TEST_F(OpenTest, ACancelledRebuildLeavesTheRecordsForTheNextTry) {
  // Cancels once near the start and once further on. Either way no partial index may remain, or
  // the next opening could take it for a complete one.
  for (const int cancelled_step : {2, 9}) {
    EraseFile(File(".ix"));
    progress_.on_step = [&](int step) { return step != cancelled_step; };
    boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes);
    boxes_.ExpectError(StartsWith("Error # 10460, "));
    boxes_.ExpectError("The database index could not be rebuilt!");
    EXPECT_FALSE(Read());
    EXPECT_TRUE(IsMissing(File(".ix")));
  }
  // The function refers to the loop's variable, which is gone by now; clearing it also lets the
  // last rebuild run to its end.
  progress_.on_step = {};
  boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes);
  EXPECT_EQ(Read(), sample_);
}

TEST_F(OpenTest, ARecordSavedBeforeAKillIsThereAfterTheRebuild) {
  ChildProcess station([](Channel& parent) {
    const auto database = Open();
    AddRow(*database, {"Young"});
    parent.Send();
    // Waits for a message that never comes, so the database is still open when the process is
    // killed.
    parent.Receive();
  });
  // Returns once the record has been added; killing earlier might lose it.
  station.Receive();
  station.Kill();
  boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes);
  EXPECT_THAT(Column(*Open(), 1), ElementsAre("Adams", "Müller", "Young", "Zhang"));
}

TEST_F(OpenTest, ANameWithTwoDotsIsADatabaseOfItsOwn) {
  MakeDatabase("people.old.dat", {{"Old"}});
  EXPECT_EQ(Read(), sample_);
  // One record was made but two rows are expected: the contents hold a row besides the records.
  EXPECT_EQ(OpenAndRead(File(".old.dat")).value().size(), 2);
}

TEST_F(OpenTest, ANewDatabaseReplacesTheOldOneAndKeepsItsDescription) {
  ASSERT_TRUE(TDatabaseFile::Create(File(".dat"), "Große Kartei"));
  const auto database = Open();
  // None of the old records may show through in the new file.
  EXPECT_EQ(database->RecordCount(), 0);
  EXPECT_EQ(database->settings().database_description, "Große Kartei");
}

TEST_F(OpenTest, AWalkThatMeetsAReadErrorFails) {
  const auto database = Open();
  // Set after the opening, so reads are counted from the walk's start; the third and all later
  // ones fail.
  const Fault fault({.nth = 3, .filter = CallsOf({host::CallKind::kRead}), .kind = FaultPlan::Kind::kFailFromThenOn});
  boxes_.ExpectError(StartsWith("Error # "));
  RangeWalk walk(*database, RecordRange::kAll);
  while (walk.Next()) ASSERT_LT(walk.done(), 3);
  // Next returns false at the end of the records as well as on an error, so failed() is what tells
  // them apart.
  EXPECT_TRUE(walk.failed());
}

// Compares the file calls for 3 records with those for 5003. Four more are allowed: one for each
// of two further levels, at both ends of the tree.
TEST_F(OpenTest, TheWorkOfOpeningAndOfGoingToTheEndDoesNotGrowWithTheRecords) {
  const auto file_calls = [] {
    int calls = 0;
    const ScopedInterceptor count([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
      ++calls;
      return proceed(call);
    });
    const auto database = Open();
    EXPECT_TRUE(database->Last());
    // The count is taken before the database closes, so the calls made by closing are not in it.
    return calls;
  };
  const int with_three = file_calls();
  {
    const auto database = Open();
    for (int i = 0; i < 5000; ++i) AddRow(*database, {std::to_string(i)});
  }
  // The tree is two levels deeper, at both of its ends.
  EXPECT_LE(file_calls(), with_three + 4);
}

TEST_F(OpenTest, ValuesAreReadAndWrittenWithoutTheEngine) {
  const auto database = Open();
  // Every engine call would clear this.
  FailWith(ErrorNumber::kKeyNotFound);
  // The row goes into the current record in memory and is read back from there, without being
  // saved.
  PutRow(*database, SampleRows()[2]);
  EXPECT_EQ(CurrentRow(*database), SampleRows()[2]);
  EXPECT_EQ(EngineError(), ErrorNumber::kKeyNotFound);
}

TEST_F(OpenTest, MutatedFilesOpenOrAreRefusedWithAMessage) {
  // The fixed seed gives the same mutations in each run, so a failing round can be repeated.
  std::mt19937 random(4);
  for (int round = 0; round < 600; ++round) {
    Files files = sound_;
    // Two rounds in three change the layout and the third the settings.
    Mutate(files.at(std::array{"people.ldb", "people.ldb", "people.ini"}[round % 3]), random);
    // In even rounds the layout's index is missing too, so it has to be rebuilt from a file that
    // may be damaged.
    if (round % 2 == 0) files.erase("people.lix");
    ResetDataFolder(files);
    WillingUser user;
    const std::optional<Contents> contents = Read();
    // A mutation may alter what is read, so just the number of rows is compared; a refusal must
    // have shown at least one error.
    EXPECT_TRUE(contents ? contents->size() == sample_.size() : user.errors > 0) << round << user.transcript;
    EXPECT_EQ(ReadBytes(File(".dat")), sound_.at("people.dat")) << round;
  }
}

}  // namespace
}  // namespace quorvel::test
