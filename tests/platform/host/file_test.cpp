/*
 * Exercises opening, creating, reading, writing, renaming, listing and replacing files on a real
 * temporary folder, and compares the error codes with what is left on disk. Most tests set up
 * files with plain helpers and then call the code under test. The last two inject faults into its
 * system calls, and one test hooks a call to change the folder at a critical moment.
 */
#include "platform/host/file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/file_system.h"
#include "platform/host/whole_file.h"
#include "support/child_process.h"
#include "support/faults.h"
#include "support/temp_folder.h"

namespace quorvel::host {
namespace {

using test::FaultPlan;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::AnyOf;
using ::testing::ElementsAre;

class FileTest : public ::testing::Test {
 protected:
  Error OpenError(const std::string& path, Access access = Access::kRead) {
    return File::Open(path, access, Sharing::kShared).error();
  }

  test::TempFolder folder_;
  const std::string path_ = folder_ / "file.dat";
};

TEST_F(FileTest, TransfersAtOffsetsAndReadsShortAtTheEnd) {
  // Every path built from this folder is therefore longer than 300 characters, so a short fixed
  // path buffer would fail here.
  ASSERT_GT(folder_.path().size(), 300U);
  Result<File> file = File::Create(path_);
  // Writing six bytes at offset 2 makes 8, and truncating to 6 leaves abcd at offsets 2 to 5.
  // Reading from 3 gives bcd, and the rest of the buffer keeps its dots.
  ASSERT_TRUE(file->WriteAt(2, AsBytes("abcdef")));
  ASSERT_TRUE(file->Truncate(6));
  ASSERT_TRUE(file->Commit());
  EXPECT_EQ(*file->Size(), 6U);

  std::vector<std::uint8_t> buffer(10, '.');
  EXPECT_EQ(*file->ReadAt(3, buffer), 3U);
  EXPECT_EQ(AsText(buffer), "bcd.......");

  EXPECT_TRUE(file->Close());
  EXPECT_EQ(file->ReadAt(0, buffer).error(), Error::kInvalidHandle);
}

TEST_F(FileTest, SaysWhyAnOpenFails) {
  ::mkfifo((folder_ / "pipe").c_str(), 0600);
  EXPECT_EQ(OpenError(path_), Error::kFileNotFound);
  EXPECT_EQ(OpenError(folder_ / "missing/file.dat"), Error::kPathNotFound);
  EXPECT_EQ(OpenError("D:\\FILE.DAT"), Error::kPathNotFound);
  EXPECT_EQ(OpenError(folder_.path()), Error::kAccessDenied);
  // Opening a pipe for reading normally blocks until a writer comes, so it has to be refused
  // without waiting.
  EXPECT_EQ(OpenError(folder_ / "pipe"), Error::kAccessDenied);
}

TEST_F(FileTest, ReadOnlyFileIsNeverWrittenEvenByRoot) {
  WriteBytes(path_, "keep");
  // The system lets root write despite these permission bits, so the code has to check them
  // itself.
  ASSERT_TRUE(SetPermissions(path_, 0444));
  EXPECT_EQ(OpenError(path_, Access::kReadWrite), Error::kAccessDenied);
  EXPECT_EQ(File::Create(path_).error(), Error::kAccessDenied);
  EXPECT_EQ(WriteWholeFile(path_, "new").error(), Error::kAccessDenied);
  EXPECT_EQ(File::Open(path_, Access::kRead, Sharing::kShared)->WriteAt(0, AsBytes("x")).error(), Error::kAccessDenied);
  EXPECT_EQ(ReadBytes(path_), "keep");
}

TEST_F(FileTest, NamesAreLookedUpExactlyFirstThenInAnyCase) {
  ASSERT_TRUE(MakeFolders(folder_ / "Sub"));
  WriteBytes(folder_ / "Sub/NAME.DAT", "upper");
  EXPECT_EQ(*ReadWholeFile(folder_ / "sUB\\name.dat", 100), "upper");
  // A name that differs only in case counts as taken.
  EXPECT_EQ(File::CreateNew(folder_ / "Sub/name.dat").error(), Error::kFileExists);

  WriteBytes(folder_ / "Sub/name.dat", "lower");
  // Now both spellings exist, and the exact one wins.
  EXPECT_EQ(*ReadWholeFile(folder_ / "Sub/name.dat", 100), "lower");

  // Drive C stands for the home folder, so the DOS path leads to the same file.
  const test::ScopedEnvironment home("HOME", folder_.path());
  EXPECT_EQ(*ReadWholeFile("c:\\SUB\\NAME.DAT", 100), "upper");
}

TEST_F(FileTest, ANewFileIsNeverMadeThroughALink) {
  const test::TempFolder outside;
  WriteBytes(outside / "theirs", "theirs");
  // One link leads to a file and the other to nothing. Creating through the second would make a
  // new file outside, which the listing after the loop would show.
  for (const std::string& target : {outside / "theirs", outside / "nowhere"}) {
    ASSERT_EQ(::symlink(target.c_str(), path_.c_str()), 0);
    Result<File> file = File::Create(path_);
    ASSERT_TRUE(file && file->WriteAt(0, AsBytes("ours")));
    EXPECT_FALSE(IsLink(path_));
    EXPECT_EQ(ReadBytes(path_), "ours");
    // Close comes first because Delete refuses a file that is still open.
    ASSERT_TRUE(file->Close() && Delete(path_));
  }
  EXPECT_THAT(*ListFolder(outside.path()), ElementsAre("theirs"));
  EXPECT_EQ(ReadBytes(outside / "theirs"), "theirs");

  // A link that takes the name between the deletion and the create is not opened either.
  WriteBytes(path_, "old");
  const test::ScopedInterceptor plant([&](const Call& call, const Interceptor::Proceed& proceed) {
    // The link is planted before the call proceeds, so it is already there when the create reaches
    // the system.
    if (call.kind == CallKind::kCreate) ::symlink((outside / "theirs").c_str(), path_.c_str());
    return proceed(call);
  });
  EXPECT_EQ(File::Create(path_).error(), Error::kFileExists);
  EXPECT_EQ(ReadBytes(outside / "theirs"), "theirs");
}

TEST_F(FileTest, ANewFileDoesNotTakeTheNameOfOneThatIsOpenOrOfAFolder) {
  WriteBytes(path_, "in use");
  {
    const Result<File> open = File::Open(path_, Access::kRead, Sharing::kShared);
    EXPECT_EQ(File::Create(path_).error(), Error::kSharingViolation);
  }
  // The refusal has to come before the old contents are emptied.
  EXPECT_EQ(ReadBytes(path_), "in use");
  EXPECT_EQ(File::Create(folder_.path()).error(), Error::kAccessDenied);
  EXPECT_EQ(File::Create(folder_ / "missing/file.dat").error(), Error::kPathNotFound);
}

TEST_F(FileTest, RenameNeverReplaces) {
  WriteBytes(path_, "one");
  WriteBytes(folder_ / "TAKEN.DAT", "two");
  // The system's own rename would replace an existing target silently, and here the target also
  // differs in case.
  EXPECT_EQ(Rename(path_, folder_ / "taken.dat").error(), Error::kFileExists);
  EXPECT_TRUE(Rename(path_, folder_ / "free.dat"));
  EXPECT_THAT(*ListFolder(folder_.path()), ElementsAre("TAKEN.DAT", "free.dat"));
}

TEST_F(FileTest, AFolderIsReadWithWhatEachNameLeadsTo) {
  WriteBytes(folder_ / "b.dat", "four");
  ::mkdir((folder_ / "TEMP0001").c_str(), 0700);
  ASSERT_EQ(::symlink("b.dat", (folder_ / "a link").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", (folder_ / "dangling").c_str()), 0);

  const Result<std::vector<FolderEntry>> entries = ReadFolder(folder_.path());
  ASSERT_TRUE(entries);
  const auto seen = [](const FolderEntry& entry) {
    return std::tuple(entry.name, entry.info.kind, entry.info.size, entry.is_link);
  };
  std::vector<std::tuple<std::string, FileKind, std::uint64_t, bool>> found;
  std::ranges::transform(*entries, std::back_inserter(found), seen);
  // Names come sorted by byte value, capitals first. A link reports the kind and size of its
  // target, and a dangling one is kept as kOther with size 0. The folder's size depends on the
  // file system, so it is compared with itself.
  EXPECT_THAT(found, ElementsAre(std::tuple("TEMP0001", FileKind::kFolder, (*entries)[0].info.size, false),
                                 std::tuple("a link", FileKind::kFile, 4U, true),
                                 std::tuple("b.dat", FileKind::kFile, 4U, false),
                                 std::tuple("dangling", FileKind::kOther, 0U, true)));
  EXPECT_EQ(ReadFolder(folder_ / "missing").error(), Error::kFileNotFound);
}

TEST_F(FileTest, SeamTearsAWriteAndStopsTheProcess) {
  test::ChildProcess writer([&](test::Channel&) {
    // The second write is torn: abcd is complete, only ab of the next four bytes arrives, and the
    // process stops before the third. A child is used because the fault ends the process.
    const test::Fault fault({2, test::CallsOf({CallKind::kWrite}), FaultPlan::Kind::kStop, Error::kNone, true});
    Result<File> file = File::Create(path_);
    for (const std::uint64_t offset : {0, 4, 8}) static_cast<void>(file->WriteAt(offset, AsBytes("abcd")));
  });
  EXPECT_EQ(writer.Wait(), test::ChildProcess::kKilled);
  EXPECT_EQ(ReadBytes(path_), "abcdab");
}

TEST_F(FileTest, ReplacementIsAllOrNothingWhicheverCallFails) {
  // Each round makes a later call fail, until a round in which no fault fires, which means that
  // every call has been covered.
  for (int nth = 1;; ++nth) {
    WriteBytes(path_, "old");
    ::chmod(path_.c_str(), 0640);
    const test::Fault fault({.nth = nth, .tear = true});
    const bool written = static_cast<bool>(WriteWholeFile(path_, "new text"));
    // A reported success must leave the new text. After a failure either text is allowed, since
    // the failing call may come after the replacement, but never a mixture.
    EXPECT_THAT(ReadBytes(path_), AnyOf("new text", written ? "new text" : "old")) << nth;
    // No temporary file may be left behind, even when the call that failed was part of the
    // cleaning up.
    EXPECT_THAT(folder_.Names(), ElementsAre("file.dat")) << nth;
    if (!fault.fired()) {
      EXPECT_TRUE(written);
      break;
    }
  }
  EXPECT_EQ(GetInfo(path_)->permissions, 0640U);
}

}  // namespace
}  // namespace quorvel::host
