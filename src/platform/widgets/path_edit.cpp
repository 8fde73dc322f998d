#include "platform/widgets/path_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>

#include "platform/host/path.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

/// The text as the user typed it, which takes the box's keys as the box would.
class PathEdit::TypedText : public QLineEdit {
 public:
  using QLineEdit::keyPressEvent;
  using QLineEdit::mouseReleaseEvent;
};

namespace {

/// Lower-casing changes only ASCII letters, so each character stays where it was.
QString Lowered(const QString& path) { return ToQt(host::LowerCasePath(FromQt(path))); }

/// Where a selection began and where the cursor is; the two are one when nothing is selected.
struct Caret {
  int anchor;
  int cursor;

  bool operator==(const Caret&) const = default;
};

Caret CaretOf(const QLineEdit& edit) {
  const int cursor = edit.cursorPosition();
  if (!edit.hasSelectedText()) return {cursor, cursor};
  return {cursor == edit.selectionStart() ? edit.selectionEnd() : edit.selectionStart(), cursor};
}

void Place(QLineEdit& edit, Caret caret) {
  // A line edit's redo can leave its cursor past the end, where it would type blanks.
  const auto end = static_cast<int>(edit.text().size());
  caret = {std::min(caret.anchor, end), std::min(caret.cursor, end)};
  if (caret.anchor == caret.cursor) {
    edit.setCursorPosition(caret.cursor);
  } else {
    edit.setSelection(caret.anchor, caret.cursor - caret.anchor);
  }
}

/// Places the cursor as the user placed it, which ends the step that typing or deleting makes.
void MoveTo(QLineEdit& edit, Caret caret) {
  if (CaretOf(edit) == caret) return;
  // Only a move of the cursor ends it, not a new selection alone. Where the carets differ the text is not empty.
  edit.setCursorPosition(edit.cursorPosition() == 0 ? edit.text().size() : 0);
  Place(edit, caret);
}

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

/// What an edit that turned the text `before` into `after` changed: the texts agree on their first `front` and last
/// `back` characters.
struct Change {
  qsizetype front;
  qsizetype back;
};

/// The change of an edit that put something in or took something out, and left the cursor at `cursor`.
Change ChangeOf(const QString& before, const QString& after, qsizetype cursor) {
  // Such an edit changes the text just before or after the cursor. Where a letter stands twice, as in "aA", only the
  // cursor tells which of them was put in or taken out.
  qsizetype back = after.size() - cursor;
  if (back > before.size() || !before.endsWith(after.right(back))) {
    back = CommonBack(before, after, std::min(before.size(), after.size()));
  }
  return {.front = CommonFront(before, after, std::min(before.size(), after.size()) - back), .back = back};
}

/// The item of the line edit's standard menu that shows this text, before its keys; not every Qt names its items.
QAction* StandardItem(const QMenu& menu, const char* text) {
  const QString wanted = QLineEdit::tr(text);
  const QList<QAction*> items = menu.actions();
  const auto item =
      std::ranges::find_if(items, [&](const QAction* each) { return each->text().section('\t', 0, 0) == wanted; });
  return item == items.end() ? nullptr : *item;
}

/// The items of the standard menu that the box takes from the text as typed. Cut is not one of them: it would copy
/// the text as typed.
constexpr std::array kItemsOfTheTyped = {"&Undo", "&Redo", "&Paste", "Delete"};

/// Does what the item of this text in the standard menu of `edit` does, when it is enabled.
void Choose(QLineEdit& edit, const char* text) {
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  if (QAction* const item = StandardItem(*menu, text)) item->trigger();
}

/// The keys that delete text and put it on the clipboard, besides Cut, where the desktop has them (Ctrl+K and Ctrl+U).
bool IsDeleteToClipboardKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::DeleteEndOfLine) || key.matches(QKeySequence::DeleteCompleteLine);
}

bool IsUndoKey(const QKeyEvent& key) { return key.matches(QKeySequence::Undo); }

/// Both of the usual keys for redo, whichever the desktop names.
bool IsRedoKey(const QKeyEvent& key) {
  const QKeyCombination pressed = key.keyCombination();
  return key.matches(QKeySequence::Redo) || pressed == (Qt::CTRL | Qt::Key_Y) ||
         pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

}  // namespace

