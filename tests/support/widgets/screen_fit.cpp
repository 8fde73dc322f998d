/*
 * Compares a shown window first with the available area of its screen and then with the least size
 * that its contents need, and puts the first mismatch into words.
 */
#include "support/widgets/screen_fit.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace quorvel::test {
namespace {

std::string Figures(const QRect& rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " + std::to_string(rect.x()) + "," +
         std::to_string(rect.y());
}

std::string Figures(const QSize& size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

}  // namespace

std::string WhyNotOnScreen(const QWidget& window) {
  const std::string title = "\"" + window.windowTitle().toStdString() + "\" ";
  const QRect available = window.screen()->availableGeometry();
  // The frame's geometry counts the title bar and borders, which must be on the screen too.
  if (!available.contains(window.frameGeometry())) {
    return title + Figures(window.frameGeometry()) + " is not inside the screen's " + Figures(available);
  }
  const QSize needed = window.layout() != nullptr ? window.layout()->totalMinimumSize() : window.minimumSizeHint();
  // boundedTo takes the smaller width and the smaller height. Contents of 300x200 in a window of
  // 280x400 give 280x200, which differs from what is needed, so the window is reported.
  if (needed.isValid() && needed.boundedTo(window.size()) != needed) {
    return title + Figures(window.size()) + " is smaller than its contents' " + Figures(needed);
  }
  return {};
}

}  // namespace quorvel::test
