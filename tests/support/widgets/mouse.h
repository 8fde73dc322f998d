#pragma once

#include <QPoint>

class QWidget;

// The mouse, at points of a widget.

namespace quorvel::test {

/// Moves it there with no button down.
void Hover(QWidget& widget, QPoint point);

/// Presses the left button at the first point, passes through the others and lets go at the last.
void Drag(QWidget& widget, std::initializer_list<QPoint> path);

/// Asks for the popup menu, as the right button does.
void RightClick(QWidget& widget, QPoint point);

}  // namespace quorvel::test
