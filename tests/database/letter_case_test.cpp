// Two databases in one folder whose names differ in letter case alone: whatever is done to one, the other stays as it
// was, byte for byte.

#include <csignal>
#include <filesystem>
#include <functional>

#include "database/database_test.h"
#include "database/field_changes.h"
#include "database/layout_lock.h"
#include "database/reorganize_database.h"
#include "database/upkeep/database_names.h"
#include "database/upkeep/whole_database.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "shared/files.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

/// One database of a pair: its base name, and whether its files' extensions are in capitals.
struct Spelling {
  const char* base;
  bool capital_extensions;
};

// The name becomes part of a test's name, so it may hold letters, digits and underscores but no
// spaces.
struct Pair {
  const char* name;
  Spelling first;
  Spelling second;
};

// The second pair is People.dat and people.DAT, where base name and extensions both differ in
// case.
constexpr Pair kPairs[] = {{"LowerAndUpper", {"people", false}, {"PEOPLE", false}},
                           {"CapitalAndCapitalExtensions", {"People", false}, {"people", true}}};

/// What a command does to the chosen database, and what it must leave of it.
struct Command {
  const char* name;
  // Gets the full path of the data file, spelled exactly as on disk.
  std::function<void(const std::string& data_file)> run;
  /// The chosen database's contents afterwards, from those before; nothing where it is gone.
  std::function<std::optional<Contents>(const Contents& before)> expected;
};

// Works on its own copy. Each row needs at least two values, since the one at index 1 is erased
// unchecked.
Contents WithoutSecondField(Contents contents) {
  for (Row& row : contents) row.erase(row.begin() + 1);
  return contents;
}

// Rows differ by number alone, so two databases made with different counts can be told apart by
// their contents.
std::vector<Row> Rows(int count) {
  std::vector<Row> rows;
  for (int number = 0; number < count; ++number) rows.push_back({"Row " + std::to_string(number), "01-Mar-21"});
  return rows;
}

/// The files of a spelling: those whose base name is spelled exactly so, whatever the case of their extensions.
Files FilesOf(const Files& files, std::string_view base) {
  Files own;
  for (const auto& [name, bytes] : files) {
    // An exact comparison: people.dat and people.DAT both belong to "people", PEOPLE.dat does not.
    if (host::BaseName(name) == base) own.emplace(name, bytes);
  }
  return own;
}

// Each entry pairs an action with what must be readable under the old name afterwards. An empty
// optional means that no file of that spelling may be left, as after a deletion or a renaming.
const Command kCommands[] = {
    {"Open", [](const std::string& name) { EXPECT_TRUE(OpenAndRead(name)); },
     [](const Contents& before) { return before; }},
    {"Delete", [](const std::string& name) { DeleteDatabase(name); },
     [](const Contents&) { return std::optional<Contents>(); }},
    {"Rename",
     [](const std::string& name) {
       EXPECT_TRUE(RenameDatabase(name, DataFolder + "folks.dat", [](std::string_view) { return false; }));
       // The renamed database must open as well: the check on the old name would also pass if the
       // files had simply been lost.
       EXPECT_TRUE(OpenAndRead(DataFolder + "folks.dat"));
     },
     [](const Contents&) { return std::optional<Contents>(); }},
    {"Reorganize", [](const std::string& name) { EXPECT_TRUE(ReorganizeDatabase(name)); },
     [](const Contents& before) { return before; }},
    {"FieldChange",
     [](const std::string& name) {
       const auto database = TDatabaseFile::Open(name);
       ASSERT_TRUE(database);
       // The lock is declared after the database and so is released before the database closes.
       const std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database);
       ASSERT_EQ(DeleteDatabaseField(*database, 2), FieldChange::kDone);
     },
     [](const Contents& before) { return WithoutSecondField(before); }},
    {"RebuildOfAMissingIndex",
     [](const std::string& name) {
       // With the index gone, the next open has to rebuild it, and the fixture's willing user
       // answers the question.
       ASSERT_TRUE(EraseFile(FileOfDatabase(name, ".ix")));
       EXPECT_TRUE(OpenAndRead(name));
     },
     [](const Contents& before) { return before; }},
    {"PutBackFromItsOnlyBackup",
     [](const std::string& name) {
       // A field change that was cut short, with nothing of the database left beside its backup.
       const std::string backup = DataFolder + "TEMP0001/";
       fs::create_directory(backup);
       const std::string base = host::BaseName(name);
       // The loop runs over a copy of the files taken beforehand, so removing them on the way does
       // not disturb it.
       for (const auto& [file, bytes] : FilesOf(FilesIn(DataFolder), base)) {
         WriteBytes(backup + file, bytes);
         fs::remove(DataFolder + file);
       }
       // The first line of the job names the data file by its absolute path. This is what ties the
       // backup to one spelling, since the folder's own name says nothing about it.
       WriteBytes(backup + base + ".job", host::AbsolutePath(FileOfDatabase(name, ".dat")) + "\n");
       EXPECT_TRUE(OpenAndRead(name));
     },
     [](const Contents& before) { return before; }},
    {"DeleteWithoutSettingsFile",
     [](const std::string& name) {
       // With its own settings file gone, the deletion might reach for the other database's, which
       // differs in case alone. The comparison of the other's files would show that.
       ASSERT_TRUE(EraseFile(FileOfDatabase(name, ".ini")));
       DeleteDatabase(name);
     },
     [](const Contents&) { return std::optional<Contents>(); }},
};

