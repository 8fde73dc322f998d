/*
 * Checks the shared file helpers on real files in a temporary folder: erasing, checked copying,
 * lock files, numbered folders and the settings file. Each test starts with a source file of known
 * contents and no target. Failures are provoked by injected faults, by open handles and by child
 * processes that race for the same names.
 */
#include "shared/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <set>

#include "platform/host/file.h"
#include "platform/host/file_system.h"
#include "shared/file_copy.h"
#include "shared/lock_file.h"
#include "shared/settings_file.h"
#include "support/child_process.h"
#include "support/faults.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

namespace quorvel {
namespace {

using host::CallKind;
using test::ReadBytes;
using test::WriteBytes;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() { WriteBytes(source_, contents_); }

  // The error text depends on both codes: the copy code says what failed, and the path code says
  // which path was bad.
  std::string_view Copy(const std::string& from, const std::string& to) {
    PathCode path_code{};
    const CopyCode code = CopyFileChecked(from, to, path_code);
    return CopyErrorText(code, path_code);
  }

  test::TempFolder folder_;
  test::ScriptedBoxes boxes_;
  const std::string source_ = folder_ / "source.dat";
  const std::string target_ = folder_ / "target.dat";
  // The different ending reveals a copy that lost its tail, which a run of equal characters would
  // hide.
  const std::string contents_ = std::string(150'000, 'x') + "end";
};

TEST_F(FilesTest, EraseFileSpeaksOnlyWhenAFileStays) {
  // A missing file, a folder and an empty name all count as success, because no file is left under
  // that name.
  EXPECT_TRUE(EraseFile(target_));
  EXPECT_TRUE(EraseFile(folder_.path()));
  EXPECT_TRUE(EraseFile(""));
  {
    // The open handle keeps the file from being erased. The request uses capitals, yet the message
    // gives the name as it is on disk.
    const auto holder = host::File::Open(source_, host::Access::kRead, host::Sharing::kShared);
    boxes_.ExpectError("Could not erase the file " + source_ + ".");
    EXPECT_FALSE(EraseFile(folder_ / "SOURCE.DAT"));
  }
  SetReadOnly(source_);
  EXPECT_TRUE(EraseFile(source_));
  EXPECT_FALSE(IsFile(source_));
}

TEST_F(FilesTest, CopyKeepsTimeAndPermissions) {
  // Moves the time back so that a copy stamped with the current time would not pass.
  std::filesystem::last_write_time(source_, std::filesystem::last_write_time(source_) - std::chrono::hours(99));
  SetReadOnly(source_);
  EXPECT_EQ(Copy(source_, target_), "No error.");
  EXPECT_EQ(ReadBytes(target_), contents_);
  EXPECT_EQ(host::GetInfo(target_)->modified, host::GetInfo(source_)->modified);
  // The copy inherited the read-only state, so a second copy cannot open it and must leave its
  // contents alone.
  EXPECT_EQ(Copy(source_, target_), "Unable to open target file!");
  EXPECT_EQ(ReadBytes(target_), contents_);
}

TEST_F(FilesTest, CopyRefusesBadPathsAndTheSameFileUnderAnyName) {
  // A hard link has a different path but is the same file, so comparing names would not be enough
  // to catch it.
  std::filesystem::create_hard_link(source_, folder_ / "link");
  EXPECT_EQ(Copy(source_, folder_ / "./SOURCE.DAT"), "Same file or other error!");
  EXPECT_EQ(Copy(source_, folder_ / "link"), "Same file or other error!");
  EXPECT_EQ(Copy(target_, source_), "The source path was invalid!");
  EXPECT_EQ(Copy(source_, folder_ / "missing/file"), "The target path was invalid!");
  EXPECT_EQ(ReadBytes(source_), contents_);
}

TEST_F(FilesTest, AFailedCopyLeavesNoPartialTarget) {
  const std::pair<CallKind, const char*> cases[] = {
      {CallKind::kRead, "Error reading source file!"},
      {CallKind::kWrite, "Unknown Copying Error!"},
      {CallKind::kCommit, "Unknown Copying Error!"},
      {CallKind::kSetTime, "Error setting date/time on target file!"},
  };
  for (const auto& [failing, text] : cases) {
    // The fault lasts for one pass of the loop, so each case meets only its own failure.
    const test::Fault fault({.filter = test::CallsOf({failing}), .tear = true});
    EXPECT_EQ(Copy(source_, target_), text);
    EXPECT_FALSE(IsFile(target_));
  }
}

TEST_F(FilesTest, RacingStationsGetOneLockAndAFolderEach) {
  std::list<test::ChildProcess> stations;
  for (int i = 0; i < 10; ++i) {
    stations.emplace_back([&](test::Channel& parent) {
      // Every station waits here until the parent has started all ten, so that they compete for
      // the same names at once.
      parent.Receive();
      parent.Send(LockFile::Create(folder_ / "db.lay").has_value());
      std::string name;
      // The folder's number follows the four letters in hexadecimal, so TEMP000A gives 10. A
      // failure sends 0, which the expected set does not contain.
      parent.Send(MakeTempDirectory(folder_.path(), name) ? std::stoi(name.substr(4), nullptr, 16) : 0);
    });
  }
  for (const auto& station : stations) station.Send();
  int locks = 0;
  std::set<int> folders;
  for (const auto& station : stations) {
    // Results are read in the order the station sends them: first the lock as 0 or 1, then the
    // folder number.
    locks += station.Receive();
    folders.insert(station.Receive());
  }
  EXPECT_EQ(locks, 1);
  EXPECT_TRUE(host::GetInfo(folder_ / "db.lay")->read_only);
  EXPECT_EQ(folders, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(IsDirectory(folder_ / "TEMP000A/"));
}

TEST_F(FilesTest, OnlyAnEmptyFolderIsRemoved) {
  std::string name;
  EXPECT_FALSE(MakeTempDirectory(folder_ / "missing", name));
  ASSERT_TRUE(MakeTempDirectory(folder_.path(), name));
  // The folder still holds the source file and the new subfolder, so it must stay.
  EXPECT_FALSE(RemoveDirIfPresent(folder_.path()));
  EXPECT_TRUE(RemoveDirIfPresent(folder_ / name));
  EXPECT_FALSE(IsDirectory(folder_ / name));
  // Removing a folder that is already gone counts as success.
  EXPECT_TRUE(RemoveDirIfPresent(folder_ / name));
}

TEST_F(FilesTest, SettingsFileHasWordsForBooleansAndCapitalsForStrings) {
  WriteBytes(target_, "[S]\na=yes\nb=Off\nc=1\nd=msnet\n");
  TvdIniFile ini(target_);
  EXPECT_TRUE(ini.ReadBool("S", "a", false));
  EXPECT_FALSE(ini.ReadBool("S", "b", true));
  // The digit 1 is not one of the known words, so the caller's default comes back, whichever it
  // is.
  EXPECT_FALSE(ini.ReadBool("S", "c", false));
  EXPECT_TRUE(ini.ReadBool("S", "c", true));
  EXPECT_EQ(ini.ReadString("S", "d", ""), "MSNET");
  ini.WriteBool("S", "a", false);
  ini.WriteString("S", "d", "café grün");
  ASSERT_TRUE(ini.Save());
  // Only the two keys written have changed. In the string, é loses its accent while ü becomes a
  // capital Ü.
  EXPECT_EQ(ReadBytes(target_), "[S]\na=FALSE\nb=Off\nc=1\nd=CAFE GRÜN\n");
}

}  // namespace
}  // namespace quorvel
