/*
 * Builds the bars around the record form out of the actions in RecordCommands. The buttons hold no
 * logic of their own: they show and trigger shared actions, so enabling or disabling an action
 * changes its button too. The top and side bars end in an emblem that gives way when space is
 * short, and the top bar's last button can change its command.
 */
#include "windows/record/record_bars.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QToolButton>

#include "platform/widgets/dialog.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/string_helpers.h"
#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

constexpr int kStatusBarHeight = 24;
// Both the thickness of the emblem's strip and the spare room that must be exceeded before it
// shows.
constexpr int kOrnamentSize = 59;

using Buttons = std::initializer_list<std::pair<const char*, QAction*>>;

// Adds the buttons in list order. The pointer picks the kind of button, which lets the status bar
// ask for small ones.
void AddButtons(QBoxLayout& layout, Buttons buttons, QToolButton* (*make)(const char*, QAction*) = MakeBarButton) {
  for (const auto& [name, action] : buttons) layout.addWidget(make(name, action));
}

/// The program's emblem at the far end of a bar. It shows only while the buttons leave room for it.
class Ornament : public QWidget {
 public:
  // The emblem is a child of the bar but not part of its layout, so it never takes room from the
  // buttons; it places itself instead. The bar must have a layout before its first resize, because
  // Place measures it.
  Ornament(const char* name, QWidget& bar, Qt::Orientation orientation) : QWidget(&bar), orientation_(orientation) {
    setObjectName(name);
    setPalette(Qt::black);
    setAutoFillBackground(true);
    (new QHBoxLayout(this))->addWidget(MakePicture("quorvel", 32), 0, Qt::AlignCenter);
    // The filter lets the emblem follow the bar's size without the bar knowing about it.
    bar.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*bar*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) Place(*parentWidget());
    // False passes the event on, so the bar still handles its own resize.
    return false;
  }

 private:
  void Place(const QWidget& bar) {
    const bool across = orientation_ == Qt::Horizontal;
    // What the bar has beyond the size its layout asks for. With a hint of 900 across, a bar 1000
    // wide leaves 100 and shows the emblem; one 950 wide leaves 50 and hides it. Exactly 59 hides
    // it as well.
    const QSize spare = bar.size() - bar.layout()->sizeHint();
    setVisible((across ? spare.width() : spare.height()) > kOrnamentSize);
    // Moves one edge of the bar's rectangle inwards: in a horizontal bar 1000 wide the left edge
    // goes to 941, which leaves the last 59 pixels at full height.
    setGeometry(across ? bar.rect().adjusted(bar.width() - kOrnamentSize, 0, 0, 0)
                       : bar.rect().adjusted(0, bar.height() - kOrnamentSize, 0, 0));
  }

  Qt::Orientation orientation_;
};

// Returns a sunken frame around the label. The frame has no parent yet; the layout it is added to
// gives it one.
QFrame* Framed(QLabel* label) {
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(4, 0, 4, 0);
  row->addWidget(label);
  return frame;
}

}  // namespace

// The layout button is made apart from the others because SetLayoutCommand needs to reach it
// later.
RecordTopBar::RecordTopBar(const RecordCommands& commands)
    : TFenShaded(TFenDirection::drHorizontal), layout_button_(MakeBarButton("LayoutButton", commands.modify_layout)) {
  setObjectName("ControlPanel");
  QBoxLayout* const row = LayOutTopBar(*this);
  AddButtons(*row, {{"AboutButton", commands.about},
                    {"AddButton", commands.add},
                    {"EditButton", commands.edit},
                    {"SaveButton", commands.save},
                    {"CancelEditButton", commands.cancel},
                    {"FirstButton", commands.first},
                    {"PreviousButton", commands.previous},
                    {"NextButton", commands.next},
                    {"LastButton", commands.last},
                    {"BrowseButton", commands.browse},
                    {"SearchButton", commands.search},
                    {"SortButton", commands.sort},
                    {"PrintButton", commands.print},
                    {"UtilitiesButton", commands.utilities},
                    {"DeleteButton", commands.delete_record},
                    {"TabOrderButton", commands.tab_order}});
  row->addWidget(layout_button_);
  row->addStretch();
  // Owned by the bar through its parent, so no pointer is kept.
  new Ornament("TopHiResPanel", *this, Qt::Horizontal);
}

