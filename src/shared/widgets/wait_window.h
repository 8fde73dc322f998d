#pragma once

#include "platform/widgets/dialog.h"
#include "shared/progress.h"

class QLabel;

namespace quorvel {

/// "Please Wait!" while files are backed up or restored. It appears with its first lines, and cannot be closed.
class TvdWaitForm : public Dialog, public WaitDisplay {
  Q_OBJECT

 public:
  TvdWaitForm();

  void ShowLines(std::string_view first, std::string_view second) override;
  void reject() override {}

 private:
  void WaitUntilOnScreen();

  QLabel* first_;
  QLabel* second_;
};

}  // namespace quorvel
