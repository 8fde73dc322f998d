#pragma once

class QWidget;

namespace quorvel {

// A window that only passes by, such as a message box or a window shown while working, may come and go within moments.
// The window manager then has no time to give the keyboard back, and the keys would reach no window at all. So the
// program gives it back itself once such a window has gone: to the control that had it before, or, when that one has
// gone or can no longer take it, to the control that was focused last in the window that it was in, else to the
// KeyboardHome, else to any window that can take it. Only a control that the user can see and reach gets the keyboard:
// not one that a modal window bars, nor one in a child window that stands behind the active one. Nor does the menu bar,
// which has the keyboard only while the user walks the menus: a window that the menu bar had it in gets back the
// control that had it before the menus, whatever window took it meanwhile.

/// From now on, for the life of the program, notes which controls have had the keyboard.
void RememberFocus();

/// The window's own controls are never noted. Once it has gone the keyboard goes back, or to another such window that
/// is still up.
void ReturnFocusAfter(QWidget& window);

/// Where the keyboard goes when no control that had it can take it back. See Installed.
class KeyboardHome {
 public:
  virtual ~KeyboardHome() = default;

  /// Null when there is none.
  [[nodiscard]] virtual QWidget* Control() const = 0;
};

}  // namespace quorvel
