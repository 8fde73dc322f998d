#pragma once

#include <QPlainTextEdit>

#include <string>
#include <string_view>

#include "platform/widgets/entry_field.h"

// Editors of stored text. They refuse, with a beep, a character that the code page lacks and whatever exceeds their
// length. Typographic quotes and dashes become the plain ones.

namespace quorvel {

enum class LetterCase { kAsTyped, kUpper, kLower };

class StoredLineEdit : public EntryField {
 public:
  explicit StoredLineEdit(int max_length, LetterCase letter_case = LetterCase::kAsTyped);

  void SetValue(std::string_view stored);
  std::string Value() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

/// A line break is CR LF, and counts as two characters. Tab moves on to the next control.
class StoredMemoEdit : public QPlainTextEdit {
 public:
  explicit StoredMemoEdit(int max_length);

  void SetValue(std::string_view stored);
  std::string Value() const;

  /// As EntryField's. Text that was set with bare line feeds may outgrow the length once it is changed.
  std::string Complaint() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  /// Puts as much of the text as can be stored in place of the selection.
  void Insert(const QString& text);

  std::size_t max_length_;
};

}  // namespace quorvel
