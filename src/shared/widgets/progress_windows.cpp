/*
 * Opens the status and wait windows and keeps a window up while its caller works. OpenStatus shows
 * its window at once, whereas the one from OpenWait stays hidden until its first ShowLines, which
 * calls ShowWhileWorking itself.
 */
#include "shared/widgets/progress_windows.h"

#include <QCoreApplication>

#include "shared/widgets/focus_return.h"
#include "shared/widgets/status_window.h"
#include "shared/widgets/wait_window.h"

namespace quorvel {
namespace {

constexpr const char* kWorkingProperty = "shownWhileWorking";

}  // namespace

ProgressWindows::ProgressWindows() { RememberFocus(); }

std::unique_ptr<StatusDisplay> ProgressWindows::OpenStatus(const StatusRequest& request) {
  std::unique_ptr<TvdStatusForm> window = TvdStatusForm::CreateStatus(request);
  ShowWhileWorking(*window);
  return window;
}

std::unique_ptr<WaitDisplay> ProgressWindows::OpenWait() { return std::make_unique<TvdWaitForm>(); }

void ShowWhileWorking(QWidget& window) {
  ReturnFocusAfter(window);
  window.setProperty(kWorkingProperty, true);
  // Set before the window is shown, since Qt does not apply a new modality to a visible window.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  QCoreApplication::processEvents();
}

bool IsShownWhileWorking(const QWidget& window) { return window.property(kWorkingProperty).toBool(); }

}  // namespace quorvel
