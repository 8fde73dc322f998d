/*
 * Builds the menu bar and keeps its changing parts up to date. Fixed items call methods of the
 * main window or the workspace. The active child's menus and the state of the close commands
 * follow the workspace's Changed signal through UpdateMenuItems, the list of windows is made by
 * ListWindows when its menu is about to open, and the numbered history is rebuilt by whoever
 * changes the history.
 */
#include "windows/frame/main_menu.h"

#include "database/upkeep/history.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/bars.h"
#include "windows/frame/child_menus.h"
#include "windows/frame/help_commands.h"
#include "windows/frame/main_window.h"
#include "windows/frame/workspace.h"
#include "windows/mdi_child.h"

namespace quorvel {
namespace {

// An item may leave out its icon and hint; they are then passed on as empty strings.
struct Item {
  const char* name;
  const char* caption;
  const char* icon = "";
  const char* hint = "";
};

QAction* AddItem(QMenu& menu, const Item& item, std::function<void()> run) {
  const CommandText text{.name = item.name, .menu = item.caption, .icon = item.icon, .hint = item.hint};
  QAction* const action = MakeCommand(&menu, text, std::move(run));
  menu.addAction(action);
  return action;
}

// For commands that are plain methods. The lambda keeps a reference, so the object must live for
// as long as the item can be triggered.
template <typename Object>
QAction* AddItem(QMenu& menu, const Item& item, Object& object, void (Object::*run)()) {
  return AddItem(menu, item, [&object, run] { (object.*run)(); });
}

/// "&1 text". A long text gives up its middle, so that the menu stays on the screen.
QAction* MakeNumberedItem(QMenu& menu, qsizetype number, const QString& text) {
  constexpr int kWidestText = 640;
  const QString shown = menu.fontMetrics().elidedText(text, Qt::ElideMiddle, kWidestText);
  // Only 1 to 9 get a key: 3 starts with "&3 ", but 12 with "12 ", as the mark would cover just
  // its first digit. The text is appended after arg(), so a "%1" inside a file name is left as it
  // is.
  return new QAction(QString(number < 10 ? "&%1 " : "%1 ").arg(number) + EscapeAmpersands(shown), &menu);
}

/// One of the items may be the one whose command is running.
void RemoveItems(QMenu& menu, QList<QAction*>& items) {
  // The caller's list is empty from here on, so it can be filled again at once while the old
  // actions wait for their deletion.
  for (QAction* const item : std::exchange(items, {})) {
    menu.removeAction(item);
    item->deleteLater();
  }
}

}  // namespace

// The calls follow the order of the menus in the bar. Options must exist before ChildMenus, which
// inserts in front of it, and BuildHistoryMenu needs the separator that AddFileMenu stores. The
// main window must already have its workspace.
MainMenu::MainMenu(TParentForm& main_window) : main_window_(main_window), workspace_(main_window.workspace()) {
  AddFileMenu();
  child_menus_ = new ChildMenus(*this, *AddOptionsMenu()->menuAction());
  AddWindowMenu();
  AddHelpMenu();
  BuildHistoryMenu();
  connect(&workspace_, &Workspace::Changed, this, &MainMenu::UpdateMenuItems);
}

QMenu* MainMenu::AddTopMenu(const char* name, const QString& caption, const QString& hint) {
  QMenu* const menu = Named(name, addMenu(caption));
  // Pointing at the menu's title sends this text as a status tip event, which TParentForm::event
  // puts into the status line.
  menu->menuAction()->setStatusTip(hint);
  return menu;
}

void MainMenu::AddFileMenu() {
  file_menu_ = AddTopMenu("FileMenu", "&File", "File related commands");
  QMenu& menu = *file_menu_;
  AddItem(menu, {"FileNew", "&New Database", "new", "Create a new database"}, main_window_,
          &TParentForm::NewDatabaseButtonClick);
  AddItem(menu, {"FileOpen", "&Open Database", "open", "Open an existing database"}, main_window_,
          &TParentForm::OpenDatabaseButtonClick);
  // This item and the next are kept because UpdateMenuItems switches them on and off.
  close_ = AddItem(menu, {"FileClose", "&Close Database", "close", "Close current database"}, main_window_,
                   &TParentForm::CloseButtonClick);
  close_all_ = AddItem(menu, {"FileCloseAll", "Close A&ll Databases", "", "Close all open databases"}, main_window_,
                       &TParentForm::FileCloseAllClick);
  menu.addSeparator();
  AddUtilitiesMenu();
  // BuildHistoryMenu inserts in front of this separator, which keeps the history between Utilities
  // and Exit.
  exit_separator_ = menu.addSeparator();
  AddItem(menu, {"FileExit", "E&xit", "exit", "Exit Quorvel"}, main_window_, &TParentForm::ExitButtonClick);
}

void MainMenu::AddUtilitiesMenu() {
  QMenu& menu = *file_menu_->addMenu("&Utilities");
  AddItem(menu, {"ClearHistoryList1", "&Clear History List", "", "Remove filenames from File menu"}, [this] {
    // The menu does not watch the history, so it has to be rebuilt after the list is cleared.
    ClearHistory();
    BuildHistoryMenu();
  });
  AddItem(menu, {"DeleteDatabase1", "&Delete Database", "delete-database", "Delete an Quorvel database"}, main_window_,
          &TParentForm::Delete1Click);
  AddItem(menu, {"RenameDatabase1", "Re&name Database", "rename"}, main_window_, &TParentForm::RenameDatabase1Click);
  menu.addSeparator();
  AddItem(menu, {"ReorganizeDatabase1", "&Reorganize Database", "reorganize", "Rebuild an Quorvel database"},
          main_window_, &TParentForm::ReorganizeDatabase1Click);
}

QMenu* MainMenu::AddOptionsMenu() {
  QMenu* const menu = AddTopMenu("OptionsMenu", "&Options", "");
  AddItem(*menu, {"Preferences1", "&Preferences", "preferences"}, main_window_, &TParentForm::PreferencesButtonClick);
  return menu;
}

void MainMenu::AddWindowMenu() {
  window_menu_ = AddTopMenu("WindowMenu", "&Window", "Window related commands such as Tile and Cascade");
  QMenu& menu = *window_menu_;
  AddItem(menu, {"WindowCascade", "&Cascade", "cascade", "Arrange windows to overlap"}, workspace_,
          &Workspace::Cascade);
  AddItem(menu, {"WindowTile", "&Tile", "tile", "Arrange windows without overlap"}, workspace_, &Workspace::Tile);
  AddItem(menu, {"WindowArrange", "&Arrange Icons", "", "Arrange window icons at bottom of main window"}, workspace_,
          &Workspace::ArrangeIcons);
  AddItem(menu, {"WindowMinimize", "&Minimize All", "", "Minimize all windows"}, workspace_, &Workspace::MinimizeAll);
  menu.addSeparator();
  // Made afresh at each opening, the list needs no notice of windows that come, go or change their
  // titles.
  connect(&menu, &QMenu::aboutToShow, this, &MainMenu::ListWindows);
}

void MainMenu::AddHelpMenu() {
  QMenu& menu = *AddTopMenu("HelpMenu", "&Help", "Help topics");
  AddItem(menu, {"HelpAboutItem", "&About", "about"}, main_window_, &TParentForm::HelpAboutItemClick);
  AddItem(menu, {"Contents1", "&Contents", "help"}, main_window_, &TParentForm::Contents1Click);
  AddItem(menu, {"QuickTips1", "&Quick Tips", "tip"}, [this] { ShowQuickTips(&main_window_); });
  menu.addSeparator();
  AddItem(menu, {"SendMailtoVELD1", "Send Mail to VELD", "mail"}, SendMailToMaker);
  AddItem(menu, {"VELDsWebSite1", "VELD's Web Site", "web"}, OpenMakersWebSite);
  menu.addSeparator();
  AddItem(menu, {"EmergencyExit1", "&Emergency Exit", "warning"}, main_window_, &TParentForm::EmergencyExit1Click);
}

void MainMenu::BuildHistoryMenu() {
  RemoveItems(*file_menu_, history_items_);
  TidyHistory();
  // An empty history gets no separator of its own either.
  if (ProgramSettings.history_list.empty()) return;

  // The separator is put into the list first. It is then removed along with the items, and it
  // makes size() the right number for each name: 1 for the first, when the list holds the
  // separator alone.
  history_items_.append(file_menu_->insertSeparator(exit_separator_));
  for (const std::string& name : ProgramSettings.history_list) {
    QAction* const item = MakeNumberedItem(*file_menu_, history_items_.size(), ToQt(name));
    // The name is copied into the handler, because opening the database changes the history list
    // and rebuilds this menu while the handler is still running.
    connect(item, &QAction::triggered, this, [this, name] { main_window_.OpenDatabaseFile(name); });
    file_menu_->insertAction(exit_separator_, item);
    history_items_.append(item);
  }
}

void MainMenu::UpdateMenuItems() {
  MdiChild* const active = workspace_.ActiveWindow();
  // Runs at each change, though Merge returns at once if the active child is still the same.
  child_menus_->Merge(active);
  // The databases window is always there, and never closes.
  const bool can_close = workspace_.windows().size() > 1;
  // The active window can switch off its own Close command, but it has no say in Close All. With
  // no active window the count alone decides.
  close_->setEnabled(can_close && (active == nullptr || active->close_command_enabled()));
  close_all_->setEnabled(can_close);
}

void MainMenu::ListWindows() {
  RemoveItems(*window_menu_, window_items_);
  for (const MdiChild* const window : workspace_.windows()) {
    // No separator is in this list, unlike the history's, so the first window needs size() + 1 to
    // become number 1.
    QAction* const item = MakeNumberedItem(*window_menu_, window_items_.size() + 1, window->windowTitle());
    item->setCheckable(true);
    item->setChecked(window == workspace_.ActiveWindow());
    // With the window as context, the connection ends when the window is destroyed, so an item
    // left over in the menu cannot reach a dead window.
    connect(item, &QAction::triggered, window, [this, window] { workspace_.BringToFront(*window); });
    window_menu_->addAction(item);
    window_items_.append(item);
  }
}

}  // namespace quorvel
