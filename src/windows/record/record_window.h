#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "database/record_range.h"
#include "windows/mdi_child.h"
#include "windows/record/record_commands.h"

namespace quorvel {

class LayoutMode;
class RecordForm;
class RecordSideBar;
class RecordStatusBar;
class RecordTopBar;
class TabSet;
class TDatabaseFile;

/// The window of one open database, which it owns: a form of editors, with the bars and menus around it.
///
/// Invariant: between commands the form shows the database's current record, so that Save and Delete never hit a record
/// that the user has not seen.
/// record_window.cpp builds the window and keeps its modes; record_window_commands.cpp says what the commands do.
class TDatabaseForm : public MdiChild {
 public:
  TDatabaseForm(MainCommands& main_window, std::unique_ptr<TDatabaseFile> database);
  ~TDatabaseForm() override;

  std::string DatabaseName() const override;
  /// The first field in tab order.
  QWidget* FirstControl() override;

  TDatabaseFile& database() const { return *database_; }
  RecordForm& form() const { return *form_; }
  const RecordCommands& commands() const { return commands_; }
  RecordMode mode() const { return mode_; }

  /// Sets the editors, the commands and the bars for a mode, and focuses the first field.
  void SetMode(RecordMode mode);

  /// While the window is busy printing, searching, restructuring or the like, nothing can close it or move its
  /// position.
  void SetBusy(bool busy);

  /// Shows the current record, its letter tab and its tag, the sort field and the number of records.
  void RefreshDisplay();

  /// For the end of a field change: the record clipboard no longer fits the layout.
  void ClearRecordClipboard();

  /// For a database that a failed field change has left closed. This is never refused.
  void CloseWithoutAsking();

 private:
  void LayOut();
  void AddMenus();
  void UpdateCaption();
  void EnableCommands();
  bool MayClose() override;
  bool IsBeingEdited() const { return mode_ == RecordMode::kAdding || mode_ == RecordMode::kEditing; }

  void Connect(QAction* command, std::function<void()> run);
  /// For a command that may move the position or take long: the window is busy meanwhile, and redisplays afterwards.
  void ConnectOperation(QAction* command, std::function<void()> operation);
  void ConnectRecordCommands();
  void ConnectClipboardCommands();
  void ConnectDatabaseCommands();
  void ConnectLayoutCommands();
  void ConnectMainWindowCommands();

  void AddButtonClick();
  void EditButtonClick();
  void SaveButtonClick();
  void CancelEditButtonClick();
  void DeleteButtonClick();
  void PrintRecords(RecordRange range);
  void ModifyLayout1Click();
  void SaveLayout1Click();
  void TaggedCheckBoxClick(bool checked);
  void TabSet1Change(QChar letter);

  std::unique_ptr<TDatabaseFile> database_;
  std::unique_ptr<LayoutMode> layout_mode_;
  std::vector<std::uint8_t> record_clipboard_;
  RecordMode mode_ = RecordMode::kViewing;
  bool busy_ = false;
  bool must_close_ = false;

  RecordCommands commands_;
  RecordForm* form_;
  QWidget* spinner_;
  RecordTopBar* top_bar_;
  RecordSideBar* side_bar_;
  TabSet* tabs_;
  RecordStatusBar* status_bar_;
  QMenu* edit_menu_ = nullptr;
};

}  // namespace quorvel
