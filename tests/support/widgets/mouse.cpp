/*
 * Builds mouse events by hand and sends them straight to a widget, so each one is handled before
 * the call returns.
 */
#include "support/widgets/mouse.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include <iterator>

namespace quorvel::test {
namespace {

void Send(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButtons down) {
  // A move has no button as its cause; the buttons held meanwhile travel in `down`, which tells a
  // drag's moves from a hover's.
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, widget.mapToGlobal(point), changed, down, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

}  // namespace

void Hover(QWidget& widget, QPoint point) { Send(widget, QEvent::MouseMove, point, Qt::NoButton); }

// The path needs at least one point. With a single one the press and the release meet there, with
// no move between.
void Drag(QWidget& widget, std::initializer_list<QPoint> path) {
  Send(widget, QEvent::MouseButtonPress, *path.begin(), Qt::LeftButton);
  for (const QPoint* point = path.begin() + 1; point != path.end(); ++point) {
    Send(widget, QEvent::MouseMove, *point, Qt::LeftButton);
  }
  // Qt reports the buttons as they are after the event, so a release no longer counts the left
  // one.
  Send(widget, QEvent::MouseButtonRelease, *std::rbegin(path), Qt::NoButton);
}

void RightClick(QWidget& widget, QPoint point) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget.mapToGlobal(point));
  QApplication::sendEvent(&widget, &event);
}

}  // namespace quorvel::test
