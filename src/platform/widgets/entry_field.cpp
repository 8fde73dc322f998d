#include "platform/widgets/entry_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

#include <utility>

namespace quorvel {
namespace {

class FilterValidator : public QValidator {
 public:
  FilterValidator(std::function<bool(QString&, int&)> filter, QObject* owner)
      : QValidator(owner), filter_(std::move(filter)) {}

  State validate(QString& text, int& caret) const override { return filter_(text, caret) ? Acceptable : Invalid; }

 private:
  std::function<bool(QString&, int&)> filter_;
};

/// Mixed rather than fixed, so that the text stays legible under any palette.
QColor Reddened(const QColor& color) {
  return {(2 * color.red() + 255) / 3, 2 * color.green() / 3, 2 * color.blue() / 3};
}

}  // namespace

EntryField::EntryField() {
  // Stored field widths leave little room around a date or a time.
  setTextMargins(-1, 0, -2, 0);
  connect(this, &QLineEdit::inputRejected, &QApplication::beep);
  connect(this, &QLineEdit::textChanged, this, [this] { SetMarked(false); });
}

void EntryField::SetFilter(std::function<bool(QString&, int&)> filter) {
  setValidator(new FilterValidator(std::move(filter), this));
}

void EntryField::ShowText(const QString& text) {
  setText(text);
  setCursorPosition(0);
}

void EntryField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  entered_by_click_ = event->reason() == Qt::MouseFocusReason;
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  const bool first_click = std::exchange(entered_by_click_, false);
  if (first_click && selects_on_click_ && !isReadOnly() && !hasSelectedText()) selectAll();
}

void EntryField::focusOutEvent(QFocusEvent* event) {
  // Qt would drop the selection for the menu bar, where Cut and Copy are about to be chosen.
  QFocusEvent for_popup(QEvent::FocusOut, Qt::PopupFocusReason);
  if (event->reason() == Qt::MenuBarFocusReason) event = &for_popup;
  QLineEdit::focusOutEvent(event);
  // After a look at a menu or at another window the user goes on typing.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  const bool acceptable = Complaint().empty();
  if (acceptable) Tidy();
  SetMarked(!acceptable);
  // A switch between the windows inside the main window comes without a reason.
  if (event->reason() != Qt::OtherFocusReason) setCursorPosition(0);
}

void EntryField::SetMarked(bool marked) {
  QPalette colors;
  if (marked) colors.setColor(QPalette::Base, Reddened(colors.color(QPalette::Base)));
  setPalette(colors);
}

bool IsTypedCharacter(const QKeyEvent& event) {
  const bool command = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return !command && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

}  // namespace quorvel
