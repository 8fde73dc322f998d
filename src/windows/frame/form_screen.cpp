/*
 * Measures the primary screen and the form font through Qt at each call, keeping no result; text
 * is converted from its stored form before its width is taken.
 */
#include "windows/frame/form_screen.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "fields/form_font.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

ScreenSize FormScreen::Size() const {
  const QSize size = QGuiApplication::primaryScreen()->size();
  return {size.width(), size.height()};
}

int FormScreen::TextWidth(std::string_view stored) const {
  return QFontMetrics(FormFont()).horizontalAdvance(StoredToQt(stored));
}

int FormScreen::TextHeight() const { return QFontMetrics(FormFont()).height(); }

}  // namespace quorvel
