#pragma once

#include <QLineEdit>
#include <QMenu>

#include <string>
#include <string_view>

#include "platform/widgets/edit_history.h"

namespace quorvel {

/// An edit box for a path, which shows and takes the file's own name in lower case and its folders as they are typed.
///
/// While a name is being typed nobody can tell whether a separator will follow and make it a folder. So the box
/// keeps the text as it was typed, and shows it with the last name in lower case: a name that becomes a folder gets
/// its letters back as they were typed.
///
/// Showing the lower case sets the line edit's text, which forgets its undo history; so the box keeps its own history
/// of the text as typed, and takes the keys and menu items for undo and redo.
class PathEdit : public QLineEdit {
 public:
  explicit PathEdit(std::string_view path = {}, QWidget* parent = nullptr);

  std::string path() const;
  void SetPath(std::string_view path);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void TakeEdit(const QString& edited);
  void TakeText();
  void TakeMove(int to);
  /// Lets the standard menu's item of this text do `does` when `enabled`, in place of what the line edit does.
  void TakeMenuItem(QMenu& menu, const char* text, bool enabled, void (PathEdit::*does)());
  void Undo();
  void Redo();
  void Restore(const std::optional<EditHistory::State>& state);
  /// Shows the text as typed, with the cursor at `cursor`.
  void Show(int cursor);

  /// The text as the user typed it: the text shown, but for the case of letters.
  QString typed_;
  /// What the box showed after its last change, which the next edit starts from.
  QString shown_;
  /// Where the cursor stood after the last change or move, which the next edit starts from.
  int cursor_ = 0;
  EditHistory history_;
  /// Set while the box shows a text of its own, whose changes are none of the user's.
  bool showing_ = false;
  /// The text of the key being pressed, which tells a typed character from a paste.
  QString key_text_;
};

}  // namespace quorvel
