#pragma once

#include <QApplication>

#include "shared/widgets/message_boxes.h"
#include "shared/widgets/progress_windows.h"

namespace quorvel {

/// What every program of ours needs around its windows: the icon, real message boxes and progress windows for the
/// layers without Qt, F1 for help, and an error box in place of an exception that would reach the event loop.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv, const QString& title);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QtMessageBoxes boxes_;
  ProgressWindows progress_;
};

}  // namespace quorvel
