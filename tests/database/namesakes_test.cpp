// Two databases of one name in two folders: what is left of a change cut short on one is never taken for the other's.

#include <csignal>
#include <filesystem>

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/layout_lock.h"
#include "database/reorganize_database.h"
#include "database/upkeep/whole_database.h"
#include "shared/files.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using ::testing::HasSubstr;

class NamesakesTest : public ::testing::Test {
 protected:
  NamesakesTest() {
    std::filesystem::create_directory(DataFolder + "Mine");
    for (const auto& [name, count] : {std::pair(Near(), 30), std::pair(Far(), 50)}) {
      const auto database = MakeDatabase(name);
      for (int number = 0; number < count; ++number) AddRow(*database, {"N" + std::to_string(number)});
    }
    near_ = Read(Near());
    far_ = Read(Far());
  }

  static std::string Near() { return "people.dat"; }
  static std::string Far() { return "Mine/people.dat"; }

  static std::optional<Contents> Read(const std::string& name) {
    WillingUser user;
    return OpenAndRead(DataFolder + name);
  }

  /// Stops the deletion of a field once its records are being rewritten, with its backup made.
  void KillAFieldDeletion(const std::string& name) {
    ChildProcess victim([&](Channel&) {
      const auto database = TDatabaseFile::Open(DataFolder + name);
      const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
      progress_.on_step = [](int) { return std::raise(SIGKILL) == 0; };
      WillingUser user;
      static_cast<void>(DeleteDatabaseField(*database, 2));
    });
    ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
  }

  void ExpectPutBack(const std::string& name, const std::optional<Contents>& contents) {
    boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("Do you want to put the database back"), Answer::kYes);
    EXPECT_EQ(OpenAndRead(DataFolder + name), contents);
  }

  ScriptedBoxes boxes_;
  ScriptedProgress progress_;
  Station station_;
  std::optional<Contents> near_;
  std::optional<Contents> far_;
};

TEST_F(NamesakesTest, OpeningTheSoundOneLeavesTheOthersBackupAlone) {
  KillAFieldDeletion(Far());
  EXPECT_EQ(OpenAndRead(DataFolder + Near()), near_);
  ExpectPutBack(Far(), far_);
}

TEST_F(NamesakesTest, EachIsPutBackFromItsOwnBackup) {
  KillAFieldDeletion(Far());
  KillAFieldDeletion(Near());
  ExpectPutBack(Near(), near_);
  ExpectPutBack(Far(), far_);
}

}  // namespace
}  // namespace quorvel::test
