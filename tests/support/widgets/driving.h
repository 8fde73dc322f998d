#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "platform/widgets/help.h"
#include "shared/installed.h"

// Driving real widgets as a user would.

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quorvel::test {

/// The object of this name inside `parent`; a missing one ends the test.
template <typename T>
T& Child(const QObject& parent, const QString& name) {
  T* const child = parent.findChild<T*>(name);
  if (child == nullptr) throw std::runtime_error("no control named " + name.toStdString());
  return *child;
}

/// Clicks a button, which must be visible and enabled.
void Click(const QWidget& window, const QString& button_name);

/// Shows a window and waits until it has the keyboard.
void ShowActive(QWidget& window);

/// Serves events until the condition holds; false when it still does not after a generous time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

/// Plays the user in the modal dialogs that the code under test opens, for the life of the object. Dialogs must come
/// in the order in which they were expected; any other fails the test and is rejected. Progress windows are left alone.
class ScriptedDialogs {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs();

  /// `use` must close the dialog. A dialog that it opens in turn is the next one expected.
  template <typename T>
  void Expect(std::function<void(T&)> use) {
    steps_.push_back([use = std::move(use)](QDialog& dialog) { use(dynamic_cast<T&>(dialog)); });
  }

 private:
  void ServeModalDialog();

  std::deque<std::function<void(QDialog&)>> steps_;
  std::vector<QDialog*> in_use_;
  QTimer timer_;
};

/// Notes the help topics that are asked for, for the life of the object.
class RecordedHelp : public HelpSystem {
 public:
  void Show(HelpContext context) override { shown.push_back(context); }

  std::vector<HelpContext> shown;

 private:
  Installed<HelpSystem> installed_{*this};
};

}  // namespace quorvel::test
