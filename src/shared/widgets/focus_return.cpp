#include "shared/widgets/focus_return.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace quorvel {
namespace {

constexpr const char* kPassingProperty = "passingWindow";

QPointer<QWidget>& Remembered() {
  static QPointer<QWidget> control;
  return control;
}

bool IsPassing(const QWidget& control) { return control.window()->property(kPassingProperty).toBool(); }

}  // namespace

void RememberFocus() {
  static const bool connected = [] {
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
      if (now != nullptr && !IsPassing(*now)) Remembered() = now;
    });
    return true;
  }();
  static_cast<void>(connected);
  if (QWidget* const focus = QApplication::focusWidget(); focus != nullptr && !IsPassing(*focus)) Remembered() = focus;
}

void MarkAsPassing(QWidget& window) { window.setProperty(kPassingProperty, true); }

void ReturnFocusAfter(QWidget& window) {
  RememberFocus();
  MarkAsPassing(window);
  QObject::connect(&window, &QObject::destroyed, qApp, [] {
    QWidget* const control = Remembered();
    if (control == nullptr || !control->isVisible()) return;
    control->window()->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace quorvel
