#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <span>

#include "platform/host/file.h"
#include "platform/host/places.h"
#include "platform/host/whole_file.h"
#include "support/child_process.h"
#include "support/faults.h"
#include "support/temp_folder.h"

namespace quorvel::host {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::SizeIs;

/// Whether a replacement that was killed after these calls leaves a name of its own: one that it made, or gave its
/// unnamed file, and did not rename onto the older file yet.
bool LeavesAName(std::span<const CallKind> done) {
  const auto named =
      std::ranges::find_if(done, [](CallKind kind) { return kind == CallKind::kCreate || kind == CallKind::kLink; });
  return named != done.end() && std::find(named, done.end(), CallKind::kRename) == done.end();
}

/// Scratch files and replacements on a folder that takes files without a name, and on one that refuses them, as FAT
/// and network file systems do.
class TemporaryFilesTest : public ::testing::TestWithParam<bool> {
 protected:
  static bool TakesUnnamedFiles() { return GetParam(); }

  /// The names in the folder besides the file that is replaced.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names = folder_.Names();
    std::erase(names, "file.dat");
    return names;
  }

  /// Replaces the file in three pieces.
  static Status Replace(const std::string& path) {
    Result<ReplacementFile> file = ReplacementFile::Create(path);
    if (!file) return file.error();
    for (const std::string_view piece : {"new ", "text ", "whole"}) {
      if (const Status written = file->Append(AsBytes(piece)); !written) return written;
    }
    return file->Publish();
  }

  test::TempFolder folder_;
  const std::string path_ = folder_ / "file.dat";
  std::vector<CallKind> calls_;
  std::size_t stop_at_ = 0;  ///< Kills the process at that call, counted from 1.

 private:
  test::ScopedInterceptor host_{[this](const Call& call, const Interceptor::Proceed& proceed) {
    if (call.kind == CallKind::kCreateUnnamed && !TakesUnnamedFiles()) return Error::kGeneralFailure;
    calls_.push_back(call.kind);
    if (calls_.size() == stop_at_) std::raise(SIGKILL);
    return proceed(call);
  }};
};

TEST_P(TemporaryFilesTest, AScratchFileHasNoNameAndTakesTheNameOfNoOtherFile) {
  test::WriteBytes(folder_ / ".quorvel-1234.tmp", "left by a killed program");
  test::WriteBytes(folder_ / ".quorvel-notes.tmp", "the user's");
  Result<File> scratch = File::CreateScratch(folder_.path());
  ASSERT_TRUE(scratch);
  ASSERT_TRUE(scratch->WriteAt(0, AsBytes("pages")));
  std::vector<std::uint8_t> read(5);
  EXPECT_EQ(*scratch->ReadAt(0, read), 5U);
  EXPECT_EQ(AsText(read), "pages");
  if (TakesUnnamedFiles()) {
    EXPECT_THAT(folder_.Names(), ElementsAre(".quorvel-1234.tmp", ".quorvel-notes.tmp"));
  } else {
    EXPECT_THAT(folder_.Names(), ElementsAre(".quorvel-notes.tmp"));
  }
}

TEST_P(TemporaryFilesTest, AKilledReplacementLeavesTheOlderFileOrTheNewOneAndTheNextRemovesWhatItLeft) {
  test::WriteBytes(path_, "old");
  ASSERT_TRUE(Replace(path_));
  const std::vector<CallKind> calls = calls_;
  for (std::size_t nth = 1; nth <= calls.size(); ++nth) {
    test::WriteBytes(path_, "old");
    test::ChildProcess writer([&](test::Channel&) {
      calls_.clear();
      stop_at_ = nth;
      static_cast<void>(Replace(path_));
    });
    ASSERT_EQ(writer.Wait(), test::ChildProcess::kKilled) << nth;
    EXPECT_THAT(test::ReadBytes(path_), AnyOf("old", "new text whole")) << nth;
    EXPECT_THAT(Leftovers(), SizeIs(LeavesAName(std::span(calls).first(nth - 1)) ? 1 : 0)) << nth;

    ASSERT_TRUE(Replace(path_)) << nth;
    EXPECT_THAT(folder_.Names(), ElementsAre("file.dat")) << nth;
  }
}

TEST_P(TemporaryFilesTest, AReplacementAtWorkKeepsItsFileWhileAnotherOneCleansTheFolder) {
  test::ChildProcess writer([&](test::Channel& parent) {
    Result<ReplacementFile> file = ReplacementFile::Create(path_);
    ASSERT_TRUE(file && file->Append(AsBytes("first ")));
    parent.Send();
    parent.Receive();
    ASSERT_TRUE(file->Append(AsBytes("second")));
    ASSERT_TRUE(file->Publish());
  });
  writer.Receive();
  ASSERT_TRUE(WriteWholeFile(folder_ / "other.dat", "other"));
  // Besides other.dat, the writer's file, where it has a name.
  EXPECT_THAT(Leftovers(), SizeIs(TakesUnnamedFiles() ? 1 : 2));
  writer.Send();
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(test::ReadBytes(path_), "first second");
  EXPECT_THAT(folder_.Names(), ElementsAre("file.dat", "other.dat"));
}

INSTANTIATE_TEST_SUITE_P(Folders, TemporaryFilesTest, ::testing::Bool(),
                         [](const auto& folder) { return folder.param ? "TakingUnnamedFiles" : "RefusingThem"; });

TEST(ScratchFolder, IsTmpWhenTmpdirNamesNoFolder) {
  const test::TempFolder folder;
  test::WriteBytes(folder / "file", "");
  for (const auto& [tmpdir, used] : {std::pair(folder.path(), folder.path().substr(0, folder.path().size() - 1)),
                                     {folder / "missing", "/tmp"},
                                     {folder / "file", "/tmp"},
                                     {"relative", "/tmp"}}) {
    const test::ScopedEnvironment environment("TMPDIR", tmpdir);
    EXPECT_EQ(ScratchFolder(), used) << tmpdir;
    EXPECT_TRUE(File::CreateScratch(ScratchFolder())) << tmpdir;
  }
}

}  // namespace
}  // namespace quorvel::host
