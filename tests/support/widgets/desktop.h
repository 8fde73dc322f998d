#pragma once

#include <QProcess>
#include <QStringList>

#include <memory>

#include "support/temp_folder.h"

namespace quorvel::test {

/// A private X display with a window manager and an empty home folder, on which a test drives our real programs.
/// Whatever goes wrong throws, and so ends the test.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  const TempFolder& home() const { return home_; }

  /// Starts a program on this display. It is killed with the desktop if it still runs then.
  QProcess& Start(const QString& program, const QStringList& arguments = {});

  /// Waits until a window with this title has the keyboard, in the window manager's view, and returns its id.
  /// `not_this` rules out the window of that id, which may still be there.
  QString WaitForActiveWindow(const QString& title, const QString& not_this = {});
  /// The title of the window that has the keyboard, in the window manager's view and in the display's.
  QString DescribeFocus();

  /// Keys as xdotool names them: "Return", "alt+f", "ctrl+s".
  void Press(const QStringList& keys);
  void Type(const QString& text);

  /// The text that the clipboard holds, if any.
  QString Clipboard();
  /// The text that the middle button would paste: the primary selection.
  QString Selected();

  /// Runs this test program's tests that `filter` names, as --gtest_filter takes it, on this display. Empty when they
  /// pass, else what they printed.
  QString RunTestsHere(const QString& filter);

  /// Runs xdotool and returns what it printed.
  QString Xdotool(const QStringList& arguments);

 private:
  /// Runs a program on this display and returns what it printed.
  QString Run(const QString& program, const QStringList& arguments);
  void StartDisplay();
  void StartWindowManager();

  TempFolder home_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  std::vector<std::unique_ptr<QProcess>> processes_;
};

/// Whether this test program runs on a Desktop's display, through RunTestsHere.
bool RunsOnADesktop();

/// A file of the build that this test belongs to, such as "bin/quorvelw".
QString BuiltFile(const QString& name);

}  // namespace quorvel::test
