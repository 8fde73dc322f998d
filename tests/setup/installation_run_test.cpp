/*
 * Runs whole installations, from unpacking the product archive through moving shared files to
 * creating the program group. A test writes an archive into source_, scripts the boxes it expects,
 * calls Install() and checks the outcome and the folders. The fixture is itself the
 * ExtractionDisplay, so the gauge values reported during unpacking end up in gauge_.
 */
#include "setup/installation_run.h"

#include <filesystem>

#include "setup/setup_fixture.h"
#include "support/faults.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

using test::Answer;
using test::ReadBytes;
using test::WriteArchive;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

class InstallationRunTest : public test::SetupFixture, public ExtractionDisplay {
 protected:
  // Clearing here means that gauge_ holds the values of the archive opened last.
  void Open(std::string_view /*archive_file*/) override { gauge_.clear(); }
  void SetCompressedFileGauge(int percent) override { gauge_.push_back(percent); }
  bool ShowCurrentFile(std::string_view /*name*/, int /*percent*/, std::string_view /*bytes*/) override { return true; }
  void Close(bool /*extract_error*/) override {}

  RunOutcome Install() {
    // No test here sets up a clash between libraries, so any overwrite question is a failure. The
    // policy is made anew for each run, and no choice carries over to the next.
    OverwritePolicy policy([](const FileFacts& on_disk, const FileFacts&) {
      ADD_FAILURE() << "asked about " << on_disk.name;
      return std::nullopt;
    });
    return RunInstallation(installation_, *this, policy, [] {});
  }

  void InstallWithoutGroup() {
    ExpectGroupQuestion(Answer::kNo);
    EXPECT_EQ(Install(), RunOutcome::kInstalled);
  }

  // Not const, because tests exchange the product or the Windows version before they install.
  Installation installation_ = MakeInstallation();
  const std::string archive_ = source_ / "QUORVELW.1";
  std::vector<int> gauge_;
};

class ProductTest : public InstallationRunTest,
                    public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(ProductTest, InstallsFromItsOwnArchiveProtectsItsOwnSettingsAndGetsItsOwnGroup) {
  const auto& [name, base] = GetParam();
  installation_ = MakeInstallation("CDRomImagePath=D:\\IMAGES\nProgramToInstall=" + name + " for windows");
  EXPECT_STRCASEEQ(std::string(installation_.product().default_folder).c_str(), ("C:\\" + base).c_str());
  // The archive spells the settings file ".Ini" while the one on disk ends in ".ini"; the question
  // must come up all the same.
  WriteArchive(source_ / (base + ".1"),
               {{base + ".exe"}, {base + ".hlp"}, {"quorvel-help"}, {base + ".Ini", "new"}, {"OTHER.INI", "new"}});
  for (const char* file : {"BRISDATA.DAT", "BRISDATA.IX"}) WriteBytes(source_ / file, "");
  for (const std::string& file : {base + ".ini", std::string("OTHER.INI")}) WriteBytes(dest_ / file, "mine");

  // Only the product's own settings file is asked about. OTHER.INI is replaced without a question,
  // although it exists too.
  boxes_.ExpectQuestion(BoxType::kWarning, "Overwrite existing " + dest_ / base + ".ini file?  (We recommend No.)",
                        Answer::kNo);
  ExpectGroupQuestion(Answer::kYes);
  EXPECT_EQ(Install(), RunOutcome::kInstalledWithGroup);

  // Five entries make steps of 20. The declined settings file is the fourth, so its 60 is missing,
  // but it still counts towards the total and OTHER.INI comes at 80.
  EXPECT_THAT(gauge_, ElementsAre(0, 20, 40, 80));
  EXPECT_EQ(ReadBytes(dest_ / (base + ".ini")), "mine");
  EXPECT_EQ(ReadBytes(dest_ / "OTHER.INI"), "new");
  // The data files lie in the source folder for all products, but one product alone installs them.
  EXPECT_EQ(fs::exists(dest_ / "BRISDATA.IX"), name == "brisance");
  EXPECT_THAT(ReadBytes(test::MenuEntryFile(home_, name + "-for-windows")), HasSubstr(dest_ / base + ".exe\""));
  EXPECT_THAT(ReadBytes(test::MenuEntryFile(home_, name + "-for-windows-help")), HasSubstr(dest_ / base + ".hlp\""));
}

INSTANTIATE_TEST_SUITE_P(All, ProductTest,
                         ::testing::Values(std::pair("talvoren", "talvorw"), std::pair("quorvel", "quorvelw"),
                                           std::pair("brisance", "briswn"), std::pair("olvessa", "olveswn")));

