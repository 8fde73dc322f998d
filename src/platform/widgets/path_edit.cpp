#include "platform/widgets/path_edit.h"

#include <algorithm>

#include "platform/host/path.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

/// Lower-casing changes only ASCII letters, so each character stays where it was.
QString Lowered(const QString& path) { return ToQt(host::LowerCasePath(FromQt(path))); }

qsizetype CommonFront(const QString& one, const QString& other, qsizetype most) {
  qsizetype length = 0;
  while (length < most && one[length] == other[length]) ++length;
  return length;
}

qsizetype CommonBack(const QString& one, const QString& other, qsizetype most) {
  qsizetype length = 0;
  while (length < most && one[one.size() - 1 - length] == other[other.size() - 1 - length]) ++length;
  return length;
}

/// Carries an edit that turned the box's text `before` into `after` over to the text as it was typed. The edit ended
/// at `cursor`. The changed part of the box is taken as typed; the rest keeps the case that it was typed in.
QString Edited(const QString& typed, const QString& before, const QString& after, qsizetype cursor) {
  // Typing and deleting change the text just before or after the cursor. Where a letter stands twice, as in "aA", only
  // the cursor tells which of them was typed or deleted.
  qsizetype back = after.size() - cursor;
  if (back > before.size() || !before.endsWith(after.right(back))) {
    back = CommonBack(before, after, std::min(before.size(), after.size()));
  }
  const qsizetype front = CommonFront(before, after, std::min(before.size(), after.size()) - back);
  return typed.left(front) + after.mid(front, after.size() - front - back) + typed.right(back);
}

}  // namespace

PathEdit::PathEdit(std::string_view path, QWidget* parent) : QLineEdit(parent) {
  setMinimumWidth(48 * fontMetrics().averageCharWidth());
  // The user's edits come before the box announces a new text; any other new text comes alone.
  connect(this, &QLineEdit::textEdited, this, &PathEdit::TakeEdit);
  connect(this, &QLineEdit::textChanged, this, &PathEdit::TakeText);
  SetPath(path);
}

std::string PathEdit::path() const { return host::LowerCasePath(FromQt(text())); }

void PathEdit::SetPath(std::string_view path) { setText(ToQt(path)); }

void PathEdit::TakeEdit(const QString& edited) {
  typed_ = Edited(typed_, shown_, edited, cursorPosition());
  Show();
}

void PathEdit::TakeText() {
  if (text() == shown_) return;
  typed_ = text();
  Show();
}

void PathEdit::Show() {
  shown_ = Lowered(typed_);
  if (text() == shown_) return;
  const int cursor = cursorPosition();
  setText(shown_);
  setCursorPosition(cursor);
}

}  // namespace quorvel
