/*
 * Checks how libraries leave the destination folder for the system folder, and what becomes of
 * files already there. A test fills dest_ and system_, queues the answers for the overwrite
 * question, calls MoveLibraries and then compares both folders, the log and the error boxes. The
 * policy_ callback takes its answers from the front of answers_, and MoveLibraries expects that
 * none is left, so a test has to queue exactly as many answers as there will be questions.
 */
#include "setup/file_installer.h"

#include <deque>
#include <filesystem>

#include "platform/host/file_system.h"
#include "platform/install/support/libraries.h"
#include "setup/crc32.h"
#include "setup/setup_fixture.h"
#include "support/faults.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

using host::CallKind;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using enum OverwriteChoice;

class FileInstallerTest : public test::SetupFixture {
 protected:
  /// True when nothing failed.
  bool MoveLibraries(const std::string& target_dir) {
    // The installer is new for each call while policy_ belongs to the fixture, so an answer meant
    // for all files can reach a second run only through the policy.
    FileInstaller files(installation_, policy_, [] {});
    files.MoveFilesToDirectory("*.DLL", target_dir);
    EXPECT_THAT(answers_, IsEmpty());
    return !files.any_failed();
  }
  bool MoveLibraries() { return MoveLibraries(system_.path()); }

  // The two contents differ but have the same length, so the files are not identical and size
  // alone can't tell them apart.
  void MakeRivals(const std::string& name) {
    WriteBytes(system_ / name, "old");
    WriteBytes(dest_ / name, "new");
  }

  // The counter is a char, so appending it adds the digit itself: base "a" gives a.RW1 up to
  // a.RW9.
  void TakeAllBackupNames(const std::string& base) {
    for (char number = '1'; number <= '9'; ++number) WriteBytes(system_ / (base + ".RW" + number), "backup");
  }

  std::string Log() const { return ReadBytes(dest_ / "SETUP.LOG"); }

  const Installation installation_ = MakeInstallation();
  std::deque<std::optional<OverwriteChoice>> answers_;
  // Both hold the facts from the latest question; a further question overwrites them.
  FileFacts on_disk_;
  FileFacts incoming_;
  OverwritePolicy policy_{[this](const FileFacts& on_disk, const FileFacts& incoming) {
    on_disk_ = on_disk;
    incoming_ = incoming;
    // With no answer queued, at(0) throws std::out_of_range, so an unexpected question can't read
    // from an empty deque. A queued nullopt is different: it is a question that got no choice.
    const std::optional<OverwriteChoice> answer = answers_.at(0);
    answers_.pop_front();
    return answer;
  }};
};

