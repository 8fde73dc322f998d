#include "exchange/browse/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "database/field_defaults.h"
#include "database/settings.h"
#include "platform/widgets/window_size.h"

namespace quorvel {

void RestoreWindowPlace(QWidget& window, const TDatIniRecord& settings) {
  constexpr QMargins kAround(50, 50, 50, 50);
  const QRect place(settings.browser_window_left, settings.browser_window_top, settings.browser_window_width,
                    settings.browser_window_height);
  // Without its title bar on some screen the window could not even be moved.
  const QScreen* const screen = QGuiApplication::screenAt({place.center().x(), place.top()});
  const bool fits = screen && place.width() <= screen->size().width() && place.height() <= screen->size().height();
  const QRect chosen = fits ? place : window.screen()->geometry().marginsRemoved(kAround);
  // Its contents may ask for more room than the place gives, and move it off the screen.
  window.setGeometry(chosen);
  MoveInsideScreenWhenShown(window);
  if (settings.browser_window_state == WindowState::kMaximized) window.setWindowState(Qt::WindowMaximized);
}

void SaveWindowPlace(const QWidget& window, TDatIniRecord& settings) {
  settings.browser_window_state = window.isMaximized() ? WindowState::kMaximized : WindowState::kNormal;
  const QRect place = window.normalGeometry();
  if (!place.isValid()) return;
  settings.browser_window_left = Pixels(place.left());
  settings.browser_window_top = Pixels(place.top());
  settings.browser_window_width = Pixels(place.width());
  settings.browser_window_height = Pixels(place.height());
}

}  // namespace quorvel
