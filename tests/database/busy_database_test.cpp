// While a station changes the fields of a database or reorganizes it, no other station deletes, replaces, renames or
// reorganizes that database, whichever step the work is at. Between the steps no file of the database is open.

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/field_defaults.h"
#include "database/layout_lock.h"
#include "database/reorganize_database.h"
#include "database/stopped_work.h"
#include "database/upkeep/whole_database.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using ::testing::HasSubstr;

enum class Phase { kBackup, kRewrite, kIndexes, kSuccessBox };

struct Case {
  const char* name;
  bool reorganizes;  ///< Else a field is added.
  Phase phase;
  NetworkType network_type;
};

void PrintTo(const Case& work, std::ostream* out) { *out << work.name; }

/// Says Yes, and lets the test act while the box of a finished rewrite is up, if it is asked to.
class WorkingUser : public WillingUser {
 public:
  explicit WorkingUser(std::function<void()> at_success_box) : at_success_box_(std::move(at_success_box)) {}

  void Show(BoxType type, std::string_view text) override {
    WillingUser::Show(type, text);
    if (at_success_box_ && text == kReorganized) at_success_box_();
  }

 private:
  std::function<void()> at_success_box_;
};

class BusyDatabaseTest : public PeopleTest, public ::testing::WithParamInterface<Case> {
 protected:
  BusyDatabaseTest() : PeopleTest(GetParam().network_type) {}

  void SetUp() override {
    const Files sound = FilesIn(DataFolder);
    Work({});
    done_ = OpenAndRead(File(".dat"));
    ASSERT_TRUE(done_);
    ResetDataFolder(sound);
  }

  /// The work, which calls `pause` once while it is in the phase.
  void Work(const std::function<void()>& pause) {
    bool paused = !pause;
    const auto pause_once = [&] {
      if (!std::exchange(paused, true)) pause();
    };
    const Phase phase = GetParam().phase;
    WorkingUser user(phase == Phase::kSuccessBox ? pause_once : std::function<void()>());
    if (phase == Phase::kBackup) progress_.on_wait = [&](std::string_view) { pause_once(); };
    // The records are copied at the first steps, and the indexes built after them.
    const int pause_step = phase == Phase::kRewrite ? 1 : phase == Phase::kIndexes ? 4 : 0;
    progress_.on_step = [&](int step) {
      if (step == pause_step) pause_once();
      return true;
    };
    if (GetParam().reorganizes) {
      EXPECT_TRUE(ReorganizeDatabase(File(".dat")));
    } else {
      const auto database = Open();
      const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
      EXPECT_EQ(AddDatabaseField(*database, NewFieldRecord(FieldType::kNumber, "Age", 3)), FieldChange::kDone);
    }
    EXPECT_TRUE(paused);
  }

  /// What every whole-database command of another station meets: what an open meets too. While the records are
  /// rewritten their save file tells of that first.
  void ExpectRefusal() {
    const bool rebuilding = GetParam().reorganizes || GetParam().phase == Phase::kRewrite;
    boxes_.ExpectError(std::string(rebuilding ? kBeingRebuilt : kLayoutBeingModified));
  }

  std::optional<Contents> done_;
};

INSTANTIATE_TEST_SUITE_P(, BusyDatabaseTest,
                         ::testing::Values(Case{"ReorganizeBackingUp", true, Phase::kBackup, NetworkType::kMicrosoft},
                                           Case{"ReorganizeRewriting", true, Phase::kRewrite, NetworkType::kMicrosoft},
                                           Case{"ReorganizeIndexing", true, Phase::kIndexes, NetworkType::kMicrosoft},
                                           Case{"ReorganizeDone", true, Phase::kSuccessBox, NetworkType::kMicrosoft},
                                           Case{"FieldBackingUp", false, Phase::kBackup, NetworkType::kMicrosoft},
                                           Case{"FieldRewriting", false, Phase::kRewrite, NetworkType::kMicrosoft},
                                           Case{"FieldIndexing", false, Phase::kIndexes, NetworkType::kMicrosoft},
                                           Case{"FieldDone", false, Phase::kSuccessBox, NetworkType::kMicrosoft},
                                           Case{"ReorganizeRewritingAlone", true, Phase::kRewrite, NetworkType::kNone},
                                           Case{"FieldDoneAlone", false, Phase::kSuccessBox, NetworkType::kNone}),
                         [](const auto& test) { return test.param.name; });

TEST_P(BusyDatabaseTest, NoOtherStationDeletesReplacesRenamesOrReorganizesIt) {
  ChildProcess working([&](Channel& test) {
    Work([&] {
      test.Send();
      test.Receive();
    });
  });
  ASSERT_EQ(working.Receive(), 0);
  const Files meanwhile = TreeIn(DataFolder);

  ExpectRefusal();
  DeleteDatabase(File(".dat"));
  ExpectRefusal();
  EXPECT_FALSE(MakeRoomForDatabase(File(".dat")));
  ExpectRefusal();
  EXPECT_FALSE(RenameDatabase(File(".dat"), DataFolder + "folks.dat", [](std::string_view) { return false; }));
  ExpectRefusal();
  EXPECT_TRUE(RefusedAsInUse(File(".dat")));
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("make a backup copy"), Answer::kYes);
  ExpectRefusal();
  EXPECT_FALSE(ReorganizeDatabase(File(".dat")));
  EXPECT_TRUE(TreeIn(DataFolder) == meanwhile);

  working.Send();
  ASSERT_EQ(working.Wait(), 0);
  EXPECT_EQ(OpenAndRead(File(".dat")), done_);
  EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
}

}  // namespace
}  // namespace quorvel::test
