/*
 * Checks how open files and locked byte ranges exclude each other, between two handles in one
 * process as well as between processes. A holder opens or locks the file first, and the rival's
 * attempts are then compared with the expected errors. The last test kills a process that holds
 * files and locks, and checks that others can then take them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/host/file.h"
#include "platform/host/file_system.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace quorvel::host {
namespace {

enum class Rival { kSameProcess, kOtherProcess };

/// Each test runs with its rival in this process and in another, and with read-only and with read-write handles.
class SharingTest : public ::testing::TestWithParam<std::tuple<Rival, Access, Access>> {
 protected:
  SharingTest() { test::WriteBytes(path_, "contents"); }

  // The second test parameter is the holder's access and the third the rival's, so that each
  // pairing of reading and writing is covered.
  Result<File> OpenHolder(Sharing sharing) const { return File::Open(path_, std::get<1>(GetParam()), sharing); }
  Result<File> OpenRival(Sharing sharing) const { return File::Open(path_, std::get<2>(GetParam()), sharing); }

  static void AsRival(const std::function<void()>& checks) {
    if (std::get<0>(GetParam()) == Rival::kSameProcess) return checks();
    // The checks run in the child, and the parent sees only how it ended, so any result other than
    // 0 fails the test here.
    EXPECT_EQ(test::ChildProcess([&](test::Channel&) { checks(); }).Wait(), 0);
  }

  test::TempFolder folder_;
  const std::string path_ = folder_ / "file.dat";
};

TEST_P(SharingTest, DenyAllRefusesEveryOtherOpenUntilItCloses) {
  Result<File> holder = OpenHolder(Sharing::kDenyAll);
  ASSERT_TRUE(holder);
  AsRival([&] {
    EXPECT_EQ(OpenRival(Sharing::kShared).error(), Error::kSharingViolation);
    EXPECT_EQ(OpenRival(Sharing::kDenyAll).error(), Error::kSharingViolation);
  });
  ASSERT_TRUE(holder->Close());
  // The rival asks for the strictest mode, which succeeds only if closing has released everything.
  AsRival([&] { EXPECT_TRUE(OpenRival(Sharing::kDenyAll)); });
}

TEST_P(SharingTest, SharedFileCanBeSharedButNotTakenDeletedRenamedOrEmptied) {
  const Result<File> holder = OpenHolder(Sharing::kShared);
  ASSERT_TRUE(holder);
  AsRival([&] {
    EXPECT_TRUE(OpenRival(Sharing::kShared));
    EXPECT_EQ(OpenRival(Sharing::kDenyAll).error(), Error::kSharingViolation);
    EXPECT_EQ(CheckNotOpen(path_).error(), Error::kSharingViolation);
    EXPECT_EQ(Delete(path_).error(), Error::kSharingViolation);
    EXPECT_EQ(Rename(path_, folder_ / "other.dat").error(), Error::kSharingViolation);
    // Create would empty the file, so it must be refused before the contents are touched.
    EXPECT_EQ(File::Create(path_).error(), Error::kSharingViolation);
  });
  EXPECT_EQ(test::ReadBytes(path_), "contents");
}

TEST_P(SharingTest, OverlappingRangesExcludeEachOther) {
  Result<File> holder = OpenHolder(Sharing::kShared);
  // Ranges are an offset and a length: this covers bytes 10 to 19 and the next 20 to 24. A length
  // of 0 covers nothing.
  ASSERT_TRUE(holder->Lock({10, 10}));
  ASSERT_TRUE(holder->Lock({20, 5}));
  ASSERT_TRUE(holder->Lock({100, 0}));
  // Byte 19 is already locked, and a handle's own locks count too. Unlocking only half of a locked
  // range is refused as well.
  EXPECT_EQ(holder->Lock({19, 1}).error(), Error::kLockViolation);
  EXPECT_EQ(holder->Unlock({10, 5}).error(), Error::kLockViolation);
  ASSERT_TRUE(holder->Unlock({20, 5}));
  AsRival([&] {
    Result<File> rival = OpenRival(Sharing::kShared);
    EXPECT_EQ(rival->Lock({0, 11}).error(), Error::kLockViolation);
    EXPECT_EQ(rival->Lock({19, 5}).error(), Error::kLockViolation);
    EXPECT_TRUE(rival->Lock({0, 10}));
    // This runs far past offset 100 and still succeeds, so the empty range there blocks nobody. A
    // POSIX record lock would take length 0 to mean up to the end of the file, so it needs
    // separate handling.
    EXPECT_TRUE(rival->Lock({20, 0x7FFFFFFF}));
  });
}

TEST_P(SharingTest, RefusedLockLeavesNothingBehind) {
  Result<File> holder = OpenHolder(Sharing::kShared);
  Result<File> rival = OpenRival(Sharing::kShared);
  ASSERT_TRUE(holder->Lock({5, 1}));
  // The rival fails on byte 5. If it kept the bytes 0 to 4 that were free, the holder's lock on
  // the next line would fail.
  ASSERT_FALSE(rival->Lock({0, 10}));
  EXPECT_TRUE(holder->Lock({0, 5}));
}

TEST_P(SharingTest, CheckingForALockTakesNoneAndSeesOnlyWhatExcludesReaders) {
  Result<File> holder = OpenHolder(Sharing::kShared);
  Result<File> rival = OpenRival(Sharing::kShared);
  ASSERT_TRUE(holder->CheckUnlocked({5, 1}));
  ASSERT_TRUE(rival->CheckUnlocked({5, 1}));
  // This succeeds only because neither check above left a lock on byte 5.
  ASSERT_TRUE(holder->Lock({5, 1}));
  // A read-only handle's lock stands back only from writers.
  const bool excludes_readers = std::get<1>(GetParam()) == Access::kReadWrite;
  EXPECT_EQ(rival->CheckUnlocked({0, 10}).error(), excludes_readers ? Error::kLockViolation : Error::kNone);
  // A handle's own lock does not count against it in this check, unlike in Lock.
  EXPECT_TRUE(holder->CheckUnlocked({5, 1}));
  ASSERT_TRUE(holder->Unlock({5, 1}));
  EXPECT_TRUE(rival->CheckUnlocked({0, 10}));
}

// Two rivals, two holder modes and two rival modes give eight runs of each test.
INSTANTIATE_TEST_SUITE_P(Everywhere, SharingTest,
                         ::testing::Combine(::testing::Values(Rival::kSameProcess, Rival::kOtherProcess),
                                            ::testing::Values(Access::kRead, Access::kReadWrite),
                                            ::testing::Values(Access::kRead, Access::kReadWrite)));

TEST(KilledHolderTest, ReleasesItsFilesAndLocks) {
  const test::TempFolder folder;
  test::WriteBytes(folder / "shared", "");
  test::ChildProcess holder([&](test::Channel& parent) {
    const Result<File> exclusive = File::Create(folder / "exclusive");
    Result<File> shared = File::Open(folder / "shared", Access::kReadWrite, Sharing::kShared);
    // The file is empty, so byte 3 lies beyond its end; a range can be locked before it has data.
    parent.Send(exclusive && shared && shared->Lock({3, 1}));
    // Waiting here keeps the handles open until the process is killed.
    parent.Receive();
  });
  // The parent must wait for this message, or it could try the lock before the child holds it.
  ASSERT_EQ(holder.Receive(), 1);
  Result<File> shared = File::Open(folder / "shared", Access::kReadWrite, Sharing::kShared);
  EXPECT_FALSE(shared->Lock({3, 1}));
  EXPECT_FALSE(Delete(folder / "exclusive"));

  // Killing skips the child's destructors, so the release cannot depend on its own cleaning up.
  holder.Kill();
  EXPECT_TRUE(shared->Lock({3, 1}));
  EXPECT_TRUE(Delete(folder / "exclusive"));
  EXPECT_TRUE(RangeLocksAvailable());
}

}  // namespace
}  // namespace quorvel::host
