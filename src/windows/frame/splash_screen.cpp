#include "windows/frame/splash_screen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <chrono>

#include "platform/widgets/icons.h"
#include "shared/widgets/bars.h"
#include "shared/widgets/shaded_panel.h"
#include "windows/frame/program_texts.h"

namespace quorvel {
namespace {

constexpr std::chrono::milliseconds kTimeOnScreen(2000);

QLabel* MakeLine(const QString& text, int pixel_size) {
  QLabel* const line = MakeHeading(text, pixel_size);
  line->setAlignment(Qt::AlignCenter);
  SetTextColor(*line, Qt::white);
  return line;
}

}  // namespace

TSplashScreen::TSplashScreen(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);

  auto* panel = new TFenShaded(TFenDirection::drVertical, this);
  auto* lines = new QVBoxLayout(panel);
  lines->setContentsMargins(48, 32, 48, 28);
  lines->setSpacing(12);
  lines->addWidget(MakePicture("quorvel", 112));
  lines->addWidget(MakeLine(kProgramName, 30));
  lines->addWidget(MakeLine(kVersionText, 14));
  panel->adjustSize();
  setFixedSize(panel->size());
  move(screen()->geometry().center() - rect().center());

  QTimer::singleShot(kTimeOnScreen, this, [this] {
    close();
    emit Finished();
  });
}

}  // namespace quorvel