PathEdit::PathEdit(std::string_view path, QWidget* parent) : QLineEdit(parent), typed_(std::make_unique<TypedText>()) {
  setMinimumWidth(48 * fontMetrics().averageCharWidth());
  // What comes neither through the keys nor through the menu, as a drop or an input method's text.
  connect(this, &QLineEdit::textEdited, this, &PathEdit::TakeEdit);
  // A text that the program sets.
  connect(this, &QLineEdit::textChanged, this, &PathEdit::TakeText);
  SetPath(path);
}

PathEdit::~PathEdit() { disconnect(this, nullptr, this, nullptr); }

std::string PathEdit::path() const { return host::LowerCasePath(FromQt(text())); }

void PathEdit::SetPath(std::string_view path) {
  typed_->setText(ToQt(path));
  Show();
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
  if (isReadOnly() || event->matches(QKeySequence::Copy)) {
    QLineEdit::keyPressEvent(event);
  } else if (event->matches(QKeySequence::Cut)) {
    Cut();
  } else if (IsRedoKey(*event)) {
    EditTyped([this] { typed_->redo(); });
  } else {
    const QString shown = text();
    EditTyped([&] { typed_->keyPressEvent(event); });
    if (IsDeleteToClipboardKey(*event)) CopyShown(shown);
    // A key that the text does not take, as Return, goes on to the dialog as it would.
    if (!event->isAccepted()) QLineEdit::keyPressEvent(event);
  }
}

void PathEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes where the press put the cursor, an undo step of its own, as a line edit's paste is.
  if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    EditTyped([&] { typed_->mouseReleaseEvent(event); });
  } else {
    QLineEdit::mouseReleaseEvent(event);
  }
}

void PathEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* const menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  MoveTo(*typed_, CaretOf(*this));
  const std::unique_ptr<QMenu> typed_menu(typed_->createStandardContextMenu());
  for (const char* const text : kItemsOfTheTyped) {
    QAction* const item = StandardItem(*menu, text);
    const QAction* const typed_item = StandardItem(*typed_menu, text);
    if (item == nullptr || typed_item == nullptr) continue;
    Replace(*menu, *item, typed_item->isEnabled(),
            [this, text] { EditTyped([this, text] { Choose(*typed_, text); }); });
  }
  if (QAction* const cut = StandardItem(*menu, "Cu&t")) Replace(*menu, *cut, cut->isEnabled(), [this] { Cut(); });
  menu->popup(event->globalPos());
}

void PathEdit::Replace(QMenu& menu, QAction& item, bool enabled, const std::function<void()>& does) {
  auto* const replacement = new QAction(item.icon(), item.text(), &menu);
  replacement->setEnabled(enabled);
  connect(replacement, &QAction::triggered, this, does);
  menu.insertAction(&item, replacement);
  menu.removeAction(&item);
}

void PathEdit::Cut() {
  if (!hasSelectedText()) return;
  copy();
  EditTyped([this] { typed_->del(); });
}

void PathEdit::CopyShown(const QString& shown_before) {
  const Change change = ChangeOf(shown_before, text(), cursorPosition());
  const QString deleted = shown_before.mid(change.front, shown_before.size() - change.front - change.back);
  if (!deleted.isEmpty()) QGuiApplication::clipboard()->setText(deleted);
}

void PathEdit::EditTyped(const std::function<void()>& edit) {
  MoveTo(*typed_, CaretOf(*this));
  edit();
  Show();
  // A key that selects offers the selection to the middle button, and the text as typed has just offered its own.
  QClipboard* const clipboard = QGuiApplication::clipboard();
  if (hasSelectedText() && clipboard->supportsSelection()) clipboard->setText(selectedText(), QClipboard::Selection);
}

void PathEdit::TakeEdit(const QString& edited) {
  const QString before = Lowered(typed_->text());
  const Change change = ChangeOf(before, edited, cursorPosition());
  const auto front = static_cast<int>(change.front);
  const auto removed = static_cast<int>(before.size() - change.front - change.back);
  MoveTo(*typed_, {front, front + removed});
  typed_->insert(edited.mid(change.front, edited.size() - change.front - change.back));
  Show();
}

void PathEdit::TakeText() {
  if (text() == Lowered(typed_->text())) return;
  typed_->setText(text());
  Show();
}

void PathEdit::Show() {
  const QString shown = Lowered(typed_->text());
  if (text() != shown) setText(shown);
  Place(*this, CaretOf(*typed_));
}

}  // namespace quorvel
