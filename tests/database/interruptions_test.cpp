// Fails, kills or cancels each operation that rewrites a database, at every point where that can happen.

#include <filesystem>
#include <set>

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/field_defaults.h"
#include "database/reorganize_database.h"
#include "database/stopped_work.h"
#include "database/upkeep/whole_database.h"
#include "platform/host/file_system.h"
#include "shared/files.h"

namespace quorvel::test {
namespace {

using enum FieldChange;

enum class Operation { kAdd, kDelete, kResize, kReorganize };

struct Scenario {
  const char* name;
  Operation operation;
  bool network = false;  ///< With save mode.
};

class InterruptionsTest : public PeopleTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  InterruptionsTest()
      : PeopleTest(GetParam().network ? NetworkType::kMicrosoft : NetworkType::kNone, GetParam().network) {}

  void SetUp() override {
    // A free slot makes the records move, so that an index left over from the other shape would show.
    ASSERT_TRUE(Open()->DeleteByRef(2));
    old_ = Read().value();
    sound_ = FilesIn(DataFolder);
    WillingUser user;
    ASSERT_EQ(Run([] { return 0; }), kDone);
    new_ = Read().value();
  }

  /// From the sound files. What `disturb` returns lives as long as the operation runs.
  FieldChange Run(const auto& disturb) {
    ResetDataFolder(sound_);
    const auto database = GetParam().operation == Operation::kReorganize ? nullptr : Open();
    [[maybe_unused]] const auto disturbance = disturb();
    switch (GetParam().operation) {
      case Operation::kAdd:
        return AddDatabaseField(*database, NewFieldRecord(FieldType::kNumber, "Age", 3));
      case Operation::kDelete:
        return DeleteDatabaseField(*database, 2);
      case Operation::kResize: {
        // By the size of the last field: without that one, the new layout would fit the old records.
        TFieldRecord name = database->layout().field(1);
        name.data_size += 4;
        return ChangeDatabaseField(*database, name);
      }
      default:
        return ReorganizeDatabase(File(".dat")) ? kDone : kDatabaseClosed;
    }
  }

  static std::optional<Contents> Read() {
    WillingUser user;
    return OpenAndRead(File(".dat"));
  }

  static std::string Backup() { return DataFolder + "TEMP0001"; }

  /// On a network every open counts its station in the dialog files.
  static Files WithoutStations(Files files) {
    if (GetParam().network)
      std::erase_if(files,
                    [](const auto& file) { return file.first.ends_with(".dia") || file.first.ends_with(".ldi"); });
    return files;
  }

  /// How the help page tells the user to know a backup.
  static bool HasBackup() { return IsFile(Backup() + "/people.dat") && IsFile(Backup() + "/people.ldb"); }

  /// What opens is whole in one shape or the other, and what does not open has a backup. Any backup is whole.
  void ExpectNothingLost() {
    const std::optional<Contents> contents = Read();
    EXPECT_TRUE(contents ? contents == old_ || contents == new_ : HasBackup()) << ::testing::PrintToString(contents);
    if (!HasBackup()) return;
    ResetDataFolder(FilesIn(Backup()));
    EXPECT_EQ(Read(), old_);
  }

  void ExpectTheTruth(FieldChange result, const WillingUser& user) {
    SCOPED_TRACE(user.transcript);
    const bool restored = user.WasTold("has been restored") || user.WasTold("restored successfully");
    if (result == kDone || restored) {
      // No rebuild is needed: here a box would fail the test.
      const Installed<MessageBoxes> strict(boxes_);
      EXPECT_EQ(OpenAndRead(File(".dat")), restored ? old_ : new_);
    } else if (!user.WasTold(" in the directory " + Backup())) {
      EXPECT_EQ(Read(), old_);
    } else {
      EXPECT_TRUE(HasBackup());
    }
    if (result != kDone) {
      EXPECT_GT(user.errors, 0);
    }
    ExpectNothingLost();
  }

  /// With the fault in place while the operation runs. `fired` tells whether it was hit.
  FieldChange RunWith(const FaultPlan& plan, bool& fired) {
    return Run([&] {
      return std::shared_ptr<Fault>(new Fault(plan), [&](Fault* fault) {
        fired = fault->fired();
        delete fault;
      });
    });
  }

  void FailEachCall(FaultPlan plan) {
    plan.skip_commits = true;
    for (bool fired = true; fired && !HasFailure(); ++plan.nth) {
      SCOPED_TRACE(plan.nth);
      WillingUser user;
      ExpectTheTruth(RunWith(plan, fired), user);
    }
  }

  Files sound_;
  Contents old_;
  Contents new_;
};

INSTANTIATE_TEST_SUITE_P(, InterruptionsTest,
                         ::testing::Values(Scenario{"Add", Operation::kAdd}, Scenario{"Delete", Operation::kDelete},
                                           Scenario{"Resize", Operation::kResize},
                                           Scenario{"Reorganize", Operation::kReorganize},
                                           Scenario{"AddOnANetwork", Operation::kAdd, true}),
                         [](const auto& test) { return test.param.name; });

TEST_P(InterruptionsTest, OneCallFails) {
  // On a network most calls are about locks, and one that fails is waited for.
  FailEachCall({.filter = GetParam().network ? ChangingCalls() : CallFilter(), .tear = true});
}

TEST_P(InterruptionsTest, TheDiskFillsUp) { FailEachCall(FullDisk()); }

TEST_P(InterruptionsTest, TheUserCancels) {
  for (int last_step = 1;; ++last_step) {
    progress_.on_step = [&](int step) { return step != last_step; };
    WillingUser user;
    const FieldChange result = Run([] { return 0; });
    progress_.on_step = {};
    EXPECT_TRUE(IsMissing(Backup()));
    ExpectTheTruth(result, user);
    if (result == kDone) break;
    ASSERT_TRUE(user.WasTold("restored"));
  }
}

/// Notes what it was told while a backup folder was there.
class UserWhoLooksForTheBackup : public WillingUser {
 public:
  void Show(BoxType type, std::string_view text) override {
    if (!IsMissing(DataFolder + "TEMP0001")) told_beside_a_backup.emplace_back(text);
    WillingUser::Show(type, text);
  }

