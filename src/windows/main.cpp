/*
 * Sets up the application, its data folder, help, settings and storage engine in that order, then
 * shows the main window and runs the event loop. A storage engine that fails to start ends the
 * program before any window appears.
 */
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>

#include "database/settings.h"
#include "database/storage.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/host/termination.h"
#include "platform/widgets/help_launcher.h"
#include "shared/widgets/application.h"
#include "windows/frame/main_window.h"
#include "windows/frame/program_texts.h"

namespace quorvel {
namespace {

/// When the host asks the program to end, nobody is there to answer questions: it is an emergency exit.
void ExitWhenTerminated(QApplication& application) {
  const host::Result<int> request = host::WatchForTermination();
  // Without a watch the program simply runs on.
  if (!request) return;
  auto* notifier = new QSocketNotifier(*request, QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
    // Switched off at the first signal, so that input left unread can't activate it again.
    notifier->setEnabled(false);
    QCoreApplication::exit();
  });
}

int Run(int argc, char** argv) {
  Application application(argc, argv, kProgramName);
  DataFolder = host::FolderPart(host::ProgramFile());
  const HelpLauncher help(DataFolder + "quorvelw.hlp");
  ProgramSettings = TQuorvelIniRecord::Create();
  if (!InitStorageEngine()) return EXIT_FAILURE;

  ExitWhenTerminated(application);
  TParentForm main_window;
  main_window.showMaximized();
  // Waits for the event loop to start, and passes the arguments without the program name: argc 3
  // gives two strings.
  QTimer::singleShot(0, &main_window, [&] { main_window.StartUp({argv + 1, argv + argc}); });
  return Application::exec();
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) { return quorvel::Run(argc, argv); }