TEST_F(InstallationRunTest, SharedFilesGoToTheirWindowsFolders) {
  // This library comes from the source folder and not from the archive, and must reach the system
  // folder too.
  WriteBytes(source_ / "XCDUNZIP.DLL", "");
  WriteArchive(archive_, {{"GRID.VBX"}, {"XADOS.PIF"}, {"XANT.EXE"}, {"ARJ.PIF"}, {"OTHER.EXE"}});
  InstallWithoutGroup();
  EXPECT_THAT(system_.Names(), ElementsAre("GRID.VBX", "XADOS.PIF", "XANT.EXE", "XCDUNZIP.DLL"));
  EXPECT_THAT(windows_.Names(), ElementsAre("ARJ.PIF"));
  EXPECT_THAT(dest_.Names(), ElementsAre("DESC.SDI", "FILE_ID.DIZ", "OTHER.EXE", "READ_ME.1ST", "READ_ME.BAT",
                                         "SETUP.LOG", "VENDINFO.DIZ"));
}

TEST_F(InstallationRunTest, ASharedFileThatTheSystemFolderHasNoRoomForLeavesAndNoLaterStepMovesIt) {
  WriteArchive(archive_, {{"GRID.VBX", "grid"}, {"XADOS.PIF", "xados"}, {"ARJ.PIF", "arj"}, {"OTHER.EXE", "other"}});
  test::FaultPlan full = test::FullDisk();
  // Writes to the Windows folder still work, so a file that the system folder refused could
  // wrongly end up there in a later step.
  full.filter = [&](const host::Call& call) {
    return call.kind == host::CallKind::kWrite && call.path.starts_with(system_.path());
  };
  const test::Fault fault(full);

  for (const char* name : {"GRID.VBX", "XADOS.PIF"}) {
    boxes_.ExpectError("Error copying file " + system_ / name + ".  Unknown Copying Error!");
  }
  boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("when installing the program"), Answer::kYes);
  InstallWithoutGroup();
  EXPECT_THAT(system_.Names(), IsEmpty());
  // XADOS.PIF has the same extension as ARJ.PIF. It must not follow it here after its own move has
  // failed, which works because a failed file leaves dest_ at once.
  EXPECT_THAT(windows_.Names(), ElementsAre("ARJ.PIF"));
  EXPECT_THAT(dest_.Names(), ElementsAre("DESC.SDI", "FILE_ID.DIZ", "OTHER.EXE", "READ_ME.1ST", "READ_ME.BAT",
                                         "SETUP.LOG", "VENDINFO.DIZ"));
  const std::string log = ReadBytes(dest_ / "SETUP.LOG");
  EXPECT_THAT(log, HasSubstr("File copied......: " + windows_ / "arj.pif\r\n"));
  EXPECT_THAT(log, Not(HasSubstr("xados.pif")));
  EXPECT_THAT(log, Not(HasSubstr("grid.vbx")));
}

TEST_F(InstallationRunTest, AReadOnlySourceInstallsTwiceButAFileThatTheUserProtectedStays) {
  // The mode is octal for a regular file that all may read and run but nobody may write.
  WriteArchive(archive_, {{"quorvelw", "new", 0100555}});
  for (const std::string& name : source_.Names()) fs::permissions(source_ / name, fs::perms::owner_read);
  InstallWithoutGroup();
  // The second run has to replace what the first one installed, so read-only sources must not
  // leave copies that block it.
  InstallWithoutGroup();

  WriteBytes(dest_ / "DESC.SDI", "mine");
  // This time the target itself was made read-only after the installation. That protection is
  // respected: the copy fails and the contents stay.
  fs::permissions(dest_ / "DESC.SDI", fs::perms::owner_read);
  boxes_.ExpectError("Error copying file " + dest_ / "DESC.SDI.  Unable to open target file!");
  boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("Continue with installation?"), Answer::kYes);
  InstallWithoutGroup();
  EXPECT_EQ(ReadBytes(dest_ / "DESC.SDI"), "mine");
}

TEST_F(InstallationRunTest, SettingsAreReplacedOnYesAndAnArchiversPifOnlyOnTheOlderSystem) {
  WriteArchive(archive_, {{"QUORVELW.INI", "new"}, {"PKZIP.PIF", "new"}});
  for (const int minor : {95, 10}) {
    installation_.windows_version = {3, minor};
    // Written again in each round, since the round before has replaced at least the settings file.
    for (const char* name : {"QUORVELW.INI", "pkzip.pif"}) WriteBytes(dest_ / name, "mine");
    boxes_.ExpectQuestion(BoxType::kWarning, StartsWith("Overwrite existing"), Answer::kYes);
    EXPECT_TRUE(ExtractProductArchive(installation_, *this));
    EXPECT_EQ(ReadBytes(dest_ / "QUORVELW.INI"), "new");
    // With version 3.95 the existing file stays, with 3.10 the one from the archive replaces it.
    // Neither case asks a question about it.
    EXPECT_EQ(ReadBytes(dest_ / "pkzip.pif"), minor == 95 ? "mine" : "new");
  }
}

