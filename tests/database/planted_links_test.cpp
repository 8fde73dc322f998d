// A symbolic link under the name of a scratch file, whether it was there before or appears at the moment the file is
// made, is never followed: nothing outside changes, and no file of the database becomes a link.

#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/field_defaults.h"
#include "database/layout_lock.h"
#include "database/reorganize_database.h"
#include "support/child_process.h"
#include "support/faults.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// kRestore and kSettingsWrite run the same open in Run; what tells them apart is the state SetUp
// leaves, since for kRestore a field change has been stopped halfway.
enum class Operation { kRestore, kReorganize, kFieldChange, kSettingsWrite };

struct Scenario {
  const char* name;
  Operation operation;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

/// Where a copy, a rebuild and its log are made beside the database.
constexpr std::array kScratchNames = {".dat.tmp", ".ix.tmp",  ".dia.tmp", ".ini.tmp", ".ldb.tmp",
                                      ".lix.tmp", ".ldi.tmp", ".sav.tmp", ".msg",     ".lmg"};

class PlantedLinksTest : public PeopleTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  // The snapshot in stopped_ comes last, so for kRestore it includes the leftovers of the stopped
  // field change, and a reset to it brings back the same work to restore.
  void SetUp() override {
    WriteBytes(outside_ / "theirs", "theirs");
    if (GetParam().operation == Operation::kRestore) LeaveAStoppedFieldChange();
    stopped_ = TreeIn(DataFolder);
  }

  /// What the next open puts back.
  void LeaveAStoppedFieldChange() {
    // SIGKILL ends the child inside raise at its first progress step, so no destructor runs and
    // nothing is tidied up. The comparison with 0 merely gives the callback its bool.
    ChildProcess victim([&](Channel&) {
      const auto database = Open();
      const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
      progress_.on_step = [](int) { return std::raise(SIGKILL) == 0; };
      WillingUser user;
      static_cast<void>(AddDatabaseField(*database, NewFieldRecord(FieldType::kNumber, "Age", 3)));
    });
    ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
  }

  void Plant(const std::string& path) const {
    ASSERT_EQ(::symlink((outside_ / "theirs").c_str(), path.c_str()), 0) << path;
  }

  // Results are thrown away because a refusal, a failure and a success are all acceptable here;
  // the callers judge by what is on disk afterwards.
  static void Run() {
    WillingUser user;
    switch (GetParam().operation) {
      case Operation::kRestore:
      case Operation::kSettingsWrite:
        static_cast<void>(OpenAndRead(File(".dat")));
        break;
      case Operation::kReorganize:
        static_cast<void>(ReorganizeDatabase(File(".dat")));
        break;
      case Operation::kFieldChange: {
        const auto database = Open();
        const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
        static_cast<void>(AddDatabaseField(*database, NewFieldRecord(FieldType::kNumber, "Age", 3)));
        break;
      }
    }
  }

  // The content check catches a write through a link, the list of names a file made beside the
  // target. is_symlink looks at the entry itself and is false for a missing file, so an extension
  // the database lacks passes.
  void ExpectNothingFollowed() const {
    EXPECT_EQ(ReadBytes(outside_ / "theirs"), "theirs");
    EXPECT_EQ(outside_.Names(), std::vector<std::string>{"theirs"});
    for (const char* const extension : {".dat", ".ix", ".dia", ".ini", ".ldb", ".lix", ".ldi", ".sav"}) {
      EXPECT_FALSE(fs::is_symlink(File(extension))) << extension;
    }
  }

  TempFolder outside_;
  Files stopped_;
};

INSTANTIATE_TEST_SUITE_P(, PlantedLinksTest,
                         ::testing::Values(Scenario{"Restore", Operation::kRestore},
                                           Scenario{"Reorganize", Operation::kReorganize},
                                           Scenario{"FieldChange", Operation::kFieldChange},
                                           Scenario{"SettingsWrite", Operation::kSettingsWrite}),
                         [](const auto& test) { return test.param.name; });

TEST_P(PlantedLinksTest, LinksLeftUnderTheScratchNamesAreReplacedNotFollowed) {
  for (const std::string_view name : kScratchNames) Plant(File(name));
  Run();
  ExpectNothingFollowed();
  WillingUser user;
  EXPECT_TRUE(OpenAndRead(File(".dat")));
}

TEST_P(PlantedLinksTest, ALinkThatTakesTheNameOfAFileBeingMadeStopsTheWorkAndNothingIsLost) {
  // Round nth plants a link at the nth file creation of a run. If a whole run creates five files,
  // rounds 1 to 5 plant one each, and round 6 counts five, plants nothing and ends the loop after
  // its checks.
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE(nth);
    ResetDataTree(stopped_);
    int creates = 0;
    {
      const ScopedInterceptor plant([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
        // The link appears directly before the create goes ahead, so an earlier look at the name
        // cannot notice it; the create itself has to cope.
        if (call.kind == host::CallKind::kCreate && ++creates == nth) Plant(std::string(call.path));
        return proceed(call);
      });
      Run();
    }
    ExpectNothingFollowed();
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder)) {
      if (entry.is_symlink()) fs::remove(entry.path());
    }
    // The work was refused, cut short and mended, or done.
    WillingUser user;
    EXPECT_TRUE(OpenAndRead(File(".dat"))) << user.transcript;
    // A failed ASSERT inside Plant leaves just Plant, so the loop needs a stop of its own.
    ASSERT_FALSE(HasFailure());
    if (creates < nth) break;
  }
}

}  // namespace
}  // namespace quorvel::test
