/*
 * Shows two lines of text between two pictures while its caller is busy. The first ShowLines puts
 * the window up and waits for it to appear; later calls only change the text. Each call repaints
 * and serves events before it returns, so the caller need not do so for the lines to be seen.
 */
#include "shared/widgets/wait_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include "platform/host/clock.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/progress_windows.h"

namespace quorvel {

using namespace std::chrono_literals;

TvdWaitForm::TvdWaitForm()
    : Dialog(nullptr, "Please Wait!", HelpContext::kContents),
      first_(Named("Label1", new ElidedLabel)),
      second_(Named("Label2", new ElidedLabel)) {
  constexpr int kPictureSize = 40;
  constexpr int kLineWidth = 440;
  auto* lines = new QVBoxLayout;
  for (QLabel* line : {first_, second_}) {
    line->setAlignment(Qt::AlignCenter);
    line->setFixedWidth(kLineWidth);
    lines->addWidget(line);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(Named("Image1", MakePicture("wait", kPictureSize)));
  row->addLayout(lines);
  row->addWidget(Named("Image2", MakePicture("wait", kPictureSize)));
  content()->addLayout(row);
  FixSize();
}

void TvdWaitForm::ShowLines(std::string_view first, std::string_view second) {
  first_->setText(ToQt(first));
  second_->setText(ToQt(second));
  if (!isVisible()) {
    ShowWhileWorking(*this);
    // Must follow the showing, which creates the window handle that the wait asks.
    WaitUntilOnScreen();
  }
  repaint();
  QCoreApplication::processEvents();
}

// A copy serves no events, so a window that the window manager maps a moment later would stay blank throughout.
void TvdWaitForm::WaitUntilOnScreen() {
  // Looks every 5 ms and gives up after 250, so a window that is never exposed delays the work
  // only briefly.
  for (const QDeadlineTimer deadline(250ms); !windowHandle()->isExposed() && !deadline.hasExpired();) {
    host::Sleep(5ms);
    QCoreApplication::processEvents();
  }
}

}  // namespace quorvel
