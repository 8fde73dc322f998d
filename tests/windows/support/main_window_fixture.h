#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/support/sample_database.h"
#include "support/scripted_user.h"
#include "support/widgets/driving.h"
#include "windows/frame/main_window.h"
#include "windows/frame/workspace.h"
#include "windows/mdi_child.h"

namespace quorvel::test {

/// The real main window, shown and active, on a fresh data folder. Every message box and dialog must be expected.
class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(NetworkType network_type = NetworkType::kNone);

  /// Makes a database, leaves it closed, and returns the path of its data file.
  static std::string MakeClosedDatabase(const std::string& name, const std::vector<Row>& rows = SampleRows(),
                                        const std::vector<TFieldRecord>& fields = SampleFields());

  /// The active window inside the main window; one of another class ends the test.
  template <typename Window = MdiChild>
  Window& Active() const {
    auto* const window = dynamic_cast<Window*>(frame.workspace().ActiveWindow());
    if (window == nullptr) throw std::runtime_error("another window is active");
    return *window;
  }

  /// Gives a database from MakeDatabase its record window.
  template <typename Window = MdiChild>
  Window& Show(std::unique_ptr<TDatabaseFile> database) {
    OpenWindow(std::move(database));
    Settle();
    return Active<Window>();
  }

  /// The item of this name in the menu bar as it stands, with the active window's menus.
  QAction& MenuItem(const QString& name) const;
  /// Chooses that item, which must be enabled.
  void Choose(const QString& name);
  /// A key, or a shortcut, for whatever has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Type(const QString& text);
  /// Does what the event loop does between two commands: closed windows go, and the keyboard comes back from a dialog.
  void Settle();

  Station station;
  ScriptedBoxes boxes;
  ScriptedDialogs dialogs;
  RecordedHelp help;
  TParentForm frame;
};

}  // namespace quorvel::test
