#pragma once

#include <QLineEdit>
#include <QMenu>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorvel {

/// An edit box for a path, which shows and takes the file's own name in lower case and its folders as they are typed.
///
/// While a name is being typed nobody can tell whether a separator will follow and make it a folder. So the box keeps
/// the text as it was typed in a line edit of its own that is never shown, and shows that text with the last name in
/// lower case: a name that becomes a folder gets its letters back as they were typed.
///
/// The keys, menu items and middle-button pastes that edit go to the text as typed, so that typing, selecting, undo and
/// redo are those of a plain line edit. What the box copies or cuts is what it shows, whichever key does it.
class PathEdit : public QLineEdit {
 public:
  explicit PathEdit(std::string_view path = {}, QWidget* parent = nullptr);
  ~PathEdit() override;

  std::string path() const;
  void SetPath(std::string_view path);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class TypedText;

  /// Does `edit` on the text as typed, from the box's cursor and selection, and shows the outcome.
  void EditTyped(const std::function<void()>& edit);
  /// Puts in the place of an item of the standard menu one that shows the same and does `does`.
  void Replace(QMenu& menu, QAction& item, bool enabled, const std::function<void()>& does);
  void Cut();
  /// After a key that cut text to the clipboard, as the text was typed: it holds what the box showed instead.
  void CopyShown(const QString& shown_before);
  void TakeEdit(const QString& edited);
  void TakeText();
  /// Shows the text as typed, with its cursor and selection.
  void Show();

  std::unique_ptr<TypedText> typed_;
};

}  // namespace quorvel