  std::vector<std::string> told_beside_a_backup;
};

TEST_P(InterruptionsTest, ABackupThatFailsTakesItselfBackBeforeTheUserIsTold) {
  const auto into_copies = [](const host::Call& call) {
    return call.kind == host::CallKind::kWrite && call.path.starts_with(Backup()) && !call.path.ends_with(".job");
  };
  for (FaultPlan plan{.filter = into_copies, .kind = FaultPlan::Kind::kFailFromThenOn, .error = host::Error::kDiskFull};
       ; ++plan.nth) {
    SCOPED_TRACE(plan.nth);
    bool fired = false;
    {
      UserWhoLooksForTheBackup user;
      const FieldChange result = RunWith(plan, fired);
      if (!fired) break;
      EXPECT_NE(result, kDone);
      EXPECT_THAT(user.told_beside_a_backup, ::testing::IsEmpty());
    }
    EXPECT_TRUE(WithoutStations(FilesIn(DataFolder)) == WithoutStations(sound_));
    // No work was left to finish or undo, so the database may go.
    boxes_.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to delete the database " + File(".dat") + "?",
                          Answer::kNo);
    DeleteDatabase(File(".dat"));
    ASSERT_FALSE(HasFailure());
  }

  // So does a backup that meets a file which cannot be read.
  UserWhoLooksForTheBackup user;
  EXPECT_NE(Run([] {
              std::filesystem::remove(File(".ini"));
              return std::filesystem::create_directory(File(".ini"));
            }),
            kDone);
  EXPECT_TRUE(user.WasTold("Unable to open source file!")) << user.transcript;
  EXPECT_THAT(user.told_beside_a_backup, ::testing::IsEmpty());
  EXPECT_TRUE(IsMissing(Backup()));
}

// Once the work is over, a file of its backup that cannot be deleted is a leftover and nothing more.
TEST_P(InterruptionsTest, ABackupThatCannotAllBeDeletedIsNeverTakenForWorkLeftUndone) {
  const auto out_of_backup = [](const host::Call& call) {
    return call.kind == host::CallKind::kDelete && call.path.starts_with(Backup() + "/");
  };
  for (const bool put_back : {false, true}) {
    for (FaultPlan plan{.filter = out_of_backup};; ++plan.nth) {
      SCOPED_TRACE(::testing::Message() << (put_back ? "put back, " : "done, ") << plan.nth);
      progress_.on_step = [&](int) { return !put_back; };
      bool fired = false;
      {
        WillingUser user;
        EXPECT_EQ(RunWith(plan, fired) == kDone, !put_back);
      }
      progress_.on_step = {};
      if (!fired) break;
      EXPECT_FALSE(HasStoppedWork(File(".dat")));
      const Installed<MessageBoxes> strict(boxes_);
      EXPECT_EQ(OpenAndRead(File(".dat")), put_back ? old_ : new_);
      EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
      ASSERT_FALSE(HasFailure());
    }
  }
}

// A killed process leaves nothing but its files, so one run that notes them at each change stands for every kill.
// The next open mends what it left, with the user's Yes.
TEST_P(InterruptionsTest, TheProcessIsKilled) {
  std::set<std::pair<Files, std::optional<Files>>> states;
  const auto note = [&] {
    states.emplace(FilesIn(DataFolder), IsDirectory(Backup()) ? std::optional(FilesIn(Backup())) : std::nullopt);
  };
  const auto watch = [&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    if (call.kind == host::CallKind::kWrite) {
      host::Call torn = call;
      torn.data = call.data.first(call.data.size() / 2);
      proceed(torn);
      note();
    }
    const host::Error error = IsCommit(call) ? host::Error::kNone : proceed(call);
    if (ChangingCalls()(call)) note();
    return error;
  };
  // The second time round the user cancels late, so that the restore is covered too.
  for (const bool cancels : {false, true}) {
    WillingUser user;
    progress_.on_step = [&](int step) { return !cancels || step < 10; };
    ASSERT_EQ(Run([&] { return ScopedInterceptor(watch); }), cancels ? kDatabaseClosed : kDone);
  }
  progress_.on_step = {};

  for (auto [files, backup] : states) {
    files.erase("TEMP0001");
    // The program changes fields in layout mode, whose marker is left too.
    if (GetParam().operation != Operation::kReorganize) files.emplace("people.lay", "");
    ResetDataFolder(files);
    if (backup) {
      ASSERT_TRUE(host::MakeFolder(Backup()));
      for (const auto& [name, bytes] : *backup) WriteBytes(Backup() + "/" + name, bytes);
    }
    EXPECT_THAT(Read(), ::testing::Optional(::testing::AnyOf(old_, new_)));
    EXPECT_THAT(
        station_.folder().Names(),
        ::testing::Each(::testing::Not(::testing::AnyOf("people.sav", "people.lsv", "people.lay", "TEMP0001"))));
    ASSERT_FALSE(HasFailure()) << ::testing::PrintToString(files);
  }
}

}  // namespace
}  // namespace quorvel::test
