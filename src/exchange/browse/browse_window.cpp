/*
 * Runs a modal list of a database's records, in which buttons, keys and a popup menu lead to the
 * same few commands. The constructor only builds the widgets; the row model and the first fill
 * come with Start, which showEvent queues. Closing goes through done, which waits for the browser
 * to be idle before Finish detaches the model and sets the database's position. While a filtered
 * fill runs, the browser's signals show the cancel panel and let events in.
 */
#include "exchange/browse/browse_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "database/browse/browse_columns.h"
#include "database/database_file.h"
#include "database/field_defaults.h"
#include "exchange/browse/header_browser.h"
#include "exchange/browse/window_place.h"
#include "fields/order_dialog.h"
#include "fields/sort_dialog.h"
#include "platform/widgets/help.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/radio_group.h"
#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

constexpr int kTagColumnWidth = 30;

/// The list keeps the keyboard.
QPushButton* MakeSpeedButton(const char* name, const QString& caption, const QString& icon,
                             std::function<void()> click) {
  QPushButton* const button = MakeButton(name, caption, icon);
  button->setFocusPolicy(Qt::NoFocus);
  // A push button in a dialog is auto-default unless told otherwise, but here Enter belongs to the
  // list.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, std::move(click));
  return button;
}

QWidget* MakeCancelPanel(std::function<void()> cancel) {
  auto* panel = Named("CancelPanel", new QWidget);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins({});
  QLabel* const notice = MakeHeading("Filtering\nPlease Wait!", 13);
  notice->setAlignment(Qt::AlignCenter);
  notice->setStyleSheet("color: yellow; background: navy; padding: 6px");
  column->addWidget(notice);
  column->addWidget(MakeSpeedButton("CancelButton", "C&ancel", "cancel", std::move(cancel)));

  // The hidden panel keeps its space, so that showing it cannot widen the toolbar and resize the
  // list in the middle of a fill.
  QSizePolicy policy = panel->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  panel->setSizePolicy(policy);
  panel->hide();
  return panel;
}

QWidget* MakeStatusBar() {
  auto* bar = Named("StatusBar", new QWidget);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins({});
  for (const char* hint : {"F10 = Tag/Untag", "Rt Click = Popup Menu", "Any Character = Incremental Search"}) {
    auto* label = new QLabel(hint);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // On a narrow screen a hint takes two lines rather than lose its end or push the window past the screen's edge.
    label->setWordWrap(true);
    row->addWidget(label);
  }
  bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return bar;
}

}  // namespace

// The opening position is saved before anything here can move the database, since Finish needs it
// when no record is chosen. Cancelling a fill amounts to picking the All view.
TBrowseForm::TBrowseForm(QWidget* owner, TDatabaseFile& database, BrowseView view)
    : QDialog(owner, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      database_(database),
      opening_position_(database.SavePosition()),
      browser_(Named("FullBrowser", new THeaderBrowser)),
      view_range_(Named("ViewRange", new RadioGroup("View Records", {"All", "Ta&gged", "S&earch Results"}))),
      cancel_panel_(MakeCancelPanel([this] { view_range_->SetIndex(static_cast<int>(BrowseView::kAll)); })) {
  setWindowTitle("Browse");
  SetHelpContext(*this, HelpContext::kBrowse);
  auto* list = new QVBoxLayout;
  list->addWidget(browser_, 1);
  list->addWidget(MakeStatusBar());
  auto* frame = new QHBoxLayout(this);
  frame->addLayout(list, 1);
  frame->addWidget(MakeToolbar());
  AddPopupMenu();
  RestoreWindowPlace(*this, database.settings());

  browser_->header().setObjectName("FullBrowserHeader");
  BuildHeader();
  browser_->setFocus();
  connect(browser_, &TRecordBrowser::RowDoubleClicked, this, &TBrowseForm::ChooseRecord);
  connect(browser_, &TRecordBrowser::ShowFilterWorking, this, &TBrowseForm::ShowFilterWorking);

  // Set before the signal is connected, so that the opening view starts no fill of its own; Start
  // applies it.
  view_range_->SetIndex(static_cast<int>(view));
  // Queued, so that the radio button has finished its click, and shows it, before a long fill begins.
  connect(view_range_, &RadioGroup::IndexChanged, this, &TBrowseForm::ViewRangeClick, Qt::QueuedConnection);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // A filtered view would have to be filtered again at each tick, perhaps at length, so the
    // timer leaves it alone.
    if (this->view() == BrowseView::kAll) browser_->Refresh();
  });
}

