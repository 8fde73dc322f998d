/*
 * Gives setup tests a filled source folder, separate temporary target folders and scripted message
 * boxes. ReadSettings writes and parses SETUP.INI, and MakeInstallation joins the result to the
 * folder paths. The Expect helpers put their boxes in the script, so a test calls them before the
 * action that shows those boxes.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/install/support/archives.h"
#include "platform/install/support/menus.h"
#include "setup/installation.h"
#include "support/scripted_user.h"

namespace quorvel::test {

/// A source folder with the read-me files, and empty folders to install into.
class SetupFixture : public ::testing::Test {
 protected:
  SetupFixture() {
    for (const char* name : {"DESC.SDI", "FILE_ID.DIZ", "READ_ME.1ST", "READ_ME.BAT", "VENDINFO.DIZ"}) {
      WriteBytes(source_ / name, name);
    }
  }

  std::optional<InstallerSettings> ReadSettings(const std::string& contents,
                                                install::DriveClass drive = install::DriveClass::kFixedDisk) {
    WriteBytes(source_ / "SETUP.INI", contents);
    // The reader is given the path of the setup program and looks for SETUP.INI beside it; the
    // program itself need not exist.
    return ReadInstallerSettings(source_ / "setup", drive);
  }

  Installation MakeInstallation(const std::string& settings = "ProgramToInstall=Quorvel For Windows") {
    // Suits only settings that parse, since value() throws when the read was refused.
    return {ReadSettings(settings).value(), source_.path(), dest_.path(), windows_.path(), system_.path()};
  }

  void ExpectGroupQuestion(Answer answer) {
    boxes_.ExpectQuestion(BoxType::kConfirmation, "Create a Program Manager group and icon now?", answer);
  }

  void ExpectStopAfterExtraction() {
    // Answering No to the warning is what leads to the final error box, so the two belong together
    // in this order.
    boxes_.ExpectQuestion(BoxType::kWarning,
                          "One or more errors occurred when attempting to install the program to the destination "
                          "directory.  Continue with installation?",
                          Answer::kNo);
    boxes_.ExpectError("Installation NOT successful!");
  }

  const TempHome home_;
  const TempFolder source_;
  const TempFolder dest_;
  const TempFolder windows_;
  const TempFolder system_;
  ScriptedBoxes boxes_;
};

}  // namespace quorvel::test
