/*
 * Checks the splitting, joining and case conversion of paths in both host and DOS form, purely on
 * strings and without touching the disk.
 */
#include "platform/host/path.h"

#include <gtest/gtest.h>

namespace quorvel::host {
namespace {

TEST(PathTest, SplitsHostAndDosForms) {
  // Only the last dot of the name starts the extension, so the one in V1.0 does not count. A colon
  // ends the folder only after a drive letter, not in 12:30.
  const struct {
    const char *path, *folder, *base, *extension;
    bool rooted;
  } cases[] = {
      {"/home/V1.0/name", "/home/V1.0/", "name", "", true},
      {"C:\\APP\\A.B.C", "C:\\APP\\", "A.B", ".C", true},
      {"C:NAME.DAT", "C:", "NAME", ".DAT", true},
      {"sub/at 12:30.txt", "sub/", "at 12:30", ".txt", false},
      {"", "", "", "", false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.path);
    EXPECT_EQ(FolderPart(expected.path), expected.folder);
    EXPECT_EQ(BaseName(expected.path), expected.base);
    EXPECT_EQ(Extension(expected.path), expected.extension);
    EXPECT_EQ(IsRooted(expected.path), expected.rooted);
  }
}

TEST(PathTest, JoinsWithTheSeparatorInUse) {
  EXPECT_EQ(Join("/home", "a"), "/home/a");
  EXPECT_EQ(Join("C:\\APP", "a"), "C:\\APP\\a");
  // A bare drive gets a backslash, since C:a would mean a file in the drive's current folder.
  EXPECT_EQ(Join("C:", "a"), "C:\\a");
  EXPECT_EQ(Join("/", "a"), "/a");
  EXPECT_EQ(Join("", "a"), "a");
}

TEST(PathTest, CaseChangesOnlyTheAsciiLettersOfTheName) {
  // The folder part keeps its case, and so does Ü, because only ASCII letters change.
  EXPECT_EQ(LowerCasePath("/My Data/ÜBER.DAT"), "/My Data/Über.dat");
  EXPECT_EQ(UpperCasePath("/My Data/über.dat"), "/My Data/üBER.DAT");
}

}  // namespace
}  // namespace quorvel::host
