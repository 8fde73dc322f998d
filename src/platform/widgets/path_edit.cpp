#include "platform/widgets/path_edit.h"

#include <QFocusEvent>

#include "platform/host/path.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

PathEdit::PathEdit(std::string_view path, QWidget* parent) : QLineEdit(parent) {
  setMinimumWidth(48 * fontMetrics().averageCharWidth());
  SetPath(path);
}

std::string PathEdit::path() const { return host::LowerCasePath(FromQt(text())); }

void PathEdit::SetPath(std::string_view path) { setText(ToQt(host::LowerCasePath(path))); }

void PathEdit::focusOutEvent(QFocusEvent* event) {
  const bool coming_back = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  if (!coming_back && ToQt(path()) != text()) SetPath(path());
  QLineEdit::focusOutEvent(event);
}

}  // namespace quorvel