using Case = std::tuple<Pair, Command, bool>;

// Makes both databases of a pair, of which the flag in the parameter picks the one to act on. Each
// command thus runs once on either spelling, and the test compares the other one with what SetUp
// recorded.
class LetterCaseTest : public ::testing::TestWithParam<Case> {
 protected:
  // True in the parameter chooses the second spelling; other() is always the opposite one.
  const Spelling& chosen() const { return std::get<2>(GetParam()) ? std::get<0>(GetParam()).second : pair().first; }
  const Spelling& other() const { return std::get<2>(GetParam()) ? pair().first : std::get<0>(GetParam()).second; }
  const Pair& pair() const { return std::get<0>(GetParam()); }

  static std::string DataFile(const Spelling& spelling) {
    return DataFolder + spelling.base + (spelling.capital_extensions ? ".DAT" : ".dat");
  }

  /// Made under a name of its own, then given the spelling, so that its making cannot touch the other.
  static void Make(const Spelling& spelling, int rows) {
    { const auto made = MakeDatabase("making.dat", Rows(rows), {SampleFields()[0], SampleFields()[1]}); }
    // By now the block above has closed the database, so its files can be moved.
    for (const auto& [file, bytes] : FilesIn(DataFolder)) {
      // The folder may already hold the other database, whose files must keep their names.
      if (host::BaseName(file) != "making") continue;
      const std::string extension = host::Extension(file);
      // Only the extension changes case here; the base is written as the spelling has it:
      // making.ix becomes people.IX.
      fs::rename(DataFolder + file, DataFolder + spelling.base +
                                        (spelling.capital_extensions ? host::UpperCasePath(extension) : extension));
    }
  }

  void SetUp() override {
    // Two rows against three: taking one database for the other would show in the contents.
    Make(other(), 2);
    Make(chosen(), 3);
    // Opening must succeed here, as the result is dereferenced without a check.
    chosen_before_ = *OpenAndRead(DataFile(chosen()));
    other_files_ = FilesOf(FilesIn(DataFolder), other().base);
    other_before_ = *OpenAndRead(DataFile(other()));
    other_files_ = FilesOf(FilesIn(DataFolder), other().base);  // With the settings file that the close wrote.
  }

  Station station_;
  WillingUser user_;
  Contents chosen_before_;
  Contents other_before_;
  Files other_files_;
};

// Two pairs, eight commands and two choices give 32 tests.
INSTANTIATE_TEST_SUITE_P(, LetterCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kPairs), ::testing::ValuesIn(kCommands),
                                            ::testing::Bool()),
                         [](const auto& test) {
                           // For example LowerAndUpper_Rename_OnTheSecond.
                           return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name +
                                  (std::get<2>(test.param) ? "_OnTheSecond" : "_OnTheFirst");
                         });

TEST_P(LetterCaseTest, TheCommandActsOnTheChosenDatabaseAndTheOtherStaysAsItWas) {
  const Command& command = std::get<1>(GetParam());
  command.run(DataFile(chosen()));
  // The willing user would let an error box pass, so the count of errors is checked here.
  EXPECT_EQ(user_.errors, 0) << user_.transcript;

  // The other's files are compared before anything opens that database again, because closing it
  // can write its settings file.
  EXPECT_EQ(FilesOf(FilesIn(DataFolder), other().base), other_files_);
  const std::optional<Contents> expected = command.expected(chosen_before_);
  if (expected) {
    EXPECT_EQ(OpenAndRead(DataFile(chosen())), expected) << user_.transcript;
  } else {
    // Looks at the files and not at a failed open, so that a leftover of any extension is found.
    EXPECT_EQ(FilesOf(FilesIn(DataFolder), chosen().base), Files());
  }
  // Comes last since it opens the other database; equal bytes alone would not show that it can
  // still be found under its name.
  EXPECT_EQ(OpenAndRead(DataFile(other())), other_before_);
}

// A plain fixture for tests without parameters, which make their own databases and choose their
// own way of answering boxes.
class LetterCase : public ::testing::Test {
 protected:
  Station station_;
};

