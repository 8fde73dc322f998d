/*
 * Assembles the database window and keeps its controls in step with two pieces of state, the mode
 * and the busy flag. SetMode and SetBusy both end in EnableCommands, which derives from the two
 * what the user may operate. RefreshDisplay carries data the other way, from the database's
 * current record to the editors, tabs and status bar. MayClose consults the same state, plus a
 * flag that overrides it.
 */
#include "windows/record/record_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMenu>

#include "database/database_file.h"
#include "fields/design_surface.h"
#include "platform/host/path.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/help.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/tab_set.h"
#include "shared/messages.h"
#include "windows/layout/layout_mode.h"
#include "windows/record/record_bars.h"
#include "windows/record/record_form.h"

namespace quorvel {
namespace {

/// A separator stands between the groups.
void Fill(QMenu* menu, std::initializer_list<QList<QAction*>> groups) {
  // Testing for an empty menu avoids a leading separator. The Records menu, with groups of 4, 3,
  // 2, 2 and 1, gets 12 actions and 4 separators.
  for (const QList<QAction*>& group : groups) {
    if (!menu->isEmpty()) menu->addSeparator();
    menu->addActions(group);
  }
}

}  // namespace

// Members are initialized in the order of their declaration, which matters here: the form needs
// the database's layout, the spinner needs the form, and the bars need the commands and the
// spinner.
TDatabaseForm::TDatabaseForm(MainCommands& main_window, std::unique_ptr<TDatabaseFile> database)
    : MdiChild(main_window),
      database_(std::move(database)),
      commands_(*this),
      form_(new RecordForm(database_->layout())),
      spinner_(MakeMoveAllSpinner(*form_)),
      top_bar_(new RecordTopBar(commands_)),
      side_bar_(new RecordSideBar(commands_, spinner_)),
      tabs_(Named("TabSet1", new TabSet("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))),
      status_bar_(new RecordStatusBar(commands_)) {
  setWindowIcon(Icon("quorvel"));
  SetHelpContext(*this, HelpContext::kContents);
  LayOut();
  AddMenus();
  ConnectRecordCommands();
  ConnectClipboardCommands();
  ConnectDatabaseCommands();
  ConnectLayoutCommands();
  ConnectMainWindowCommands();

  UpdateCaption();
  ClearRecordClipboard();
  // The database needs a position before the first display. SetMode comes after AddMenus because
  // it sets the title of edit_menu_, which is null until then.
  database_->First();
  RefreshDisplay();
  SetMode(RecordMode::kViewing);
}

// Defined here, where LayoutMode and TDatabaseFile are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
TDatabaseForm::~TDatabaseForm() = default;

std::string TDatabaseForm::DatabaseName() const { return database_->file_name(); }

QWidget* TDatabaseForm::FirstControl() {
  // A layout without fields has no first field, so the window itself stands in.
  QWidget* const first = form_->FirstField();
  return first != nullptr ? first : this;
}

void TDatabaseForm::SetMode(RecordMode mode) {
  mode_ = mode;
  const bool layout = mode == RecordMode::kLayout;
  // The editors must be switched before the focus is set, since the form selects a line's text
  // only while it is editable.
  form_->SetEditable(IsBeingEdited());
  form_->FocusFirstField();
  top_bar_->SetLayoutCommand(layout ? commands_.save_layout : commands_.modify_layout);
  side_bar_->ShowLayoutPage(layout);
  // In layout mode the menu has nothing to offer, and its letter is that of Delete Field.
  edit_menu_->setTitle(layout ? "Edit" : "E&dit");
  EnableCommands();
}

void TDatabaseForm::SetBusy(bool busy) {
  busy_ = busy;
  EnableCommands();
}

// A reference of 0 means that there is no current record. While viewing, a count of 0 with
// reference 7, or a count of 3 with reference 0, is a mismatch and calls First; 3 with 7 leaves
// the position alone. The other modes skip this, so a record being added or edited is not
// replaced.
void TDatabaseForm::RefreshDisplay() {
  const bool viewing = mode_ == RecordMode::kViewing;
  const std::int32_t count = database_->RecordCount();
  // Another station may have added the first record, or deleted the last.
  if (viewing && (count == 0) != (database_->current_reference() == 0)) database_->First();

  form_->LoadEditors(database_->record());
  const IndexKey key = database_->CurrentKey(database_->sort_key());
  // A key of "SMITH" selects the S tab. An empty key leaves the tab as it was.
  if (viewing && !key.empty()) tabs_->Select(QLatin1Char(key.view().front()));
  status_bar_->tagged().setChecked(IsRecordInList(database_->tag_list(), database_->current_reference()));
  status_bar_->Show(database_->SortFieldName(), count);
}

// Takes its size from the current record buffer, so it must run after a layout change has taken
// effect. Until a record is copied, the clipboard holds zero bytes.
void TDatabaseForm::ClearRecordClipboard() { record_clipboard_.assign(database_->record().size(), 0); }

void TDatabaseForm::CloseWithoutAsking() {
  // MayClose tests this flag before all else, so neither the busy state, the mode nor tagged
  // records can hold the window open.
  must_close_ = true;
  Close();
}

void TDatabaseForm::LayOut() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->setSpacing(0);
  // The top bar spans both columns. The side bar fills rows 1 to 3 of the left column, beside the
  // form, tabs and status bar. The layout also makes the window the parent of these widgets, which
  // then owns them.
  grid->addWidget(top_bar_, 0, 0, 1, 2);
  grid->addWidget(side_bar_, 1, 0, 3, 1);
  grid->addWidget(form_, 1, 1);
  grid->addWidget(tabs_, 2, 1);
  grid->addWidget(status_bar_, 3, 1);
}

void TDatabaseForm::AddMenus() {
  const RecordCommands& c = commands_;
  Fill(AddMenu("RecordsMenu", "Re&cords"), {{c.first, c.previous, c.next, c.last},
                                            {c.browse, c.sort, c.search},
                                            {c.print, c.print_setup},
                                            {c.import_records, c.export_records},
                                            {c.database_options}});
  edit_menu_ = AddMenu("EditMenu", "E&dit");
  Fill(edit_menu_, {{c.add, c.edit, c.delete_record},
                    {c.save, c.cancel},
                    {c.cut_text, c.copy_text, c.paste_text},
                    {c.copy_record, c.paste_record}});
  Fill(AddMenu("TaggedMenu", "Ta&gged"), {{c.delete_tagged, c.print_tagged}, {c.tag_all, c.untag_all}});
  Fill(AddMenu("LayoutMenu", "Layo&ut"),
       {{c.tab_order}, {c.modify_layout, c.save_layout}, {c.add_field, c.delete_field, c.field_properties}});
}

void TDatabaseForm::UpdateCaption() {
  const std::string& description = database_->settings().database_description;
  // Without a description, the caption is the database's file name in lower case, without its
  // directory.
  setWindowTitle(ToQt(description.empty() ? host::LowerCasePath(host::NamePart(database_->file_name())) : description));
}

void TDatabaseForm::EnableCommands() {
  // Tagging and closing need both viewing mode and an idle window; the spinner needs layout mode
  // and an idle window.
  const bool at_rest = mode_ == RecordMode::kViewing && !busy_;
  commands_.Enable(mode_, busy_);
  status_bar_->tagged().setEnabled(at_rest);
  spinner_->setEnabled(mode_ == RecordMode::kLayout && !busy_);
  SetCloseCommandEnabled(at_rest);
}

bool TDatabaseForm::MayClose() {
  if (must_close_) return true;
  // A busy window refuses without a message, while an unfinished edit or layout explains what to
  // do first.
  if (busy_) return false;
  if (IsBeingEdited()) {
    ShowMessageBox("Error",
                   "You cannot close the database while adding or editing a record.  Either save the current record, "
                   "or cancel the editing process first.");
    return false;
  }
  if (mode_ == RecordMode::kLayout) {
    ShowMessageBox("Error",
                   "You cannot close the database while modifying the database layout.  Select the Done button to "
                   "finish changing the layout first.");
    return false;
  }
  // The question is asked only if there are tags to lose. Any answer but No lets the window close.
  return database_->tag_list().empty() ||
         !AnsweredNo("Warning",
                     "Records have been tagged.  If you close the database, you will lose the list of tagged records.  "
                     "Are you sure you want to close this database?");
}

}  // namespace quorvel
