#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace quorvel {

/// A line for typing a value. It beeps at a key that it refuses. An impossible value may be typed, and even left
/// standing for a while: the field turns red then, and whoever wants the value asks Complaint first.
class EntryField : public QLineEdit {
 public:
  /// A sentence that says what is wrong with the text; empty when nothing is.
  virtual std::string Complaint() const { return {}; }

 protected:
  EntryField();

  /// `filter` sees the text and the caret after every change. It may mend them, or return false to undo the change.
  void SetFilter(std::function<bool(QString& text, int& caret)> filter);

  /// For short values, which are retyped more often than corrected: the click that brings the focus selects all.
  void SelectAllOnFirstClick() { selects_on_click_ = true; }

  /// Shows a value that was set from outside, from its beginning.
  void ShowText(const QString& text);

  /// Rewrites an acceptable text in its proper form when the user leaves the field.
  virtual void Tidy() {}

  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetMarked(bool marked);

  bool selects_on_click_ = false;
  bool entered_by_click_ = false;
};

/// Whether the key puts a character into an editor, as opposed to giving it a command.
bool IsTypedCharacter(const QKeyEvent& event);

}  // namespace quorvel
