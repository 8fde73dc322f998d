/*
 * Runs the help viewer as a child process and steers it through its standard input. The first
 * request starts the process; later ones reuse it while it runs and start it again once it has
 * ended.
 */
#include "platform/widgets/help_launcher.h"

#include <QProcess>

#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/widgets/qt_text.h"
#include "shared/messages.h"

namespace quorvel {

HelpLauncher::HelpLauncher(std::string help_file)
    : help_file_(std::move(help_file)), viewer_(std::make_unique<QProcess>()) {
  viewer_->setProcessChannelMode(QProcess::ForwardedChannels);
}

HelpLauncher::~HelpLauncher() {
  viewer_->kill();
  viewer_->waitForFinished();
}

void HelpLauncher::Show(HelpContext context) {
  if (viewer_->state() == QProcess::NotRunning && !StartViewer()) {
    ShowMessageBox("Error", "The help viewer could not be started.");
    return;
  }
  // The viewer reads one context a line, so the newline completes the request: context 16 goes out
  // as "16" and a line end.
  viewer_->write(QByteArray::number(static_cast<int>(context)) + '\n');
}

bool HelpLauncher::StartViewer() {
  const host::Result<std::string> program = host::HostPath(host::FolderPart(help_file_) + "quorvel-help");
  if (!program) return false;
  viewer_->start(ToQt(*program), {ToQt(help_file_), "-"});
  return viewer_->waitForStarted();
}

}  // namespace quorvel
