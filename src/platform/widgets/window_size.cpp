/*
 * Fits windows to the available area of their screen, by size and by place. MoverWhenShown puts
 * off the move until the window's Show event, then removes itself. The window is its parent, so it
 * goes with a window that is never shown.
 */
#include "platform/widgets/window_size.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorvel {
namespace {

constexpr double kShareOfScreen = 0.9;

class MoverWhenShown : public QObject {
 public:
  explicit MoverWhenShown(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      MoveInsideScreen(window_);
      // Not deleted at once, because its own filter is still running.
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
};

QSize RoomOf(const QWidget& window) { return window.screen()->availableSize() * kShareOfScreen; }

}  // namespace

void ResizeWithinScreen(QWidget& window, QSize wanted) {
  // The minimum is applied last, and so wins on a small screen.
  window.resize(wanted.boundedTo(RoomOf(window)).expandedTo(window.minimumSizeHint()));
}

bool FitsScreen(const QWidget& window, QSize wanted) { return wanted.boundedTo(RoomOf(window)) == wanted; }

void MoveInsideScreen(QWidget& window) {
  const QRect area = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  const auto inside = [](int start, int length, int area_start, int area_length) {
    // In an area from 0 to 1000, a window of 300 at 800 moves to 700; one of 1200 would get a
    // negative start, which max lifts to 0.
    return std::max(area_start, std::min(start, area_start + area_length - length));
  };
  const QPoint place(inside(frame.left(), frame.width(), area.left(), area.width()),
                     inside(frame.top(), frame.height(), area.top(), area.height()));
  if (place != frame.topLeft()) window.move(place);
}

void MoveInsideScreenWhenShown(QWidget& window) { new MoverWhenShown(window); }

}  // namespace quorvel
