/*
 * Runs real programs on a private X server and drives them through xdotool and xclip. The
 * constructor first builds the environment that every process here receives, then starts the
 * display, whose number goes into that environment, and then the window manager, which needs it.
 * Waiting is done by polling, and a step that fails or takes too long throws through Require.
 */
#include "support/widgets/desktop.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <stdexcept>

#include "platform/widgets/qt_text.h"
#include "support/widgets/driving.h"

namespace quorvel::test {
namespace {

constexpr char kOnADesktop[] = "QUORVEL_TESTS_ON_A_DESKTOP";

void Require(bool condition, const QString& what) {
  if (!condition) throw std::runtime_error(FromQt(what));
}

}  // namespace

Desktop::Desktop() {
  // keys() returns a list of its own, so removing entries inside the loop is sound. The session's
  // own settings must go, or programs could reach the real desktop or pick another platform
  // plugin.
  for (const QString& name : environment_.keys()) {
    if (name.startsWith("XDG_") || name.startsWith("QT_") || name.startsWith("WAYLAND_")) environment_.remove(name);
  }
  environment_.insert("HOME", QDir::cleanPath(ToQt(home_.path())));
  environment_.insert("LC_ALL", "C.UTF-8");
  environment_.insert("QT_QPA_PLATFORM", "xcb");
  environment_.insert("QT_XCB_GL_INTEGRATION", "none");
  environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // No printer of the machine's: a print goes to a file, as the tests expect.
  environment_.insert("CUPS_SERVER", QDir::cleanPath(ToQt(home_.path())) + "/no-print-server");
  // The X and font libraries keep memory until the end; the in-process tests watch for leaks of ours.
  environment_.insert("ASAN_OPTIONS", "detect_leaks=0");
  StartDisplay();
  StartWindowManager();
}

Desktop::~Desktop() {
  // Ends the newest process first, so the display, started before all others, outlasts its
  // clients.
  for (; !processes_.empty(); processes_.pop_back()) {
    QProcess& process = *processes_.back();
    // The display, which goes last, gets the chance to remove its socket.
    processes_.size() == 1 ? process.terminate() : process.kill();
    process.waitForFinished();
  }
}

QProcess& Desktop::Start(const QString& program, const QStringList& arguments) {
  // The vector holds pointers, so the returned reference stays valid when more processes are
  // added.
  QProcess& process = *processes_.emplace_back(std::make_unique<QProcess>());
  process.setProcessEnvironment(environment_);
  // Errors show up in the test's own output, while standard output stays readable for the caller;
  // both start-up waits below depend on that.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Runs in the child before the program starts, so that the program also ends when the test dies
  // without running destructors.
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process.start(program, arguments);
  Require(process.waitForStarted(), "cannot start " + program);
  return process;
}

QString Desktop::WaitForActiveWindow(const QString& title, const QString& not_this) {
  QString window;
  QString active;
  const bool came = WaitUntil([&] {
    window = Xdotool({"getactivewindow"});
    active = Xdotool({"getwindowname", window});
    // Two windows can share a title, as when one dialog follows another, so the id decides which
    // of them counts.
    return active == title && window != not_this;
  });
  Require(came, "waited for the window \"" + title + "\", but \"" + active + "\" is active");
  return window;
}

QString Desktop::DescribeFocus() {
  // Chained xdotool commands: the first picks the window and the second names it.
  return "the window manager says that \"" + Xdotool({"getactivewindow", "getwindowname"}) +
         "\" is active, and the display gives the keys to \"" + Xdotool({"getwindowfocus", "getwindowname"}) + '"';
}

void Desktop::Press(const QStringList& keys) { Xdotool(QStringList{"key"} + keys); }

// The "--" ends the options, so a text that begins with a dash is typed too.
void Desktop::Type(const QString& text) { Xdotool({"type", "--", text}); }

QString Desktop::Clipboard() { return Run("xclip", {"-out", "-selection", "clipboard"}); }

QString Desktop::Selected() { return Run("xclip", {"-out", "-selection", "primary"}); }

QString Desktop::RunTestsHere(const QString& filter) {
  // The mark goes into a copy, so programs started by Start or Run do not get it.
  QProcessEnvironment tests_environment = environment_;
  tests_environment.insert(kOnADesktop, "1");
  QProcess tests;
  tests.setProcessEnvironment(tests_environment);
  tests.setProcessChannelMode(QProcess::MergedChannels);
  tests.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
  // -1 waits without a limit, as a group of tests may take longer than the default 30 seconds.
  Require(tests.waitForFinished(-1), "the tests did not finish: " + filter);
  const QString printed = QString::fromUtf8(tests.readAll());
  // A crash counts as a failure even if the exit code reads 0.
  return tests.exitStatus() == QProcess::NormalExit && tests.exitCode() == 0 ? QString() : printed;
}

QString Desktop::Xdotool(const QStringList& arguments) { return Run("xdotool", arguments).trimmed(); }

QString Desktop::Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(environment_);
  process.start(program, arguments);
  // The exit code is not looked at: a query that fails, as when no window is active yet, just
  // returns what it printed, and the polling goes on.
  Require(process.waitForFinished(), program + " did not finish: " + arguments.join(' '));
  return QString::fromUtf8(process.readAllStandardOutput());
}

void Desktop::StartDisplay() {
  // With -displayfd the server picks a free display number itself and writes it to descriptor 1,
  // its standard output, once it is ready. A line "99" becomes ":99" in DISPLAY.
  QProcess& server = Start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
  Require(WaitUntil([&] { return server.canReadLine(); }), "the display did not come up");
  environment_.insert("DISPLAY", ':' + QString::fromUtf8(server.readLine()).trimmed());
}

void Desktop::StartWindowManager() {
  // The startup command runs once openbox is up, so its output serves as the signal.
  QProcess& manager = Start("openbox", {"--sm-disable", "--startup", "echo ready"});
  Require(WaitUntil([&] { return manager.readAllStandardOutput().contains("ready"); }), "openbox did not come up");
}

bool RunsOnADesktop() { return qEnvironmentVariableIsSet(kOnADesktop); }

QString BuiltFile(const QString& name) {
  // Climbs from the folder of the test program to the one that holds CMakeCache.txt; cdUp fails at
  // the root, which ends the search with an exception.
  QDir folder(QCoreApplication::applicationDirPath());
  while (!folder.exists("CMakeCache.txt")) Require(folder.cdUp(), "this test is not in a build folder");
  return folder.filePath(name);
}

}  // namespace quorvel::test