TEST_F(FileInstallerTest, TheChecksumIsTheStandardOne) {
  WriteBytes(dest_ / "digits", "123456789");
  EXPECT_EQ(FileCrc32(dest_ / "digits"), 0xCBF4'3926);
  // A file this long makes sure that the checksum carries on correctly if the contents are read in
  // pieces.
  WriteBytes(dest_ / "million", std::string(1'000'000, 'a'));
  EXPECT_EQ(FileCrc32(dest_ / "million"), 0xDC25'BFBC);
}

TEST_F(FileInstallerTest, NewAndIdenticalFilesLeaveWithoutAQuestionAndOthersStay) {
  // The names try the pattern "*.DLL": case doesn't matter, a longer extension doesn't match, and
  // a folder with a matching name is not moved.
  for (const char* name : {"new.dll", "SAME.DLL", "other.dllx"}) WriteBytes(dest_ / name, "contents");
  WriteBytes(system_ / "same.dll", "contents");
  fs::create_directory(dest_ / "folder.dll");

  EXPECT_TRUE(MoveLibraries());
  EXPECT_THAT(dest_.Names(), ElementsAre("SETUP.LOG", "folder.dll", "other.dllx"));
  // The identical file keeps the spelling it had in the system folder. Its twin is just removed
  // from dest_, which is why the log has no entry for it.
  EXPECT_THAT(system_.Names(), ElementsAre("new.dll", "same.dll"));
  EXPECT_THAT(Log(), Not(HasSubstr("same.dll")));
}

TEST_F(FileInstallerTest, AReplacedFileMovesToTheFirstFreeBackupNameAndTheLogSaysSo) {
  const std::string old_library = test::LibraryWithVersion(test::LibraryFormat::k16Bit, "1.0");
  std::string new_library = test::LibraryWithVersion(test::LibraryFormat::k16Bit, "2.0");
  new_library.resize(12'345);
  WriteBytes(system_ / "GRID.DLL", old_library);
  WriteBytes(dest_ / "GRID.DLL", new_library);
  // Numbers 1, 2 and 4 are taken, one of them in lower case, so the backup has to be number 3: the
  // first gap counts, not the number after the highest.
  for (const char* name : {"GRID.RW1", "grid.rw2", "GRID.RW4"}) WriteBytes(system_ / name, "backup");
  // The date has to be read now, since the file is gone from dest_ after the move.
  const std::string date = install::DateTimeText(host::GetInfo(dest_ / "GRID.DLL")->modified);

  answers_ = {kReplace};
  EXPECT_TRUE(MoveLibraries());
  EXPECT_EQ(on_disk_.name, system_ / "grid.dll");
  EXPECT_EQ(on_disk_.version, "1.0");
  EXPECT_THAT(incoming_, ::testing::FieldsAre("grid.dll", date, "12,345", "2.0"));
  EXPECT_TRUE(ReadBytes(system_ / "GRID.RW3") == old_library);
  EXPECT_TRUE(ReadBytes(system_ / "GRID.DLL") == new_library);

  const std::string header = Log().substr(0, Log().find('\n') + 1);
  // The date in the header isn't known beforehand, so the header is checked by its shape and then
  // reused as it stands for the comparison of the whole log.
  EXPECT_THAT(header, ::testing::MatchesRegex("Files installed by setup program on ..-[A-Z][a-z]{2}-..\\.\r\n"));
  EXPECT_EQ(Log(), header + "\r\nFile renamed from: " + system_ / "grid.dll to " + system_ / "grid.rw3\r\n\r\n" +
                       "File copied......: " + system_ / "grid.dll\r\nFile size........: 12,345\r\n" +
                       "File date/time...: " + date + "\r\n\r\n");
}

TEST_F(FileInstallerTest, WithNineBackupsTheFileIsOverwritten) {
  MakeRivals("a.dll");
  TakeAllBackupNames("a");
  // The log is found under its lower-case name and continued: the new entry follows the old text
  // directly, with no second header.
  WriteBytes(dest_ / "setup.log", "Earlier.\r\n");
  answers_ = {kReplace};
  EXPECT_TRUE(MoveLibraries());
  EXPECT_EQ(ReadBytes(system_ / "a.dll"), "new");
  // The library and its nine backups make ten names, so no further backup was made and none was
  // dropped.
  EXPECT_EQ(system_.Names().size(), 10U);
  EXPECT_THAT(ReadBytes(dest_ / "setup.log"), StartsWith("Earlier.\r\nFile copied"));
}

class AllAnswerTest : public FileInstallerTest, public ::testing::WithParamInterface<OverwriteChoice> {};

// Questions come in name order. File 1 gets no choice and is replaced, file 2 is skipped, file 3
// gets no choice and is skipped too, file 4 is replaced: a missing choice repeats the one before
// it, and starts out as replace. File 5 gets the answer for all, which then settles file 6 and, in
// the second run, file 7 without a question.
TEST_P(AllAnswerTest, HoldsForLaterFilesAndLaterRunsWhileOtherAnswersHoldForOneFile) {
  for (const char* name : {"1.dll", "2.dll", "3.dll", "4.dll", "5.dll", "6.dll"}) MakeRivals(name);
  answers_ = {std::nullopt, kSkip, std::nullopt, kReplace, GetParam()};
  EXPECT_TRUE(MoveLibraries());
  MakeRivals("7.dll");
  EXPECT_TRUE(MoveLibraries());

  std::vector<std::string> contents;
  for (char number = '1'; number <= '7'; ++number) contents.push_back(ReadBytes(system_.path() + number + ".dll"));
  const std::string all = GetParam() == kReplaceAll ? "new" : "old";
  EXPECT_THAT(contents, ElementsAre("new", "old", "old", "new", all, all, all));
  // Skipped files leave dest_ as well, not just those that were installed.
  EXPECT_THAT(dest_.Names(), ElementsAre("SETUP.LOG"));
}

INSTANTIATE_TEST_SUITE_P(Both, AllAnswerTest, ::testing::Values(kReplaceAll, kSkipAll));

TEST_F(FileInstallerTest, AFailedCopyKeepsTheOlderFileWithOrWithoutABackupAndTheNewOneLeaves) {
  MakeRivals("a.dll");
  MakeRivals("b.dll");
  TakeAllBackupNames("b");
  const std::vector<std::string> before = system_.Names();
  test::FaultPlan full = test::FullDisk();
  // Only writes below the system folder fail, so SETUP.LOG in dest_ can still be written.
  full.filter = [&](const host::Call& call) {
    return call.kind == CallKind::kWrite && call.path.starts_with(system_.path());
  };
  const test::Fault fault(full);

  answers_ = {kReplaceAll};
  boxes_.ExpectError("Error copying file " + system_ / "a.dll.  Unknown Copying Error!");
  boxes_.ExpectError("Error copying file " + system_ / "b.dll.  Unknown Copying Error!");
  EXPECT_FALSE(MoveLibraries());
  // For a.dll a backup name was free, for b.dll none was. Equal lists of names show that the first
  // left no backup behind and that the second lost none.
  EXPECT_EQ(system_.Names(), before);
  for (const char* name : {"a.dll", "b.dll"}) EXPECT_EQ(ReadBytes(system_ / name), "old");
  EXPECT_THAT(dest_.Names(), ElementsAre("SETUP.LOG"));
  EXPECT_THAT(Log(), Not(HasSubstr("File copied")));
}

TEST_F(FileInstallerTest, AFailedRenameStopsThatReplacement) {
  MakeRivals("a.dll");
  // A folder doesn't count as a taken backup name, so a.RW1 is still chosen and the rename fails
  // on it.
  fs::create_directory(system_ / "a.RW1");
  answers_ = {kReplace};
  boxes_.ExpectError(StartsWith("Error renaming file " + system_ / "a.dll to " + system_ / "a.RW1."));
  EXPECT_FALSE(MoveLibraries());
  EXPECT_EQ(ReadBytes(system_ / "a.dll"), "old");
  EXPECT_THAT(dest_.Names(), IsEmpty());
}

TEST_F(FileInstallerTest, FilesThatCannotBeReadAreNotIdentical) {
  MakeRivals("a.dll");
  // Without readable contents the comparison can't find the files equal, so the question is still
  // asked and uses up the queued answer. The copy then fails on the same fault.
  const test::Fault fault({.filter = test::CallsOf({CallKind::kRead}), .kind = test::FaultPlan::Kind::kFailFromThenOn});
  answers_ = {kReplace};
  boxes_.ExpectError("Error copying file " + system_ / "a.dll.  Error reading source file!");
  EXPECT_FALSE(MoveLibraries());
  EXPECT_EQ(ReadBytes(system_ / "a.dll"), "old");
  EXPECT_THAT(dest_.Names(), ElementsAre("SETUP.LOG"));
}

TEST_F(FileInstallerTest, AFileThatCannotBePlacedOrCommittedLeavesAllTheSame) {
  for (const char* name : {"a.dll", "b.dll"}) WriteBytes(dest_ / name, "new");
  const test::Fault fault({.filter = test::CallsOf({CallKind::kCommitFolder})});
  boxes_.ExpectError(StartsWith("Error copying file " + system_ / "a.dll.  "));
  EXPECT_FALSE(MoveLibraries());
  // The error is for a.dll, yet the file is in its place: the folder's commit failed after the
  // file had got there.
  EXPECT_THAT(system_.Names(), ElementsAre("a.dll", "b.dll"));
  EXPECT_THAT(dest_.Names(), ElementsAre("SETUP.LOG"));

  WriteBytes(dest_ / "c.dll", "new");
  boxes_.ExpectError(StartsWith("Error copying file " + system_ / "missing/c.dll.  "));
  EXPECT_FALSE(MoveLibraries(system_ / "missing/"));
  EXPECT_THAT(dest_.Names(), ElementsAre("SETUP.LOG"));
  EXPECT_THAT(Log(), Not(HasSubstr("c.dll")));
}

TEST_F(FileInstallerTest, AFileThatIsItsOwnTargetIsLeftAlone) {
  WriteBytes(dest_ / "a.dll", "only copy");
  // Through the link, source and target are one file. Treating them as two identical files and
  // removing the source would destroy the only copy.
  fs::create_directory_symlink(dest_.path(), system_ / "link");
  EXPECT_TRUE(MoveLibraries(system_ / "link/"));
  EXPECT_EQ(ReadBytes(dest_ / "a.dll"), "only copy");
}

TEST_F(FileInstallerTest, ALogThatCannotBeWrittenIsReportedOnceAndTheFilesStillMove) {
  for (const char* name : {"a.dll", "b.dll"}) WriteBytes(dest_ / name, "new");
  test::FaultPlan full = test::FullDisk();
  full.tear = true;
  full.filter = [](const host::Call& call) { return call.kind == CallKind::kWrite && call.path.ends_with(".LOG"); };
  const test::Fault fault(full);

  // Two files are moved but one box is expected, so the report isn't repeated for b.dll. The
  // failed log also makes the run count as failed.
  boxes_.ExpectError("Error writing file " + dest_ / "SETUP.LOG.  The disk is full.");
  EXPECT_FALSE(MoveLibraries());
  EXPECT_THAT(system_.Names(), ElementsAre("a.dll", "b.dll"));
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace quorvel
