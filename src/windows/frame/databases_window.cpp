/*
 * Builds the window that lists the databases: an instruction bar on top, a column of command
 * buttons at the left, and the box of database buttons in the remaining space. Commands about
 * databases, preferences and exit are passed on to the MainCommands object; refresh and help are
 * handled here. A request for the popup menu first stores the path of its button in
 * popup_database_, which the menu's commands then read.
 */
#include "windows/frame/databases_window.h"

#include <QGridLayout>
#include <QMenu>
#include <QToolButton>

#include "platform/widgets/dialog.h"
#include "platform/widgets/help.h"
#include "shared/widgets/backdrop.h"
#include "shared/widgets/bars.h"
#include "windows/frame/database_buttons.h"

namespace quorvel {

TQuorvelDatabasesForm::TQuorvelDatabasesForm(MainCommands& main_window)
    : MdiChild(main_window), buttons_(Named("ScrollBox1", new DatabaseButtons)) {
  setWindowTitle("Quorvel Databases");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->setSpacing(0);
  grid->addWidget(MakeTopBar(), 0, 0, 1, 2);
  grid->addWidget(MakeSideBar(), 1, 0);
  grid->addWidget(buttons_, 1, 1);
  // Focus given to this window goes on to the box, which passes it to its first button if it has
  // one.
  setFocusProxy(buttons_);

  // One menu serves all the buttons. The path has to be stored before popup(), which returns at
  // once, while the command runs later.
  QMenu* const popup = MakePopupMenu();
  connect(buttons_, &DatabaseButtons::Clicked, this,
          [&main_window](const std::string& name) { main_window.OpenDatabaseFile(name); });
  connect(buttons_, &DatabaseButtons::MenuRequested, this, [this, popup](const std::string& name, QPoint place) {
    popup_database_ = name;
    popup->popup(place);
  });
}

void TQuorvelDatabasesForm::RefreshButtonClick() { buttons_->Rebuild(); }

// Refuses to close and minimizes the parent widget instead. It needs a parent, so the window must
// have been placed in its frame before this is called.
bool TQuorvelDatabasesForm::MayClose() {
  parentWidget()->showMinimized();
  return false;
}

QWidget* TQuorvelDatabasesForm::MakeTopBar() {
  return MakeInstructionBar("Click on the name of the database you want to open.",
                            [this] { main_window().HelpAboutItemClick(); });
}

QWidget* TQuorvelDatabasesForm::MakeSideBar() {
  auto* bar = Named("MainToolbar", new TBackDrop);
  QVBoxLayout* const column = LayOutSideBar(*bar);
  // Makes a command and its button in one step; the buttons stand in the bar in the order of the
  // calls below.
  const auto add = [&](const char* name, const char* caption, const char* icon, const char* hint, auto run) {
    column->addWidget(MakeBarButton(name, MakeCommand(this, {.button = caption, .icon = icon, .hint = hint}, run)));
  };
  add("NewDatabaseButton", "New", "new", "New Database", [this] { main_window().NewDatabaseButtonClick(); });
  add("OpenDatabaseButton", "Open", "open", "Open Database", [this] { main_window().OpenDatabaseButtonClick(); });
  add("PreferencesButton", "Pref.", "preferences", "Preferences", [this] { main_window().PreferencesButtonClick(); });
  add("RefreshButton", "Refresh", "refresh", "Refresh", [this] { RefreshButtonClick(); });
  // The help context is looked up at the click, not when the bar is built.
  add("HelpButton", "Help", "help", "Help", [this] { ShowHelp(HelpContextOf(this)); });
  add("ExitButton", "Exit", "exit", "Exit", [this] { main_window().ExitButtonClick(); });
  column->addStretch();
  return bar;
}

QMenu* TQuorvelDatabasesForm::MakePopupMenu() {
  auto* menu = Named("PopupMenu1", new QMenu(this));
  // The method is called through a pointer to a member of the interface, so the main window's
  // override runs. The path is read at that moment, not when the menu is made.
  const auto add = [&](const CommandText& text, void (MainCommands::*run)(std::string_view)) {
    menu->addAction(MakeCommand(this, text, [this, run] { (main_window().*run)(popup_database_); }));
  };
  add({.name = "Open1", .menu = "&Open", .icon = "open"}, &MainCommands::OpenDatabaseFile);
  add({.name = "Reorganize1", .menu = "&Reorganize", .icon = "reorganize"}, &MainCommands::ReorganizeDatabaseFile);
  add({.name = "Delete1", .menu = "&Delete", .icon = "delete-database"}, &MainCommands::DeleteDatabaseFiles);
  return menu;
}

}  // namespace quorvel
