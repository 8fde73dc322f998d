#include "platform/widgets/dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "platform/widgets/help.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/window_size.h"

namespace quorvel {

Dialog::Dialog(QWidget* owner, const QString& caption, HelpContext help_context, Buttons place)
    : QDialog(owner),
      content_(new QVBoxLayout),
      buttons_(new QBoxLayout(place == Buttons::kBelow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
  setWindowTitle(caption);
  SetHelpContext(*this, help_context);
  if (owner == nullptr) KeepInFrontOfActiveWindow(*this);

  // Buttons gather at the right end of a row and at the top of a column.
  const bool below = place == Buttons::kBelow;
  auto* strip = new QBoxLayout(buttons_->direction());
  strip->addLayout(buttons_);
  strip->insertStretch(below ? 0 : 1, 1);

  auto* frame = new QBoxLayout(below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  frame->addLayout(content_, 1);
  frame->addSpacing(4);
  frame->addLayout(strip);
}

void Dialog::done(int result) {
  QWindow* const behind = isVisible() ? windowHandle()->transientParent() : nullptr;
  QDialog::done(result);
  // When a dialog closes right after a box of its own, the window manager is still handing the keyboard from the box to
  // the dialog, and then leaves it with nobody.
  if (behind != nullptr && !isVisible()) behind->requestActivate();
}

QPushButton* Dialog::AddButton(const char* name, const QString& caption, const QString& icon) {
  QPushButton* const button = MakeButton(name, caption, icon);
  buttons_->addWidget(button);
  return button;
}

QPushButton* Dialog::AddOkButton(const char* name, const QString& caption) {
  QPushButton* const button = AddButton(name, caption, "ok");
  button->setDefault(true);
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  return button;
}

QPushButton* Dialog::AddCancelButton(const char* name, const QString& caption) {
  QPushButton* const button = AddButton(name, caption, "cancel");
  connect(button, &QPushButton::clicked, this, &QDialog::reject);
  return button;
}

QPushButton* Dialog::AddHelpButton(const char* name) {
  QPushButton* const button = AddButton(name, "&Help", "help");
  connect(button, &QPushButton::clicked, this, [this] { ShowHelp(HelpContextOf(this)); });
  return button;
}

void Dialog::FixSize() {
  if (FitsScreen(*this, sizeHint())) {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  } else {
    // Its contents make do with less, down to their minimum, rather than reach past the screen's edge.
    ResizeWithinScreen(*this, sizeHint());
  }
}

QPushButton* MakeButton(const char* name, const QString& caption, const QString& icon) {
  return Named(name, new QPushButton(Icon(icon), caption));
}

QLabel* MakeLabelFor(const QString& caption, QWidget* control) {
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  return label;
}

void KeepInFrontOfActiveWindow(QWidget& window) {
  QWidget* const modal = QApplication::activeModalWidget();
  const QWidget* const behind = modal != nullptr ? modal : QApplication::activeWindow();
  if (behind == nullptr) return;
  window.winId();  // Makes the window handle.
  window.windowHandle()->setTransientParent(behind->windowHandle());
}

}  // namespace quorvel
