// What the commands of the record window do.

#include <QAction>
#include <QCheckBox>

#include "database/database_file.h"
#include "database/layout_lock.h"
#include "database/tagging.h"
#include "exchange/browse/browse_window.h"
#include "exchange/print/print_dialog.h"
#include "exchange/transfer/export_dialog.h"
#include "exchange/transfer/import_wizard.h"
#include "fields/order_dialog.h"
#include "fields/sort_dialog.h"
#include "platform/host/scope_guard.h"
#include "platform/widgets/report/printer_setup_dialog.h"
#include "platform/widgets/tab_set.h"
#include "shared/messages.h"
#include "windows/layout/layout_mode.h"
#include "windows/record/record_bars.h"
#include "windows/record/record_dialogs.h"
#include "windows/record/record_form.h"
#include "windows/record/record_window.h"
#include "windows/search/run_search.h"

namespace quorvel {

// The window is the connection's context object, so Qt drops the connection when the window is
// destroyed and the captured pointer is not used after that.
void TDatabaseForm::Connect(QAction* command, std::function<void()> run) {
  connect(command, &QAction::triggered, this, std::move(run));
}

// The guard ends the busy state and redisplays however the operation ends, including an early
// return. Operations may open dialogs, whose event loops can deliver further input to the program;
// the busy flag keeps the mode-restricted commands disabled meanwhile. An operation therefore need
// not refresh the display itself.
void TDatabaseForm::ConnectOperation(QAction* command, std::function<void()> operation) {
  Connect(command, [this, operation = std::move(operation)] {
    SetBusy(true);
    const ScopeGuard finish([this] {
      SetBusy(false);
      RefreshDisplay();
    });
    operation();
  });
}

void TDatabaseForm::ConnectRecordCommands() {
  ConnectOperation(commands_.first, [this] { database_->First(); });
  ConnectOperation(commands_.previous, [this] { database_->Previous(true); });
  ConnectOperation(commands_.next, [this] {
    bool wrapped = false;
    database_->Next(true, wrapped);
  });
  ConnectOperation(commands_.last, [this] { database_->Last(); });
  // The tabs are not actions, so RecordCommands does not disable them; the handler checks the mode
  // and the busy flag itself.
  connect(tabs_, &TabSet::Clicked, this, &TDatabaseForm::TabSet1Change);

  // These four change the mode and decide for themselves when to redisplay. An automatic refresh
  // after a refused Save would load the record over what the user has typed.
  Connect(commands_.add, [this] { AddButtonClick(); });
  Connect(commands_.edit, [this] { EditButtonClick(); });
  Connect(commands_.save, [this] { SaveButtonClick(); });
  Connect(commands_.cancel, [this] { CancelEditButtonClick(); });
  // Escape bypasses the Cancel action and its enabled state, so it can arrive in any mode. The
  // handler ignores it unless a record is being added or edited.
  connect(form_, &RecordForm::EscapePressed, this, &TDatabaseForm::CancelEditButtonClick);
  ConnectOperation(commands_.delete_record, [this] { DeleteButtonClick(); });

  // The signal is clicked, not toggled: it comes from the user's clicks, so setChecked in
  // RefreshDisplay does not tag or untag a record.
  connect(&status_bar_->tagged(), &QCheckBox::clicked, this, &TDatabaseForm::TaggedCheckBoxClick);
  ConnectOperation(commands_.tag_all, [this] { TagAll(*database_); });
  ConnectOperation(commands_.untag_all, [this] { UntagAll(*database_); });
  ConnectOperation(commands_.delete_tagged, [this] { DeleteTagged(*database_); });
}

void TDatabaseForm::ConnectClipboardCommands() {
  Connect(commands_.cut_text, [this] { form_->CutText(); });
  Connect(commands_.copy_text, [this] { form_->CopyText(); });
  Connect(commands_.paste_text, [this] { form_->PasteText(); });
  // Copies the database's record buffer, not the text in the editors, so changes not yet stored
  // are left out.
  Connect(commands_.copy_record,
          [this] { record_clipboard_.assign(database_->record().begin(), database_->record().end()); });
  // Pasting fills only the editors. The record buffer changes when Save stores them, and Cancel
  // can still discard the paste.
  Connect(commands_.paste_record, [this] { form_->LoadEditors(record_clipboard_); });
}

void TDatabaseForm::ConnectDatabaseCommands() {
  ConnectOperation(commands_.browse, [this] { Browse(this, *database_, BrowseView::kAll); });
  ConnectOperation(commands_.search, [this] { RunSearch(this, *database_); });
  ConnectOperation(commands_.sort, [this] { ShowSortDialog(this, *database_); });
  ConnectOperation(commands_.import_records, [this] { RunImportWizard(this, *database_); });
  ConnectOperation(commands_.export_records, [this] { RunExportDialog(this, *database_); });
  ConnectOperation(commands_.print, [this] { PrintRecords(RecordRange::kCurrent); });
  ConnectOperation(commands_.print_tagged, [this] { PrintRecords(RecordRange::kTagged); });
  Connect(commands_.print_setup, [this] { PrinterSetupDialog(this).exec(); });
  Connect(commands_.database_options, [this] {
    // The dialog edits the settings by reference, so after OK the caption can be built from them
    // directly.
    if (TDatabaseOptionsForm(this, database_->settings()).exec() == QDialog::Accepted) UpdateCaption();
  });
  Connect(commands_.calendar, [this] { TCalendarForm(this).exec(); });
}

void TDatabaseForm::ConnectLayoutCommands() {
  ConnectOperation(commands_.tab_order, [this] {
    // The editors stay as they are; only their chain and the name of the first one are renewed.
    if (TTabForm(this, *database_, FieldOrder::kTabOrder).exec() == QDialog::Accepted) form_->ApplyTabOrder();
  });
  Connect(commands_.modify_layout, [this] { ModifyLayout1Click(); });
  Connect(commands_.save_layout, [this] { SaveLayout1Click(); });
}

void TDatabaseForm::ConnectMainWindowCommands() {
  Connect(commands_.new_database, [this] { main_window().NewDatabaseButtonClick(); });
  Connect(commands_.open_database, [this] { main_window().OpenDatabaseButtonClick(); });
  Connect(commands_.close_database, [this] { main_window().CloseButtonClick(); });
  Connect(commands_.preferences, [this] { main_window().PreferencesButtonClick(); });
  Connect(commands_.help, [this] { main_window().Contents1Click(); });
  Connect(commands_.exit, [this] { main_window().ExitButtonClick(); });
  Connect(commands_.about, [this] { main_window().HelpAboutItemClick(); });
}

// The mode is set first because RefreshDisplay may call First while viewing, which could replace
// the cleared record. In adding mode it just loads the cleared record into the editors.
void TDatabaseForm::AddButtonClick() {
  SetMode(RecordMode::kAdding);
  database_->ClearRecord();
  RefreshDisplay();
  // Once more, to select the new record's value for overtyping.
  form_->FocusFirstField();
}

// With no current record, the refresh counts again and moves to the first record if another
// station has added one. If the reference is still 0 there is nothing to edit, and the command
// turns into Add.
void TDatabaseForm::EditButtonClick() {
  if (database_->current_reference() == 0) RefreshDisplay();
  if (database_->current_reference() == 0) return AddButtonClick();
  SetMode(RecordMode::kEditing);
}

// Editors go into the record buffer first, then the buffer goes to the database. If either step
// fails, the mode and the editors stay as they are, so the user can correct the input and save
// again.
void TDatabaseForm::SaveButtonClick() {
  if (!form_->StoreEditors(database_->record())) return;
  if (!(mode_ == RecordMode::kAdding ? database_->AddRecord() : database_->ModifyCurrent())) return;
  SetMode(RecordMode::kViewing);
  RefreshDisplay();
}

void TDatabaseForm::CancelEditButtonClick() {
  if (!IsBeingEdited()) return;
  // The buffer may hold a cleared record, or values stored before a save that failed. It is read
  // again before the display is refreshed from it.
  database_->ReadCurrent();
  SetMode(RecordMode::kViewing);
  RefreshDisplay();
}

// Runs as an operation, so the window is busy during the question, and the record that is current
// after the deletion is shown without a refresh here.
void TDatabaseForm::DeleteButtonClick() {
  if (database_->current_reference() == 0) return;
  if (ProgramSettings.confirm_on_delete &&
      AnsweredNo("Confirm", "Are you sure you want to delete the current record?")) {
    return;
  }
  database_->DeleteCurrent();
}

void TDatabaseForm::PrintRecords(RecordRange range) {
  // Declared before the dialog, the guard runs after the dialog is destroyed, and on every way
  // out. The position is thus restored before the enclosing operation redisplays, and the user
  // sees the same record as before printing.
  const ScopeGuard go_back([this, position = database_->SavePosition()] { database_->RestorePosition(position); });
  TPrintForm dialog(this, *database_, [this] { main_window().HelpAboutItemClick(); });
  dialog.SetPrintRange(range);
  if (dialog.exec() == QDialog::Accepted) dialog.PrintReport();
}

void TDatabaseForm::ModifyLayout1Click() {
  // Without the lock the window stays in its present mode. Otherwise the lock passes to the
  // LayoutMode object, which must exist before the mode changes, as SaveLayout1Click relies on it.
  std::unique_ptr<LayoutLock> lock = LayoutLock::Take(*database_);
  if (!lock) return;
  layout_mode_ = std::make_unique<LayoutMode>(*this, std::move(lock));
  SetMode(RecordMode::kLayout);
}

// Requires the object that ModifyLayout1Click made. It is saved, then destroyed, before viewing
// mode enables the ordinary commands again.
void TDatabaseForm::SaveLayout1Click() {
  layout_mode_->Save();
  layout_mode_.reset();
  SetMode(RecordMode::kViewing);
  database_->First();
  RefreshDisplay();
}

void TDatabaseForm::TaggedCheckBoxClick(bool checked) {
  // The click has already ticked the box; without a current record there is nothing to tag, so the
  // tick is taken back.
  if (database_->current_reference() == 0) return status_bar_->tagged().setChecked(false);
  database_->SetTagged(database_->current_reference(), checked);
}

void TDatabaseForm::TabSet1Change(QChar letter) {
  if (mode_ != RecordMode::kViewing || busy_) return;
  tabs_->Select(letter);
  if (!database_->layout().field(database_->sort_key()).HoldsText()) {
    return ShowMessageBox(
        "Error", "You can only move to the beginning of this section when the sort field is a string or memo field.");
  }
  // The search key is the single letter clicked. The refresh then selects the tab for the record
  // reached: if Q was clicked and the new record's key begins with S, the S tab ends up selected.
  database_->GoToKey(std::string(1, letter.toLatin1()));
  RefreshDisplay();
}

}  // namespace quorvel
