#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QColor;
class QHBoxLayout;
class QLabel;
class QObject;
class QToolButton;
class QVBoxLayout;
class QWidget;

// What the top and side bars of the windows are made of.

namespace quorvel {

/// One command: a single action drives its menu item, its button and its shortcut.
struct CommandText {
  const char* name = "";  ///< The action's objectName.
  QString menu;           ///< The menu item's caption.
  QString button;         ///< The button's caption; it may have an "&" letter of its own.
  QString icon;           ///< A name for Icon, or empty.
  QString hint;           ///< The tool tip, which the status line shows too.
  QKeySequence shortcut;
};

QAction* MakeCommand(QObject* owner, const CommandText& text, std::function<void()> run = {});

/// A button with the action's picture above its caption. It never takes the focus from an editor.
QToolButton* MakeBarButton(const char* name, QAction* action);

/// A 24 x 24 button with the picture alone.
QToolButton* MakeSmallButton(const char* name, QAction* action);

/// Lays a row, or a column, of buttons out on a backdrop or a shaded panel.
QHBoxLayout* LayOutTopBar(QWidget& bar);
QVBoxLayout* LayOutSideBar(QWidget& bar);

/// A top bar that holds the About button and instructions for the window.
QWidget* MakeInstructionBar(const QString& instructions, std::function<void()> show_about);

/// Bold plain text of a given height in pixels.
QLabel* MakeHeading(const QString& text, int pixel_size);

void SetTextColor(QWidget& widget, const QColor& color);

}  // namespace quorvel
