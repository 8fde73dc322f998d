#include "platform/widgets/path_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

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

/// What an edit that turned the box's text `before` into `after` changed: the texts agree on their first `front` and
/// last `back` characters.
struct Change {
  qsizetype front;
  qsizetype back;
};

/// The change of an edit that ended at `cursor`.
Change ChangeOf(const QString& before, const QString& after, qsizetype cursor) {
  // Typing and deleting change the text just before or after the cursor. Where a letter stands twice, as in "aA", only
  // the cursor tells which of them was typed or deleted.
  qsizetype back = after.size() - cursor;
  if (back > before.size() || !before.endsWith(after.right(back))) {
    back = CommonBack(before, after, std::min(before.size(), after.size()));
  }
  return {.front = CommonFront(before, after, std::min(before.size(), after.size()) - back), .back = back};
}

/// A typed character is the text of the key being pressed; anything else put in at once, as a paste, is a step alone.
EditHistory::Kind KindOf(const QString& inserted, const QString& key_text) {
  if (inserted.isEmpty()) return EditHistory::Kind::kDeleting;
  return inserted == key_text ? EditHistory::Kind::kTyping : EditHistory::Kind::kOther;
}

/// The item of the line edit's standard menu that shows this text, before its keys; not every Qt names its items.
QAction* StandardItem(const QMenu& menu, const char* text) {
  const QString wanted = QLineEdit::tr(text);
  const QList<QAction*> items = menu.actions();
  const auto item =
      std::ranges::find_if(items, [&](const QAction* each) { return each->text().section('\t', 0, 0) == wanted; });
  return item == items.end() ? nullptr : *item;
}

bool IsUndoKey(const QKeyEvent& key) { return key.matches(QKeySequence::Undo); }

/// Both of the usual keys for redo, whichever the desktop names.
bool IsRedoKey(const QKeyEvent& key) {
  const QKeyCombination pressed = key.keyCombination();
  return key.matches(QKeySequence::Redo) || pressed == (Qt::CTRL | Qt::Key_Y) ||
         pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

}  // namespace

PathEdit::PathEdit(std::string_view path, QWidget* parent) : QLineEdit(parent) {
  setMinimumWidth(48 * fontMetrics().averageCharWidth());
  // The user's edits come before the box announces a new text or cursor; any other new text comes alone.
  connect(this, &QLineEdit::textEdited, this, &PathEdit::TakeEdit);
  connect(this, &QLineEdit::textChanged, this, &PathEdit::TakeText);
  connect(this, &QLineEdit::cursorPositionChanged, this, [this](int /*from*/, int to) { TakeMove(to); });
  connect(this, &QLineEdit::selectionChanged, this, [this] {
    if (!showing_ && hasSelectedText()) history_.Break();
  });
  SetPath(path);
}

std::string PathEdit::path() const { return host::LowerCasePath(FromQt(text())); }

void PathEdit::SetPath(std::string_view path) {
  setText(ToQt(path));
  history_.Clear();
}

bool PathEdit::event(QEvent* event) {
  // Keeps the keys for undo and redo from any shortcut of the window's.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsUndoKey(key) || IsRedoKey(key)) {
      event->accept();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void PathEdit::keyPressEvent(QKeyEvent* event) {
  if (IsUndoKey(*event)) {
    Undo();
  } else if (IsRedoKey(*event)) {
    Redo();
  } else {
    const QScopedValueRollback pressing(key_text_, event->text());
    QLineEdit::keyPressEvent(event);
  }
}

void PathEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* const menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  TakeMenuItem(*menu, "&Undo", history_.CanUndo(), &PathEdit::Undo);
  TakeMenuItem(*menu, "&Redo", history_.CanRedo(), &PathEdit::Redo);
  menu->popup(event->globalPos());
}

void PathEdit::TakeMenuItem(QMenu& menu, const char* text, bool enabled, void (PathEdit::*does)()) {
  QAction* const item = StandardItem(menu, text);
  if (item == nullptr) return;
  item->setEnabled(enabled);
  disconnect(item, &QAction::triggered, this, nullptr);
  connect(item, &QAction::triggered, this, does);
}

void PathEdit::TakeEdit(const QString& edited) {
  const Change change = ChangeOf(shown_, edited, cursorPosition());
  const QString inserted = edited.mid(change.front, edited.size() - change.front - change.back);
  const bool removes = shown_.size() > change.front + change.back;
  history_.Edit(KindOf(inserted, key_text_), removes && !inserted.isEmpty(), {typed_, cursor_});
  // The changed part is taken as typed; the rest keeps the case that it was typed in.
  typed_ = typed_.left(change.front) + inserted + typed_.right(change.back);
  Show(cursorPosition());
}

void PathEdit::TakeText() {
  if (showing_ || text() == shown_) return;
  typed_ = text();
  history_.Clear();
  Show(cursorPosition());
}

void PathEdit::TakeMove(int to) {
  if (showing_ || to == cursor_) return;
  // Typing elsewhere is another step, even where the cursor comes back to where it was.
  history_.Break();
  cursor_ = to;
}

void PathEdit::Undo() { Restore(history_.Undo({typed_, cursorPosition()})); }

void PathEdit::Redo() { Restore(history_.Redo({typed_, cursorPosition()})); }

void PathEdit::Restore(const std::optional<EditHistory::State>& state) {
  if (!state) return;
  typed_ = state->text;
  Show(state->cursor);
}

void PathEdit::Show(int cursor) {
  const QScopedValueRollback showing(showing_, true);
  shown_ = Lowered(typed_);
  if (text() != shown_) setText(shown_);
  setCursorPosition(cursor);
  cursor_ = cursor;
}

}  // namespace quorvel
