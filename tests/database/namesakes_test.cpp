// Two databases of one name in two folders: what is left of a change cut short on one is never taken for the other's.

#include <filesystem>
#include <set>

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/layout_lock.h"
#include "database/reorganize_database.h"
#include "database/upkeep/database_names.h"
#include "database/upkeep/whole_database.h"
#include "shared/files.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

// The test casts round % 4 to this type, so a further value needs that number changed too.
enum class Bystander { kOpened, kReorganized, kDeleted, kRenamed };

// Which of the two databases has its field deletion killed; at least one flag is set in each case.
struct Victims {
  const char* name;
  bool near;
  bool far;
};

// Found by GoogleTest, which then reports the name in place of the raw bytes.
void PrintTo(const Victims& victims, std::ostream* out) { *out << victims.name; }

class NamesakesTest : public ::testing::TestWithParam<Victims> {
 protected:
  static constexpr int kStops = 16;

  void SetUp() override {
    fs::create_directory(DataFolder + "Mine");
    // Different record counts, 30 and 50, keep the two databases apart although their names are
    // the same.
    for (const auto& [name, count] : {std::pair(Near(), 30), std::pair(Far(), 50)}) {
      const auto database = MakeDatabase(name);
      for (int number = 0; number < count; ++number) AddRow(*database, {"N" + std::to_string(number)});
    }
    // Taken once both databases are closed; every round starts again from this tree.
    sound_ = TreeIn(DataFolder);
    for (const std::string& name : {Near(), Far()}) before_[name] = Read(name);
    int calls = 0;
    {
      // Counts the calls that pass the filter and lets all of them through. It ends with the
      // block, so the far deletion is not counted.
      const ScopedInterceptor count([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
        calls += ChangingCalls()(call) ? 1 : 0;
        return proceed(call);
      });
      DeleteAField(Near());
    }
    DeleteAField(Far());
    for (const std::string& name : {Near(), Far()}) after_[name] = Read(name);
    ResetDataTree(sound_);
    // Spreads the stops evenly from the first changing call to the last. With 46 calls they are 1,
    // 4, 7 and so on up to 46. The count comes from the near database but is used for the far one
    // too, whose deletion must therefore make at least as many calls.
    for (int stop = 0; stop < kStops; ++stop) stops_.push_back(1 + stop * (calls - 1) / (kStops - 1));
  }

  static std::string Near() { return "people.dat"; }
  static std::string Far() { return "Mine/people.dat"; }

  // Opening also mends what was cut short, so a read can change the folder. The user object must
  // live through it to answer the questions.
  static std::optional<Contents> Read(const std::string& name) {
    WillingUser user;
    return OpenAndRead(DataFolder + name);
  }

  /// As the windows do it.
  static void DeleteAField(const std::string& name) {
    WillingUser user;
    const auto database = TDatabaseFile::Open(DataFolder + name);
    ASSERT_TRUE(database);
    const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
    ASSERT_EQ(DeleteDatabaseField(*database, 2), FieldChange::kDone);
  }

  static void KillAFieldDeletion(const std::string& name, int stop) {
    ChildProcess victim([&](Channel&) {
      // Uses the same filter as the count in SetUp; otherwise the stop numbers would mean
      // different calls.
      const Fault fault({.nth = stop, .filter = ChangingCalls(), .kind = FaultPlan::Kind::kStop});
      DeleteAField(name);
    });
    ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
  }

  static void Disturb(const std::string& name, Bystander bystander) {
    WillingUser user;
    switch (bystander) {
      case Bystander::kOpened:
        EXPECT_TRUE(OpenAndRead(DataFolder + name));
        break;
      case Bystander::kReorganized:
        EXPECT_TRUE(ReorganizeDatabase(DataFolder + name));
        break;
      case Bystander::kDeleted:
        DeleteDatabase(DataFolder + name);
        break;
      case Bystander::kRenamed:
        // The new name stays in the database's own folder: Mine/people.dat becomes Mine/folks.dat.
        EXPECT_TRUE(RenameDatabase(DataFolder + name,
                                   DataFolder + fs::path(name).replace_filename("folks.dat").string(),
                                   [](std::string_view) { return false; }));
        break;
    }
  }