// Accepting, rejecting and the close box all end up here. During a fill the step joins the
// browser's queue, which makes a filter give up at its next record, so the window need not wait
// for the whole fill. QDialog::done hides the window, and a second step that was queued finds it
// so.
void TBrowseForm::done(int result) {
  browser_->WhenIdle([this, result] {
    if (!isVisible()) return;  // Asked twice while it was busy.
    Finish(result == Accepted);
    QDialog::done(result);
  });
}

// A spontaneous show comes from the window system, as when a minimized window is restored. The
// list is set up by then, and starting again would replace its model.
void TBrowseForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // From the event loop, because the first fill may be a long one that needs its Cancel button on the screen.
  if (!event->spontaneous()) QMetaObject::invokeMethod(this, &TBrowseForm::Start, Qt::QueuedConnection);
}

// Enter is taken here before QDialog can press a default button with it. Escape goes on to
// QDialog, which rejects.
void TBrowseForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ChooseRecord();
  } else if (event->key() == Qt::Key_F10) {
    ToggleTag(true);
  } else {
    QDialog::keyPressEvent(event);
  }
}

QWidget* TBrowseForm::MakeToolbar() {
  // A click on a radio button leaves the keyboard with the list, while Tab can still reach the
  // buttons.
  for (QWidget* const button : view_range_->findChildren<QRadioButton*>()) button->setFocusPolicy(Qt::TabFocus);

  auto* toolbar = Named("Toolbar", new QWidget);
  auto* column = new QVBoxLayout(toolbar);
  column->setContentsMargins({});
  column->addWidget(view_range_);
  column->addWidget(MakeSpeedButton("TagButton", "&Tag / Untag", "tag", [this] { ToggleTag(true); }));
  column->addWidget(MakeSpeedButton("SortButton", "&Sort", "sort", [this] { SortButtonClick(); }));
  column->addWidget(
      MakeSpeedButton("ColumnOrderButton", "Column &Order", "column-order", [this] { ColumnOrderButtonClick(); }));
  column->addWidget(MakeSpeedButton("CloseButton", "&Close", "close", [this] { reject(); }));
  column->addWidget(MakeSpeedButton("HelpButton", "&Help", "help", [] { ShowHelp(HelpContext::kBrowse); }));
  column->addStretch(1);
  column->addWidget(cancel_panel_);
  return toolbar;
}

void TBrowseForm::AddPopupMenu() {
  // With this policy the viewport leaves the menu to its parent, the browser, so ShowFilterWorking
  // has just one policy to switch.
  browser_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  browser_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Tagging from the menu stays on the row, whereas the button and F10 go on to the next one.
  browser_->addActions({
      MakeCommand(this, {.name = "ColumnOrder1", .menu = "&Column Order", .icon = "column-order"},
                  [this] { ColumnOrderButtonClick(); }),
      MakeCommand(this, {.name = "Sort1", .menu = "Sort", .icon = "sort"}, [this] { SortButtonClick(); }),
      MakeCommand(this, {.name = "TagUntag1", .menu = "&Tag / Untag", .icon = "tag"}, [this] { ToggleTag(false); }),
  });
}

void TBrowseForm::Start() {
  // The window may have been closed between the queuing of this call and its arrival.
  if (!isVisible()) return;
  // The callback looks at the columns and the tag list when a row's cells are made, so a change to
  // either shows after a refresh.
  browser_->SetModel(std::make_unique<TBrowserRowModel>(
      database_.fileblock(), database_.sort_key(), [this](RecordRef reference, ByteView record) {
        return BrowseCells(columns_, record, IsRecordInList(database_.tag_list(), reference));
      }));
  if (ProgramSettings.refresh_delay > 0) timer_.start(std::chrono::seconds(ProgramSettings.refresh_delay));
  // The filter needs the model, and has to be in place before GoToCurrentRecord fills the page;
  // otherwise the first page would come unfiltered.
  ApplyView();
  GoToCurrentRecord();
}

void TBrowseForm::Finish(bool chosen) {
  // Nothing may step through the index once the database stands on its record.
  browser_->SetModel(nullptr);
  SaveColumnWidths();
  // Only the record is taken from the opening position. Its old key number would undo a sort
  // chosen in this window.
  const RecordRef reference = chosen ? browser_->CurrentPlace().ref : opening_position_.reference;
  database_.RestorePosition({.reference = reference, .key_number = database_.sort_key()});
  SaveWindowPlace(*this, database_.settings());
}

void TBrowseForm::BuildHeader() {
  columns_ = BrowseColumns(database_.layout());
  // The Tag section comes first and has no entry in columns_, so columns_[n] is shown in section n
  // + 1.
  std::vector<THeaderBrowser::Section> sections{{"Tag", kTagColumnWidth}};
  for (const TFieldRecord& field : columns_) sections.push_back({StoredToQt(field.field_name), field.column_width});
  browser_->SetSections(sections);
}

