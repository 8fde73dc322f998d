#pragma once

class QWidget;

namespace quorvel {

// A window that only passes by, such as a message box or a window shown while working, may come and go within moments.
// The window manager then has no time to give the keyboard back, and the keys would reach no window at all. So the
// program remembers the control that last had the keyboard outside such windows, and gives it back itself.

/// From now on, for the life of the program.
void RememberFocus();

/// The window's controls are never remembered.
void MarkAsPassing(QWidget& window);

/// As MarkAsPassing; and once the window is gone, the control remembered last gets the keyboard back.
void ReturnFocusAfter(QWidget& window);

}  // namespace quorvel