  /// The files of a database, and those of the backups whose jobs name it.
  static Files FilesOf(const Files& tree, const std::string& name) {
    std::set<fs::path> backups;
    for (const auto& [path, bytes] : tree) {
      // The first line of a job is the path of its database. A backup is assigned by that path,
      // since both databases have the same base name.
      if (path.ends_with(".job") && IsSameDatabase(bytes.substr(0, bytes.find('\n')), DataFolder + name)) {
        backups.insert(fs::path(path).parent_path());
      }
    }
    // Gives "people." or "Mine/people.". The dot keeps out longer names, and the match from the
    // start of the path keeps the two folders apart.
    const std::string own = fs::path(name).replace_extension().string() + ".";
    Files files;
    std::ranges::copy_if(tree, std::inserter(files, files.end()), [&](const auto& file) {
      return file.first.starts_with(own) || backups.contains(fs::path(file.first).parent_path());
    });
    return files;
  }

  // A killed deletion may be undone or completed, but nothing in between is accepted. Call it once
  // the files have been compared, as the read does the mending.
  void ExpectBackAsBeforeOrAfter(const std::string& name) {
    const std::optional<Contents> contents = Read(name);
    EXPECT_TRUE(contents == before_[name] || contents == after_[name]) << name;
  }

  Station station_;
  Files sound_;
  std::map<std::string, std::optional<Contents>> before_;
  std::map<std::string, std::optional<Contents>> after_;
  std::vector<int> stops_;
};

INSTANTIATE_TEST_SUITE_P(, NamesakesTest,
                         ::testing::Values(Victims{"Near", true, false}, Victims{"Far", false, true},
                                           Victims{"Both", true, true}),
                         [](const auto& test) { return test.param.name; });

TEST_P(NamesakesTest, EachComesBackFromItsOwnBackupWhateverIsDoneToTheOther) {
  for (std::size_t round = 0; round < stops_.size(); ++round) {
    SCOPED_TRACE(stops_[round]);
    ResetDataTree(sound_);
    if (GetParam().far) KillAFieldDeletion(Far(), stops_[round]);
    if (GetParam().near) KillAFieldDeletion(Near(), stops_[round]);

    // With two victims, the near one is mended first; with one, the other is disturbed meanwhile.
    const bool both = GetParam().near && GetParam().far;
    // With two victims this is the far one, and the near one is the database touched first.
    const std::string victim = GetParam().far ? Far() : Near();
    const std::string touched = victim == Near() ? Far() : Near();
    const Files before = TreeIn(DataFolder);
    if (both) {
      ExpectBackAsBeforeOrAfter(touched);
    } else {
      // With 16 stops each kind of disturbance takes four turns, at stops spread over the whole
      // deletion: rounds 0, 4, 8 and 12 open the other database.
      Disturb(touched, static_cast<Bystander>(round % 4));
    }
    // Must come before the victim is read, because that read mends it and clears its backup.
    EXPECT_TRUE(FilesOf(TreeIn(DataFolder), victim) == FilesOf(before, victim));

    ExpectBackAsBeforeOrAfter(victim);
    EXPECT_THAT(TreeIn(DataFolder), NoTraceOfWork());
    // Ends the test at the first round that went wrong, including one where a helper's own
    // assertion merely returned from the helper.
    ASSERT_FALSE(HasFailure());
  }
}

// Shares the fixture but has no parameter, so GetParam cannot be called here or in SetUp.
TEST_F(NamesakesTest, ADatabaseWithWorkCutShortIsRenamedOnlyOnceItHasBeenMended) {
  // Index 8 of 16, about halfway through the deletion.
  KillAFieldDeletion(Far(), stops_[kStops / 2]);
  const Files before = TreeIn(DataFolder);
  ScriptedBoxes boxes;
  boxes.ExpectError(HasSubstr("cannot be renamed yet, since a change to it was interrupted."));
  EXPECT_FALSE(
      RenameDatabase(DataFolder + Far(), DataFolder + "Mine/folks.dat", [](std::string_view) { return false; }));
  EXPECT_TRUE(TreeIn(DataFolder) == before);
}

}  // namespace
}  // namespace quorvel::test