// The typed text is dropped because it was meant for keys of the former sort field. With the sort
// field at columns_[2], the key section is 3. If no column shows the field, the search yields the
// end: with five columns that is section 6, one past the last, and nothing is highlighted.
void TBrowseForm::SetBrowserKeySection() {
  browser_->ClearIncss();
  const auto column = std::ranges::find(columns_, database_.sort_key(), &TFieldRecord::field_number);
  browser_->SetKeySection(static_cast<int>(column - columns_.begin()) + 1);
}

void TBrowseForm::SaveColumnWidths() {
  int section = 0;
  // Counting up before the call skips section 0, so the width of the Tag column is not saved.
  for (TFieldRecord& field : columns_) field.column_width = Pixels(browser_->header().sectionSize(++section));
  // The qualified name is needed, because the member function hides the free one.
  quorvel::SaveColumnWidths(database_.layout(), columns_);
}

BrowseView TBrowseForm::view() const { return static_cast<BrowseView>(view_range_->index()); }

void TBrowseForm::ViewRangeClick() {
  // The filter may be replaced only when no fill is using it. Waiting for that also cuts short a
  // filtered fill for the view just left.
  browser_->WhenIdle([this] {
    ApplyView();
    browser_->Refresh();
  });
}

void TBrowseForm::ApplyView() {
  if (view() == BrowseView::kAll) return browser_->SetFilter({});
  const RecordList& list = view() == BrowseView::kTagged ? database_.tag_list() : database_.search_results();
  // The filter refers to the list and holds no copy, so the list has to stay in place for as long
  // as the filter is set.
  browser_->SetFilter([&list](RecordRef reference) { return IsRecordInList(list, reference); });
}

// Runs inside the fill, called by the browser's signal for each record that is filtered. The panel
// and the menu change only at the start and the end.
void TBrowseForm::ShowFilterWorking(TRecordBrowser::FilterWork work) {
  using enum TRecordBrowser::FilterWork;
  if (work != kContinuing) {
    cancel_panel_->setVisible(work == kStarted);
    // An open menu would halt the fill, which holds the read lock, and so keep every other station from writing.
    browser_->setContextMenuPolicy(work == kStarted ? Qt::PreventContextMenu : Qt::ActionsContextMenu);
  }
  // A short fill serves no events, so that it swallows none of the keys that were typed ahead.
  if (work == kStarted) pace_ = {};
  // Cancel's click gets in here while the fill is still on the stack. It picks the All view, and
  // the step queued for that makes the filter give up.
  if (pace_.Due() && work == kContinuing) QCoreApplication::processEvents();
}

void TBrowseForm::GoToCurrentRecord() {
  SetBrowserKeySection();
  const TRecordPosition position = database_.SavePosition();
  // The reference goes along with the key text to tell apart records that have the same key.
  browser_->GoToKey(position.key_number, {position.key_text, position.reference});
}

void TBrowseForm::ChooseRecord() {
  // No record has the reference 0, since slot 0 holds the file's header, so without a current
  // record nothing is accepted.
  if (browser_->IsReady() && browser_->CurrentPlace().ref != 0) accept();
}

void TBrowseForm::ToggleTag(bool move_down) {
  const RecordRef reference = browser_->CurrentPlace().ref;
  if (!browser_->IsReady() || reference == 0) return;
  database_.SetTagged(reference, !IsRecordInList(database_.tag_list(), reference));
  // Moves before the refresh: in the Tagged view a record just untagged drops out of the list, and
  // the place is then already on its neighbour.
  if (move_down) browser_->MoveByOne(ScanDirection::kForward);
  browser_->Refresh();
}

// After the dialog the page still shows the old order. The record's reference holds in both
// orders, so it carries the place across.
void TBrowseForm::SortButtonClick() {
  if (!browser_->IsReady() || !ShowSortDialog(this, database_)) return;
  // That gives the record's key in the new order.
  database_.RestorePosition({.reference = browser_->CurrentPlace().ref, .key_number = database_.sort_key()});
  GoToCurrentRecord();
}

void TBrowseForm::ColumnOrderButtonClick() {
  if (!browser_->IsReady() || TTabForm(this, database_, FieldOrder::kColumnOrder).exec() != Accepted) return;
  // Widths the user has dragged are saved first, while columns_ still matches the header's
  // sections. BuildHeader reads the columns anew and would lose them.
  SaveColumnWidths();
  BuildHeader();
  SetBrowserKeySection();
  browser_->Refresh();
}

// The caller is not told whether a record was chosen; it finds the outcome in the database's
// current record.
void Browse(QWidget* owner, TDatabaseFile& database, BrowseView view) { TBrowseForm(owner, database, view).exec(); }

}  // namespace quorvel
