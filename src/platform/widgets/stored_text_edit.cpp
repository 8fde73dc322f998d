/*
 * Keeps two editors to text that the code page can store, within a length. The line edit mends its
 * whole text in a filter, while the memo sends typed, composed and pasted text through Insert,
 * which cuts it before it reaches the document. The memo counts lengths with CR LF for each line
 * break, although the document itself holds separators.
 */
#include "platform/widgets/stored_text_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/text/code_page.h"
#include "platform/text/letter_case.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

/// The characters of the text that the code page has. A zero byte would end a stored memo.
std::string Storable(const QString& text) {
  std::string stored;
  // One character at a time, so that one the code page lacks drops out alone.
  for (const char32_t character : text.toUcs4()) {
    const text::StoredText one = text::FromUtf8(FromQt(QString::fromUcs4(&character, 1)));
    if (one.lost == 0 && character != 0) stored += one.text;
  }
  return stored;
}

std::string InCase(const std::string& stored, LetterCase letter_case) {
  if (letter_case == LetterCase::kUpper) return text::UpperCase(stored);
  return letter_case == LetterCase::kLower ? text::LowerCase(stored) : stored;
}

QString WithLineBreaks(QString text, const QString& line_break) {
  // CR LF goes first; otherwise it would become two breaks.
  text.replace("\r\n", "\n").replace('\r', '\n');
  text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
  return text.replace('\n', line_break);
}

QString WithCrLf(const QString& text) { return WithLineBreaks(text, "\r\n"); }

}  // namespace

StoredLineEdit::StoredLineEdit(int max_length, LetterCase letter_case) {
  setMaxLength(max_length);
  SetFilter([letter_case](QString& text, int& caret) {
    const auto mended = [letter_case](const QString& part) {
      return StoredToQt(InCase(Storable(WithLineBreaks(part, " ")), letter_case));
    };
    // The parts on both sides of the caret are mended apart, so that the length of the first is
    // the new caret. If the second of three characters is dropped, a caret at 2 moves to 1.
    const QString before_caret = mended(text.left(caret));
    const QString all = before_caret + mended(text.mid(caret));
    if (all.size() < text.size()) QApplication::beep();
    text = all;
    caret = static_cast<int>(before_caret.size());
    return true;
  });
}

void StoredLineEdit::SetValue(std::string_view stored) { ShowText(StoredToQt(stored).remove(QChar::Null)); }

std::string StoredLineEdit::Value() const { return QtToStored(text()); }

void StoredLineEdit::keyPressEvent(QKeyEvent* event) {
  // Refused here, the key leaves a selection standing.
  if (IsTypedCharacter(*event) && Storable(event->text()).empty()) return QApplication::beep();
  EntryField::keyPressEvent(event);
}

StoredMemoEdit::StoredMemoEdit(int max_length) : max_length_(static_cast<std::size_t>(std::max(max_length, 0))) {
  setTabChangesFocus(true);
  document()->setDocumentMargin(2);
}

void StoredMemoEdit::SetValue(std::string_view stored) { setPlainText(StoredToQt(stored)); }

// The raw text, unlike the plain text, keeps no-break spaces.
std::string StoredMemoEdit::Value() const { return QtToStored(WithCrLf(document()->toRawText())); }

std::string StoredMemoEdit::Complaint() const {
  // setPlainText clears the modified flag, so a stored text that is too long passes until it is
  // changed.
  if (!document()->isModified() || Value().size() <= max_length_) return {};
  return "The text is longer than " + std::to_string(max_length_) + " characters.  A line break counts as two.";
}

void StoredMemoEdit::keyPressEvent(QKeyEvent* event) {
  const bool line_break = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isReadOnly() || !(line_break || IsTypedCharacter(*event))) return QPlainTextEdit::keyPressEvent(event);
  Insert(line_break ? "\n" : event->text());
}

void StoredMemoEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  // The base class still handles the composition and the replaced range, but the committed text
  // goes in through Insert.
  event->setCommitString({}, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(event);
  if (!committed.isEmpty() && !isReadOnly()) Insert(committed);
}

void StoredMemoEdit::insertFromMimeData(const QMimeData* source) {
  if (!isReadOnly() && source->hasText()) Insert(source->text());
}

void StoredMemoEdit::Insert(const QString& text) {
  const QString offered = WithCrLf(text);
  // With a limit of 10, 8 characters in the memo and 3 of them selected, 5 stay and 5 may come in.
  // The min below keeps the unsigned difference from wrapping when the memo is already over its
  // limit.
  const std::size_t staying = Value().size() - static_cast<std::size_t>(WithCrLf(textCursor().selectedText()).size());
  std::string taken = Storable(offered).substr(0, max_length_ - std::min(staying, max_length_));
  // The cut may fall inside a CR LF, and half a line break must not go in.
  if (taken.ends_with('\r')) taken.pop_back();

  if (std::ssize(taken) < offered.size()) QApplication::beep();
  // Returns before the insertion, so that text refused as a whole does not delete the selection.
  if (taken.empty()) return;
  insertPlainText(StoredToQt(taken));
  ensureCursorVisible();
}

}  // namespace quorvel
