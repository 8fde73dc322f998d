#pragma once

#include "shared/installed.h"
#include "shared/progress.h"

class QWidget;

namespace quorvel {

/// Status and wait displays as real windows, for the life of the object.
class ProgressWindows : public ProgressDisplays {
 public:
  ProgressWindows();

  std::unique_ptr<StatusDisplay> OpenStatus(const StatusRequest& request) override;
  std::unique_ptr<WaitDisplay> OpenWait() override;

 private:
  Installed<ProgressDisplays> installed_{*this};
};

/// Shows a window that bars all the others, and returns at once: its caller does the work and serves the events.
void ShowWhileWorking(QWidget& window);
bool IsShownWhileWorking(const QWidget& window);

}  // namespace quorvel
