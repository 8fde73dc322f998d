/*
 * Writes SETUP.INI into a temporary folder, reads it back and checks the settings, the error boxes
 * that end the installer, and the drive helpers. Boxes are scripted on the fixture before the call
 * that raises them, so each expectation has to stand ahead of its read.
 */
#include "setup/installer_settings.h"

#include "platform/host/path.h"
#include "setup/setup_fixture.h"
#include "support/faults.h"

namespace quorvel {
namespace {

using install::DriveClass;
using ::testing::ElementsAre;

using InstallerSettingsTest = test::SetupFixture;

TEST_F(InstallerSettingsTest, KeysCountOnlyAsWrittenAndTheLastOneWins) {
  // The value matches in any case but the key does not, so the lower-case key and the one after a
  // space are ignored. An empty value leaves the earlier one. The second product line therefore
  // wins, and the image path stays d:\images, in capitals.
  const std::optional<InstallerSettings> settings = ReadSettings(
      "[Setup]\r\nProgramToInstall=OLVESSA FOR WINDOWS\r\nProgramToInstall=quorvel for windows\r\n"
      "programtoinstall=Talvoren For Windows\r\n ProgramToInstall=nonsense\r\nProgramToInstall=\r\n"
      "CDRomImagePath=d:\\images\r\nCDRomImagePath=\r\n");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->product->code, ProductCode::kQuorvel);
  EXPECT_THAT(settings->protected_ini_files, ElementsAre("OLVESWN.INI", "QUORVELW.INI"));
  EXPECT_EQ(settings->cd_image_path, "D:\\IMAGES");

  // Naming no product is not an error at this stage, so callers must check for a null product
  // before using it.
  EXPECT_EQ(ReadSettings("").value().product, nullptr);
}

TEST_F(InstallerSettingsTest, AFileThatIsMissingUnreadableOrNamesNoKnownProductEndsTheInstaller) {
  const auto expect_termination = [&](const std::string& problem) {
    boxes_.ExpectError("The file " + source_ / "SETUP.INI " + problem + "  Installation terminated!");
  };
  expect_termination("could not be found.");
  // Calls the reader directly, because the ReadSettings helper would create the very file that has
  // to be missing.
  EXPECT_FALSE(ReadInstallerSettings(source_ / "setup", DriveClass::kFixedDisk));

  expect_termination("contains an invalid program to install.");
  // The trailing space makes the first name unknown, and that fails the read although a valid line
  // follows.
  EXPECT_FALSE(ReadSettings("ProgramToInstall=Quorvel For Windows \nProgramToInstall=Quorvel For Windows"));

  expect_termination("could not be read.  The drive reported an error.");
  const test::Fault fault({.filter = test::CallsOf({host::CallKind::kRead})});
  EXPECT_FALSE(ReadSettings("ProgramToInstall=Quorvel For Windows"));
}

TEST_F(InstallerSettingsTest, OnADiscTheImagePathIsOnThatDisc) {
  test::WriteBytes(source_ / "setup", "");
  const std::string root = install::DriveRoot(source_.path());
  // A drive letter in the path is dropped, so both spellings end up under the root of the disc
  // that holds the installer.
  for (const std::string path : {"d:\\images", "\\images"}) {
    EXPECT_EQ(ReadSettings("CDRomImagePath=" + path, DriveClass::kCdRom)->cd_image_path, host::Join(root, "IMAGES"));
  }
  EXPECT_EQ(install::DriveRoot("/proc/self/status"), "/proc");
  EXPECT_EQ(install::ProbeDriveClass(source_ / "setup"), DriveClass::kFixedDisk);
  EXPECT_EQ(install::ProbeDriveClass("E:\\SETUP.EXE"), DriveClass::kUnknown);
}

}  // namespace
}  // namespace quorvel