TEST_F(InstallationRunTest, AMissingTruncatedOrCorruptArchiveAndAFullDiskEachGiveTheirMessage) {
  WriteBytes(dest_ / "quorvelw", "old");
  // Each failure must leave the earlier program untouched and no partial file beside it, so the
  // next case starts from the same state.
  const auto expect_failure = [&](const test::ScriptedBoxes::Text& message) {
    boxes_.ExpectError(message);
    ExpectStopAfterExtraction();
    EXPECT_EQ(Install(), RunOutcome::kStopped);
    EXPECT_THAT(dest_.Names(), ElementsAre("quorvelw"));
    EXPECT_EQ(ReadBytes(dest_ / "quorvelw"), "old");
  };
  const auto no_count = StartsWith("Unable to determine number of files in ZIP archive.  This can be caused");
  expect_failure(no_count);

  WriteArchive(archive_, {{"quorvelw", test::Noise(100'000)}});
  const std::string sound = ReadBytes(archive_);
  // A ZIP archive keeps its directory, with the number of entries, at its end. Cutting the end off
  // therefore gives the same message as having no archive at all.
  WriteBytes(archive_, sound.substr(0, 90'000));
  expect_failure(no_count);
  // Four bytes are exchanged for four, so the length and the directory stay intact. The count can
  // be read, and the damage shows up only in the data of the entry.
  WriteBytes(archive_, std::string(sound).replace(90'000, 4, "oops"));
  expect_failure("Error in Zip Structure");

  // The archive is whole again, which leaves the full disk as the one cause of failure.
  WriteBytes(archive_, sound);
  const test::Fault full(test::FullDisk(2));
  expect_failure("Disk Full");
}

TEST_F(InstallationRunTest, AfterErrorsTheUserChoosesWhetherToGoOn) {
  fs::remove(source_ / "READ_ME.BAT");
  // No archive is written, so both rounds begin with the extraction error and go on from there.
  // The answer that varies is the one to the second question, after the missing READ_ME.BAT.
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    boxes_.ExpectError(StartsWith("Unable to determine"));
    boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("attempting to install"), Answer::kYes);
    boxes_.ExpectError("File not found: " + source_ / "read_me.bat");
    boxes_.ExpectQuestion(BoxType::kWarning,
                          "One or more errors occurred when installing the program to the destination directory.  "
                          "Continue with installation?",
                          answer);
    answer == Answer::kYes ? ExpectGroupQuestion(Answer::kNo) : boxes_.ExpectError("Installation NOT successful!");
    EXPECT_EQ(Install(), answer == Answer::kYes ? RunOutcome::kInstalled : RunOutcome::kStopped);
  }
  // One missing file doesn't keep the others from being copied.
  EXPECT_THAT(dest_.Names(), IsSupersetOf({"DESC.SDI", "VENDINFO.DIZ"}));
}

TEST_F(InstallationRunTest, ARefusedGroupOrIconIsReported) {
  // The archive lacks the product's program, so there is nothing an icon could start.
  WriteArchive(archive_, {{"no program"}});
  WriteBytes(home_ / ".config", "a file in the folder's place");
  for (const char* message : {"Unable to create group!", "Unable to create icon!"}) {
    ExpectGroupQuestion(Answer::kYes);
    boxes_.ExpectError(message);
    boxes_.ExpectError("Setup could not create a group and/or icon within Program Manager.");
    EXPECT_EQ(Install(), RunOutcome::kStopped);
    // After the first round this removes the file that blocked the group. The second round can
    // then create the group and gets as far as the icon.
    fs::remove_all(home_ / ".config");
  }
}

TEST_F(InstallationRunTest, ARefusedGroupLeavesNothingInTheDesktopsFolders) {
  WriteArchive(archive_, {{"quorvelw", "program"}, {"quorvelw.hlp", "help"}, {"quorvel-help", "viewer"}});
  // The folder is made beforehand so that each refusal can be checked against the same state: it
  // exists and is empty.
  fs::create_directories(home_ / ".local/share");
  const std::string config = home_ / ".config/";
  const auto expect_refusal = [&] {
    ExpectGroupQuestion(Answer::kYes);
    boxes_.ExpectError("Unable to create group!");
    boxes_.ExpectError("Setup could not create a group and/or icon within Program Manager.");
    EXPECT_EQ(Install(), RunOutcome::kStopped);
    EXPECT_THAT(home_.Names(), ElementsAre(".config", ".local"));
    EXPECT_TRUE(fs::is_empty(home_ / ".local/share"));
  };

  WriteBytes(home_ / ".config", "a file in the folder's place");
  expect_refusal();
  // The file in the way belongs to the user, so cleaning up must not remove it.
  EXPECT_EQ(ReadBytes(home_ / ".config"), "a file in the folder's place");

  fs::remove(home_ / ".config");
  fs::create_directory(config);
  test::FaultPlan full = test::FullDisk();
  // Only writes below .config fail. Anything already placed in .local/share by then has to be
  // taken back.
  full.filter = [&](const host::Call& call) {
    return call.kind == host::CallKind::kWrite && call.path.starts_with(config);
  };
  const test::Fault fault(full);
  expect_refusal();
  // The folder was there before the run, so it stays, but with nothing left in it.
  EXPECT_TRUE(fs::is_empty(config));
}

}  // namespace
}  // namespace quorvel
