#pragma once

#include <QSize>

class QWidget;

namespace quorvel {

/// Gives a window the size that it asks for as far as its screen allows: at most nine tenths of the screen's available
/// area, which leaves room for the window's frame, and never less than the window's contents need.
void ResizeWithinScreen(QWidget& window, QSize wanted);

/// Whether ResizeWithinScreen would give the window all of this size.
bool FitsScreen(const QWidget& window, QSize wanted);

/// Moves a window, frame and all, as little as it takes to lie inside its screen's available area. One that is larger
/// than that area keeps its top left corner on it.
void MoveInsideScreen(QWidget& window);

/// The same, once, when the window is shown: by then its contents have had their say about its size.
void MoveInsideScreenWhenShown(QWidget& window);

}  // namespace quorvel