void RecordTopBar::SetLayoutCommand(QAction* command) {
  // A button with two actions would grow a menu.
  layout_button_->removeAction(layout_button_->defaultAction());
  // The button takes its text, icon and enabled state from the new action.
  layout_button_->setDefaultAction(command);
}

// The order of the pages matters: the file page is added first and gets index 0, the layout page
// index 1, and ShowLayoutPage switches by those numbers.
RecordSideBar::RecordSideBar(const RecordCommands& commands, QWidget* spinner) {
  setObjectName("LayoutNotebook");
  // Ignoring the height hint keeps the tall column of buttons from forcing a minimum height on the
  // window.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);

  auto* default_page = Named("DefaultPage", new TFenShaded);
  QBoxLayout* const files = LayOutSideBar(*default_page);
  AddButtons(*files, {{"NewDatabaseButton", commands.new_database},
                      {"OpenDatabaseButton", commands.open_database},
                      {"CloseDatabaseButton", commands.close_database},
                      {"ImportButton", commands.import_records},
                      {"ExportButton", commands.export_records},
                      {"PrintSetupButton", commands.print_setup},
                      {"PreferencesButton", commands.preferences},
                      {"HelpButton", commands.help},
                      {"ExitButton", commands.exit}});
  files->addStretch();
  new Ornament("BottomHiResPanel", *default_page, Qt::Vertical);
  addWidget(default_page);

  auto* layout_page = Named("LayoutPage", new TFenShaded);
  QBoxLayout* const fields = LayOutSideBar(*layout_page);
  AddButtons(*fields, {{"AddFieldButton", commands.add_field},
                       {"DeleteFieldButton", commands.delete_field},
                       {"PropertiesButton", commands.field_properties}});
  fields->addSpacing(8);
  // Adding the spinner to the layout makes it a child of this page, which then owns it.
  fields->addWidget(spinner, 0, Qt::AlignHCenter);
  fields->addStretch();
  addWidget(layout_page);

  // With smaller pictures all nine buttons fit a screen of 1080 lines at double scale.
  for (QToolButton* button : default_page->findChildren<QToolButton*>()) button->setIconSize({20, 20});
}

// Builds the bar from left to right. Its texts stay empty until the first call of Show.
RecordStatusBar::RecordStatusBar(const RecordCommands& commands)
    : sort_field_(Named("SortFieldSection", new ElidedLabel)),
      record_count_(Named("RecordCountSection", new ElidedLabel)),
      tagged_(Named("TaggedCheckBox", new QCheckBox("Tag Record"))) {
  setObjectName("StatusBar");
  setFixedHeight(kStatusBarHeight);
  // A click on the box leaves the keyboard focus where it was.
  tagged_->setFocusPolicy(Qt::NoFocus);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->setSpacing(1);
  // Both sections have a stretch of 1, so they share the free width equally while the rest keeps
  // its own size.
  row->addWidget(Framed(sort_field_), 1);
  row->addWidget(Framed(record_count_), 1);
  row->addSpacing(8);
  row->addWidget(tagged_);
  row->addSpacing(8);
  AddButtons(*row,
             {{"CutTextButton", commands.cut_text},
              {"CopyTextButton", commands.copy_text},
              {"PasteTextButton", commands.paste_text},
              {"CopyRecordButton", commands.copy_record},
              {"PasteRecordButton", commands.paste_record},
              {"CalendarButton", commands.calendar}},
             MakeSmallButton);
}

// The field name comes in its stored form and needs StoredToQt; the count is formatted text and
// goes through ToQt.
void RecordStatusBar::Show(std::string_view stored_sort_field, std::int32_t record_count) {
  sort_field_->setText("Sorted By: " + StoredToQt(stored_sort_field));
  record_count_->setText("Total Records: " + ToQt(FormatThousands(record_count)));
}

}  // namespace quorvel
