/*
 * Waiting here means serving events: WaitUntil keeps the event loop turning, so the timer in
 * ScriptedDialogs can fire while a test or one of its steps waits. Each serving takes the active
 * modal dialog, gives it to the oldest step in the queue and checks that the step closed it. An
 * exception from a step, such as a control that was not found, becomes a test failure, and the
 * dialog is rejected so that the code which opened it can go on.
 */
#include "support/widgets/driving.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "shared/widgets/progress_windows.h"

namespace quorvel::test {
namespace {

constexpr int kPatienceMs = 60'000;

}  // namespace

void Click(const QWidget& window, const QString& button_name) {
  auto& button = Child<QAbstractButton>(window, button_name);
  ASSERT_TRUE(button.isVisibleTo(&window) && button.isEnabled()) << button_name.toStdString() << " cannot be clicked";
  button.click();
}

void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // Qt's own wait is content when a dialog's owner is active.
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window.window(); }));
}

bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kPatienceMs); }

ScriptedDialogs::ScriptedDialogs() {
  // A timer does not fire again while its own handler runs, and a step may well open another dialog.
  QObject::connect(&timer_, &QTimer::timeout,
                   [this] { QTimer::singleShot(0, &timer_, [this] { ServeModalDialog(); }); });
  timer_.start(5);
}

ScriptedDialogs::~ScriptedDialogs() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialogs never came"; }

void ScriptedDialogs::ServeModalDialog() {
  const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  // A dialog in in_use_ belongs to a step that is still running further up the stack. Without this
  // check, a step that waits for events would be handed its own dialog a second time.
  if (!dialog || IsShownWhileWorking(*dialog) || std::ranges::count(in_use_, dialog.data()) > 0) return;

  const std::string title = dialog->windowTitle().toStdString();
  in_use_.push_back(dialog);
  try {
    if (steps_.empty()) throw std::runtime_error("not expected");
    const auto step = std::move(steps_.front());
    // The step leaves the queue before it runs, so a dialog that it opens finds its own step at
    // the front.
    steps_.pop_front();
    ShowActive(*dialog);
    step(*dialog);
    // The pointer is a QPointer and turns null when the step gets the dialog deleted.
    if (dialog && dialog->isVisible()) throw std::runtime_error("left open");
  } catch (const std::exception& error) {
    ADD_FAILURE() << "dialog \"" << title << "\": " << error.what();
    if (dialog) dialog->done(QDialog::Rejected);
  }
  in_use_.pop_back();
}

}  // namespace quorvel::test
