/*
 * Carries out the commands about databases. Menu commands that need a file ask for it with
 * ChooseDatabase and go on to the same methods that the databases window calls with a name. Open
 * takes ownership of an opened database and wraps it in a record window, and AddWindow ties the
 * closing of a window to a refresh of the database buttons. Whether a database is in use is asked
 * of the workspace, by name.
 */
#include "database/file_set.h"
#include "database/reorganize_database.h"
#include "database/templates/templates.h"
#include "database/upkeep/database_names.h"
#include "database/upkeep/history.h"
#include "platform/host/path.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/qt_text.h"
#include "shared/messages.h"
#include "windows/frame/databases_window.h"
#include "windows/frame/main_menu.h"
#include "windows/frame/main_window.h"
#include "windows/frame/new_database_dialog.h"
#include "windows/frame/program_texts.h"
#include "windows/frame/rename_dialog.h"
#include "windows/frame/workspace.h"
#include "windows/layout/layout_editor.h"
#include "windows/record/record_window.h"

namespace quorvel {

void TParentForm::NewDatabaseButtonClick() {
  TNewDatabaseForm dialog(this, WindowTest());
  if (dialog.exec() != QDialog::Accepted) return;
  // Tested for presence, not for value, as index 0 is a template too. Without a template there is
  // no database yet, and the layout editor starts with the name and description.
  if (const std::optional<std::size_t> chosen = dialog.template_index()) {
    OpenWindow(BuildTemplateDatabase(*chosen, dialog.name(), dialog.description()));
  } else {
    AddWindow(new TLayoutForm(*this, dialog.name(), dialog.description()));
  }
}

void TParentForm::OpenDatabaseButtonClick() {
  if (const auto name = ChooseDatabase("Open Database")) OpenDatabaseFile(*name);
}

void TParentForm::OpenDatabaseFile(std::string_view chosen) {
  const std::optional<std::string> name = DatabaseNamed(chosen);
  if (!name) return;
  // A database that already has a window is only brought to the front, and the history stays as it
  // is.
  if (const MdiChild* const window = workspace_->WindowOf(*name)) {
    workspace_->BringToFront(*window);
  } else if (OpenWindow(TDatabaseFile::Open(*name))) {
    // The history may hold the name as it was chosen or in its resolved form, so both are removed.
    // The database returns to the list when its window closes, through the handler made in Open.
    RemoveFromHistory(chosen);
    RemoveFromHistory(*name);
    menu_->BuildHistoryMenu();
  }
}

void TParentForm::Open(std::unique_ptr<TDatabaseFile> database) {
  auto* window = new TDatabaseForm(*this, std::move(database));
  // The name is read now and copied, so the handler asks nothing of a window that is closing.
  connect(window, &MdiChild::Closed, this, [this, name = window->DatabaseName()] {
    AddToHistory(name);
    menu_->BuildHistoryMenu();
  });
  AddWindow(window);
}

// The databases window does not come through here; the constructor adds it directly, so it is not
// tied to its own refresh.
void TParentForm::AddWindow(MdiChild* window) {
  connect(window, &MdiChild::Closed, databases_, &TQuorvelDatabasesForm::RefreshButtonClick);
  workspace_->Add(window);
}

void TParentForm::CloseButtonClick() {
  MdiChild* const active = workspace_->ActiveWindow();
  // The databases window is passed over, as a request to close would minimize it.
  if (active != nullptr && active != databases_) active->Close();
  databases_->RefreshButtonClick();
}

void TParentForm::FileCloseAllClick() {
  // A window that refuses to close does not end the loop; the others are still asked.
  for (MdiChild* const window : workspace_->NewestFirst()) {
    if (window != databases_) window->Close();
  }
}

void TParentForm::Delete1Click() {
  if (const auto name = ChooseDatabase("Delete Database")) DeleteDatabaseFiles(*name);
}

void TParentForm::DeleteDatabaseFiles(std::string_view name) {
  DeleteDatabase(name, WindowTest());
  // Done whatever came of the deletion, as the buttons are read from the folder and show what is
  // there now.
  databases_->RefreshButtonClick();
}

void TParentForm::RenameDatabase1Click() {
  TRenameForm(this, WindowTest()).exec();
  databases_->RefreshButtonClick();
}

void TParentForm::ReorganizeDatabase1Click() {
  if (const auto name = ChooseDatabase("Reorganize Database")) ReorganizeDatabaseFile(*name);
}

void TParentForm::ReorganizeDatabaseFile(std::string_view chosen) {
  const std::optional<std::string> name = DatabaseNamed(chosen);
  if (!name) return;
  const std::string data_file = FileOfDatabase(*name, kDataExtension);
  // Comes before the question, so that nobody confirms a reorganization that is then refused.
  if (RefusedAsInUse(data_file)) return;
  if (AnsweredNo("Confirm", "Are you sure you want to reorganize the database " + data_file + "?")) return;
  ReorganizeDatabase(data_file);
}

std::optional<std::string> TParentForm::ChooseDatabase(const QString& title) {
  // A database whose data file is gone, while its records are in its save file or in the backup of a change that was
  // cut short, is chosen under its data file's name, and its open finishes the work or undoes it.
  QStringList extensions;
  for (const std::string_view extension : kDataFileStandIns) extensions << ToQt(extension);
  const auto list = [](const QString& folder) {
    QHash<QString, StandIn> stand_ins;
    for (const ListedDatabase& database : ListDatabases(FromQt(folder))) {
      // The extension is put in lower case first, so that one written in capitals matches too.
      if (host::LowerCasePath(host::Extension(database.shown_by)) == kDataExtension)
        continue;  // Its data file shows it.
      // The key is the file that was found; the entry carries the name of the data file it stands
      // for, with the size and time from the listing.
      stand_ins.insert(ToQt(database.shown_by),
                       {ToQt(database.data_file), static_cast<qint64>(database.size), database.modified});
    }
    return stand_ins;
  };
  return ChooseExistingFile(this, title, DataFolder, kDatabaseFilter, "dat", StandIns{extensions, list});
}

// The test looks at the workspace at each call, so a dialog that keeps it sees windows that open
// or close meanwhile. It holds a pointer to this window and must not outlive it.
HasWindow TParentForm::WindowTest() const {
  return [this](std::string_view name) { return workspace_->WindowOf(name) != nullptr; };
}

}  // namespace quorvel
