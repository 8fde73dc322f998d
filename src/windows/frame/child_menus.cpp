/*
 * Moves the menus of the active child into and out of the main window's bar, and filters the
 * application's events so that a shortcut of those menus beats the editor that has the focus.
 * Merge decides whose menus count; the filter then looks only at receivers inside that same child.
 */
#include "windows/frame/child_menus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "windows/mdi_child.h"

namespace quorvel {
namespace {

// The keypad flag is dropped, so that Ctrl with a keypad digit matches a shortcut written with the
// plain digit.
bool IsEnabledShortcut(const MdiChild& child, const QKeyEvent& key) {
  const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
  for (const QMenu* const menu : child.menus()) {
    for (const QAction* const action : menu->actions()) {
      if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
    }
  }
  return false;
}

}  // namespace

ChildMenus::ChildMenus(QMenuBar& bar, QAction& next) : QObject(&bar), bar_(bar), next_(next) {
  qApp->installEventFilter(this);
}

void ChildMenus::Merge(MdiChild* child) {
  if (child == child_) return;
  if (child_ != nullptr) {
    for (const QMenu* const menu : child_->menus()) bar_.removeAction(menu->menuAction());
  }
  child_ = child;
  if (child_ != nullptr) {
    for (QMenu* const menu : child_->menus()) bar_.insertMenu(&next_, menu);
  }
}

bool ChildMenus::eventFilter(QObject* receiver, QEvent* event) {
  // An editor claims a key by accepting this event, so it must not get to see it.
  if (event->type() != QEvent::ShortcutOverride || child_ == nullptr) return false;
  const auto* const editor = qobject_cast<QWidget*>(receiver);
  if (editor == nullptr || !child_->isAncestorOf(editor)) return false;
  if (!IsEnabledShortcut(*child_, static_cast<QKeyEvent&>(*event))) return false;
  // Ignored and swallowed, the override counts as unclaimed, so Qt goes on to try the key as a
  // shortcut.
  event->ignore();
  return true;
}

}  // namespace quorvel
