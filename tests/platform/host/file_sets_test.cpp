/*
 * Checks when a file name may stand for one on disk that differs only in case, given that files
 * with the same base name form a set. The first test decides this from plain lists of names, and
 * the other two use real folders, before and after a set is registered to be kept apart.
 */
#include "platform/host/file_sets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/file_system.h"
#include "platform/host/whole_file.h"
#include "support/temp_folder.h"

namespace quorvel::host {
namespace {

TEST(FileSetsTest, ANameInAnotherCaseIsTakenOnlyFromItsOwnSetOrFromNoSet) {
  // PEOPLE.ix is refused for people.ix while PEOPLE.dat or PEOPLE.SAV marks it as part of another
  // set. In the fifth case People.ini belongs to People.dat, so PEOPLE.ini, which has no such
  // companion, is taken. A .dat file is itself enough to make a set.
  const struct {
    const char* name;
    std::vector<std::string> names;
    std::optional<std::string> found;
  } cases[] = {
      {"people.ix", {"people.IX", "PEOPLE.ix", "people.dat"}, "people.IX"},
      {"people.ix", {"PEOPLE.ix", "PEOPLE.dat", "people.dat"}, std::nullopt},
      {"people.ix", {"PEOPLE.ix", "PEOPLE.SAV", "people.dat"}, std::nullopt},
      {"MID.ini", {"MID.dat", "mid.ini"}, "mid.ini"},
      {"people.ini", {"Zeta.ini", "People.ini", "PEOPLE.ini", "People.dat"}, "PEOPLE.ini"},
      {"people.dat", {"People.dat"}, std::nullopt},
      {"new.dat", {"other.dat"}, std::nullopt},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(NamesakeOnDisk(expected.name, expected.names), expected.found);
  }
}

TEST(FileSetsTest, OnlyASetThatIsKeptApartIsKeptFromItsNamesakes) {
  const test::TempFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder / "PEOPLE.dat", "theirs"));
  ASSERT_TRUE(WriteWholeFile(folder / "PEOPLE.ix", "theirs"));
  // Until the set is registered, the lookup in any case still reaches the other set's file.
  EXPECT_EQ(*ReadWholeFile(folder / "people.ix", 100), "theirs");

  KeepSetApart(folder / "people");
  EXPECT_FALSE(GetInfo(folder / "people.ix"));
  ASSERT_TRUE(WriteWholeFile(folder / "people.ix", "ours"));
  EXPECT_EQ(*ReadWholeFile(folder / "PEOPLE.ix", 100), "theirs");
  // Within its own set the case of the extension still does not matter.
  EXPECT_EQ(*ReadWholeFile(folder / "people.IX", 100), "ours");
}

TEST(FileSetsTest, ASetNamedFromTheCurrentFolderIsKeptApartThere) {
  const test::TempFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder / "PEOPLE.dat", "theirs"));
  ASSERT_TRUE(WriteWholeFile(folder / "PEOPLE.ix", "theirs"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  KeepSetApart("people");
  // The answers are stored first, so that the current folder, which the whole process shares, is
  // restored before anything is checked and before the temporary folder goes away.
  const bool reached = static_cast<bool>(GetInfo("people.ix"));
  const bool reached_below = static_cast<bool>(GetInfo("./people.ix"));
  std::filesystem::current_path(before);
  EXPECT_FALSE(reached);
  EXPECT_FALSE(reached_below);
}

}  // namespace
}  // namespace quorvel::host
