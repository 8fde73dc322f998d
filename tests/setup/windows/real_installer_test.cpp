// The distribution as the build made it, on a real display.

#include <gmock/gmock.h>

#include "platform/install/support/menus.h"
#include "platform/widgets/qt_text.h"
#include "support/widgets/desktop.h"
#include "support/widgets/driving.h"

namespace quorvel {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using ::testing::HasSubstr;

// Steers the built installer and the installed programs from outside, by window titles and key
// presses. What the installer did is judged from its exit code and from the files it leaves in the
// home folder.
class RealInstallerTest : public ::testing::Test {
 protected:
  /// An unexpected box takes the keyboard and so fails the wait.
  void Answer(const QString& window, const QString& key = "Return") {
    desktop_.WaitForActiveWindow(window);
    desktop_.Press({key});
  }

  // Stops once the paths are accepted, because the next boxes differ: a first installation asks to
  // create the directory, while a repeated one goes straight on to Directory Setup.
  QProcess& StartInstalling() {
    QProcess& setup = desktop_.Start(test::BuiltFile("dist/setup"));
    Answer("VELD Setup Program");
    Answer("Disclaimer", "alt+y");
    Answer("Installation Paths");
    return setup;
  }

  void ExpectCompletion(QProcess& setup) {
    Answer("Information");
    // The exit status and code mean something only after the process has ended, so this wait comes
    // first.
    ASSERT_TRUE(test::WaitUntil([&] { return setup.state() == QProcess::NotRunning; }));
    EXPECT_EQ(setup.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(setup.exitCode(), 0);
  }

  // Runs the command taken from the menu entry through a shell, so a broken entry fails here even
  // if the program itself is sound.
  QProcess& Launch(const std::string& name) {
    const std::string entry = test::MenuEntryFile(desktop_.home(), name);
    EXPECT_TRUE(test::IsValidDesktopFile(entry));
    return desktop_.Start("/bin/sh", {"-c", ToQt(test::ShellCommandOf(entry))});
  }

  std::string Installed(const std::string& name) const { return desktop_.home() / ("QUORVELW/" + name); }

  test::Desktop desktop_;
};

TEST_F(RealInstallerTest, InstallsAProgramThatStartsFromTheMenuAndInstallsAgainWhileItRuns) {
  QProcess& first = StartInstalling();
  Answer("Confirm");  // Create the directory?
  Answer("Directory Setup");
  Answer("Confirm");  // Create the group?
  ExpectCompletion(first);
  EXPECT_THAT(ReadBytes(Installed("READ_ME.1ST")), HasSubstr("Quorvel For Windows"));
  EXPECT_THAT(ReadBytes(Installed("SETUP.LOG")), HasSubstr("File copied......: " + Installed("vendinfo.diz")));
  // The line breaks at both ends pin the whole line: the key starts it, and nothing may follow the
  // icon's path.
  EXPECT_THAT(ReadBytes(test::MenuEntryFile(desktop_.home(), "quorvel-for-windows")),
              HasSubstr("\nIcon=" + Installed("quorvelw.svg\n")));

  Launch("quorvel-for-windows-help");
  desktop_.WaitForActiveWindow("Contents - Quorvel Help");

  // Two files stand for the user's own data and one for an outdated program file. The second
  // installation must keep the first two and replace the third.
  const std::string settings = "[Defaults]\r\nShowTipsAtStartup=FALSE\r\n";
  WriteBytes(Installed("quorvelw.ini"), settings);
  WriteBytes(Installed("friends.dat"), "a database");
  WriteBytes(Installed("quorvelw.hlp"), "of an older version");
  // Started before the second installation and left open, so that files are replaced while the
  // program is in use.
  QProcess& program = Launch("quorvel-for-windows");
  desktop_.WaitForActiveWindow("Quorvel For Windows - [Quorvel Databases]");

  QProcess& second = StartInstalling();
  Answer("Directory Setup");
  Answer("Warning", "alt+n");  // Overwrite the settings file?
  Answer("Confirm", "alt+n");
  ExpectCompletion(second);
  EXPECT_EQ(program.state(), QProcess::Running);
  EXPECT_EQ(ReadBytes(Installed("quorvelw.ini")), settings);
  EXPECT_EQ(ReadBytes(Installed("friends.dat")), "a database");
  EXPECT_EQ(ReadBytes(Installed("quorvelw.hlp")), ReadBytes(FromQt(test::BuiltFile("bin/quorvelw.hlp"))));
}

}  // namespace
}  // namespace quorvel
