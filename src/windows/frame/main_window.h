#pragma once

#include <QMainWindow>

#include <optional>
#include <string>
#include <vector>

#include "database/database_file.h"
#include "database/upkeep/whole_database.h"
#include "shared/installed.h"
#include "windows/frame/form_screen.h"
#include "windows/main_commands.h"

class QLabel;

namespace quorvel {

class MainMenu;
class MdiChild;
class TQuorvelDatabasesForm;
class Workspace;

/// The main window: the frame around the databases window, the record windows and the layout editors.
/// It needs DataFolder, ProgramSettings and a running engine.
///
/// main_window.cpp has its life and the program's commands, main_window_databases.cpp the commands about databases.
class TParentForm : public QMainWindow, public MainCommands, private RecordWindows {
  Q_OBJECT

 public:
  TParentForm();
  ~TParentForm() override;

  /// Shows the splash and then the tips, and opens what the command line or the settings name.
  void StartUp(const std::vector<std::string>& arguments);

  Workspace& workspace() const { return *workspace_; }

  void PreferencesButtonClick() override;
  void HelpAboutItemClick() override;
  void Contents1Click() override;
  void ExitButtonClick() override;
  void EmergencyExit1Click();

  void NewDatabaseButtonClick() override;
  void OpenDatabaseButtonClick() override;
  void CloseButtonClick() override;
  void FileCloseAllClick();
  void Delete1Click();
  void RenameDatabase1Click();
  void ReorganizeDatabase1Click();

  void OpenDatabaseFile(std::string_view name) override;
  void ReorganizeDatabaseFile(std::string_view name) override;
  void DeleteDatabaseFiles(std::string_view name) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Open(std::unique_ptr<TDatabaseFile> database) override;
  /// Adds a record window or a layout editor.
  void AddWindow(MdiChild* window);
  void MakeStatusBar();
  void ShowTipsWhenUndisturbing();
  bool MayExit();
  std::optional<std::string> ChooseDatabase(const QString& title);
  HasWindow WindowTest() const;

  FormScreen screen_;
  Installed<RecordWindows> record_windows_{*this};
  Workspace* workspace_;
  TQuorvelDatabasesForm* databases_;
  QLabel* status_line_;
  MainMenu* menu_;
};

}  // namespace quorvel
