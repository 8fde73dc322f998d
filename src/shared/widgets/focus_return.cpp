#include "shared/widgets/focus_return.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <deque>

#include "shared/installed.h"

namespace quorvel {
namespace {

constexpr const char* kPassingProperty = "passingWindow";
/// Enough to reach back past every dialog that one command opens.
constexpr std::size_t kRememberedControls = 16;

/// A control that has had the keyboard, and the window that it had it in: a child window of a workspace, or else a
/// window of its own. The window may outlive the control.
struct Holder {
  QPointer<QWidget> control;
  QPointer<QWidget> window;
};

/// The newest first.
std::deque<Holder>& Holders() {
  static std::deque<Holder> holders;
  return holders;
}

bool IsPassing(const QWidget& control) { return control.window()->property(kPassingProperty).toBool(); }

/// The menu bar and the menus have the keyboard only while the user walks the menus.
bool IsMenu(const QWidget& control) {
  return qobject_cast<const QMenuBar*>(&control) != nullptr || control.window()->windowType() == Qt::Popup;
}

QWidget* WindowOf(QWidget& control) {
  QWidget* window = &control;
  while (!window->isWindow() && qobject_cast<QMdiSubWindow*>(window) == nullptr) window = window->parentWidget();
  return window;
}

void Note(QWidget* control) {
  if (control == nullptr || IsPassing(*control) || IsMenu(*control)) return;
  std::deque<Holder>& holders = Holders();
  std::erase_if(holders, [control](const Holder& holder) { return holder.control == control; });
  holders.push_front({control, WindowOf(*control)});
  if (holders.size() > kRememberedControls) holders.pop_back();
}

/// A child window behind the active one of its workspace is out of sight, though Qt calls it visible.
bool IsInFront(const QWidget& control) {
  for (const QWidget* widget = &control; !widget->isWindow(); widget = widget->parentWidget()) {
    const auto* const frame = qobject_cast<const QMdiSubWindow*>(widget);
    if (frame != nullptr && frame->mdiArea() != nullptr && frame->mdiArea()->currentSubWindow() != frame) return false;
  }
  return true;
}

bool IsInReach(const QWidget& control) { return control.isVisible() && control.isEnabled() && IsInFront(control); }

bool CanTakeKeys(const QWidget* control) {
  if (control == nullptr || IsMenu(*control) || !IsInReach(*control)) return false;
  const QWidget* const modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == control->window();
}

QWidget* FocusOrSelf(QWidget* window) {
  if (window == nullptr) return nullptr;
  return CanTakeKeys(window->focusWidget()) ? window->focusWidget() : window;
}

QWidget* KeyboardTarget() {
  for (const Holder& holder : Holders()) {
    if (CanTakeKeys(holder.control)) return holder.control;
    if (holder.window != nullptr && CanTakeKeys(holder.window->focusWidget())) return holder.window->focusWidget();
  }
  if (const KeyboardHome* const home = Installed<KeyboardHome>::Current()) {
    if (QWidget* const control = home->Control(); CanTakeKeys(control)) return control;
  }
  // A window that works on, such as a progress window under a question that has just been answered.
  if (QWidget* const modal = QApplication::activeModalWidget()) return FocusOrSelf(modal);
  for (QWidget* const window : QApplication::topLevelWidgets()) {
    const bool plain = window->windowType() == Qt::Window || window->windowType() == Qt::Dialog;
    if (plain && CanTakeKeys(window)) return FocusOrSelf(window);
  }
  return nullptr;
}

// Once the menu bar has had the keyboard for the menus, and another window takes it before the user has left the menus,
// the menu bar stays the focus of its window. It would get the keys when that window is active again, and Tab would
// then leave the window in front. So the control that had the keys before the menus becomes that window's focus.
void LeaveMenuBar(QWidget* old) {
  if (qobject_cast<QMenuBar*>(old) == nullptr || old->isActiveWindow()) return;
  for (const Holder& holder : Holders()) {
    QWidget* const control = holder.control;
    if (control == nullptr || control->window() != old->window() || !IsInReach(*control)) continue;
    // In a window that is not active, this moves no keyboard.
    control->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void GiveKeysBack() {
  QWidget* const target = KeyboardTarget();
  if (target == nullptr) return;
  target->window()->activateWindow();
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void RememberFocus() {
  static const bool connected = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
      LeaveMenuBar(old);
      Note(now);
    });
    return true;
  }();
  static_cast<void>(connected);
  Note(QApplication::focusWidget());
}

void ReturnFocusAfter(QWidget& window) {
  RememberFocus();
  window.setProperty(kPassingProperty, true);
  QObject::connect(&window, &QObject::destroyed, qApp, GiveKeysBack);
}

}  // namespace quorvel