TEST_F(LetterCase, ANameInAnotherCaseTakesTheOnlyDatabaseThatAnswersAndNeverOneOfTwo) {
  ScriptedBoxes boxes;
  { const auto made = MakeDatabase("People.dat"); }
  // One database answers, so the result is the spelling on disk, extension included.
  EXPECT_EQ(DatabaseNamed(DataFolder + "PEOPLE.DAT"), DataFolder + "People.dat");
  EXPECT_EQ(DatabaseNamed(DataFolder + "People.DAT"), DataFolder + "People.dat");
  // Nothing answers in any case, so the name comes back as it was given.
  EXPECT_EQ(DatabaseNamed(DataFolder + "missing.dat"), DataFolder + "missing.dat");

  { const auto made = MakeDatabase("people.dat"); }
  // With two candidates an exact spelling still wins, without a message.
  EXPECT_EQ(DatabaseNamed(DataFolder + "people.dat"), DataFolder + "people.dat");
  // Neither file is spelled so, and the call gives no name instead of picking one. The message
  // shows the extension as .dat although .DAT was asked for.
  boxes.ExpectError("More than one database has the name " + DataFolder +
                    "PEOPLE.dat in another letter case: " + DataFolder + "People.dat, " + DataFolder +
                    "people.dat.  Please give the name exactly as it is spelled.");
  EXPECT_FALSE(DatabaseNamed(DataFolder + "PEOPLE.DAT"));
}

TEST_F(LetterCase, TheSettingsFileIsSpelledAsTheDataFileAndAnOlderOneInAnotherCaseIsStillRead) {
  WillingUser user;
  { const auto made = MakeDatabase("MID.dat", SampleRows()); }
  // Opening and closing once must write the settings file anew, in the capitals of the data file.
  ASSERT_TRUE(fs::remove(DataFolder + "MID.ini"));
  { const auto opened = TDatabaseFile::Open(DataFolder + "MID.dat"); }
  EXPECT_TRUE(IsFile(DataFolder + "MID.ini"));

  // As an older version left it: no database is spelled so, so the file is MID's.
  fs::rename(DataFolder + "MID.ini", DataFolder + "mid.ini");
  {
    const auto opened = TDatabaseFile::Open(DataFolder + "MID.dat");
    ASSERT_TRUE(opened);
    // The change is written when the database closes at the end of this block, so the file is
    // looked at after it.
    opened->settings().database_description = "Kept";
  }
  // The settings went back into the file they were read from, and no second one appeared beside
  // it.
  EXPECT_FALSE(fs::exists(DataFolder + "MID.ini"));
  EXPECT_THAT(ReadBytes(DataFolder + "mid.ini"), ::testing::HasSubstr("DatabaseDescription=Kept"));
}

/// Leaves the database's records in its save file, beside an unfinished data file.
void KillAReorganize(const std::string& name) {
  ChildProcess victim([&](Channel&) {
    ScriptedProgress progress;
    // The process dies at the first progress step and raise never returns. The comparison merely
    // gives the function its bool result.
    progress.on_step = [](int) { return std::raise(SIGKILL) == 0; };
    ReorganizeDatabase(name);
  });
  // Had the reorganize finished, or failed without reaching a step, the child would not have been
  // killed and nothing would be left to recover.
  ASSERT_EQ(victim.Wait(), ChildProcess::kKilled);
  ASSERT_TRUE(IsFile(FileOfDatabase(name, ".sav")));
}

TEST_F(LetterCase, AReorganizeKilledInItsRewriteComesBackWholeAndLeavesTheOtherAlone) {
  WillingUser user;
  for (const char* name : {"PEOPLE.dat", "people.dat"}) {
    const auto made = MakeDatabase(name, SampleRows());
    // The extra record makes the contents differ, so records restored from the wrong save file
    // would be noticed.
    if (name[0] == 'P') AddRow(*made, {"Only in capitals"});
  }
  const std::optional<Contents> people = OpenAndRead(DataFolder + "people.dat");
  const std::optional<Contents> capitals = OpenAndRead(DataFolder + "PEOPLE.dat");
  // Taken after both databases were opened and closed, so that the settings files are already part
  // of it.
  const Files capital_files = FilesOf(FilesIn(DataFolder), "PEOPLE");

  KillAReorganize(DataFolder + "people.dat");
  EXPECT_EQ(FilesOf(FilesIn(DataFolder), "PEOPLE"), capital_files);
  // Opened while the other's save file still lies in the folder, which must not be taken for its
  // own.
  EXPECT_EQ(OpenAndRead(DataFolder + "PEOPLE.dat"), capitals);
  EXPECT_EQ(OpenAndRead(DataFolder + "people.dat"), people) << user.transcript;

  // Both cut short: each is listed, and each comes back from its own save file.
  KillAReorganize(DataFolder + "people.dat");
  KillAReorganize(DataFolder + "PEOPLE.dat");
  std::vector<std::string> listed;
  for (const ListedDatabase& database : ListDatabases(DataFolder)) listed.push_back(database.base_name);
  // Capitals come first, as they do in byte order.
  EXPECT_THAT(listed, ::testing::ElementsAre("PEOPLE", "people"));
  EXPECT_EQ(OpenAndRead(DataFolder + "people.dat"), people) << user.transcript;
  EXPECT_EQ(OpenAndRead(DataFolder + "PEOPLE.dat"), capitals) << user.transcript;
  EXPECT_EQ(user.errors, 0) << user.transcript;
}

}  // namespace
}  // namespace quorvel::test
