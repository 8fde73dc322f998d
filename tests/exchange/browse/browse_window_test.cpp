/*
 * Drives the browse window with keys, clicks and dialogs, then checks the page, the window and the
 * database's current record. BrowseWindowTest works as a single station. SharedBrowseTest runs on
 * a network, where a long fill serves events, and FilterWhile uses that to act in the middle of
 * one. What a dialog or message box is to do must be arranged before the step that opens it.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "browse_fixture.h"
#include "fields/order_dialog.h"
#include "fields/sort_dialog.h"
#include "platform/host/clock.h"
#include "platform/host/scope_guard.h"
#include "platform/widgets/radio_group.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

class BrowseWindowTest : public BrowseTest {
 protected:
  QStringList Titles() const {
    QStringList titles;
    const QHeaderView& header = browser().header();
    for (int i = 0; i < header.count(); ++i) titles << header.model()->headerData(i, Qt::Horizontal).toString();
    return titles;
  }

  void SortBy(int field_number) {
    // The answer is set up before the click, because the dialog opens during the click. List rows
    // count from 0, so field 4 is row 3.
    dialogs.Expect<TSortForm>([=](TSortForm& dialog) {
      Child<QListWidget>(dialog, "SortFieldListBox").setCurrentRow(field_number - 1);
      dialog.accept();
    });
    Click(*window, "SortButton");
  }
};

TEST_F(BrowseWindowTest, ShowsEachKindOfValueInAsManyColumnsAsAllowed) {
  Open(SampleRows());
  EXPECT_EQ(Titles(), (QStringList{"Tag", "Name", "Born", "Notes", "Salary", "Active", "Start"}));
  EXPECT_EQ(browser().rows()[0].cells, (Names{"", "Adams", "01-Mar-21", "(Notes)", "-7.25", "No", "11:15 pm"}));

  // The limit does not count the tag column, so 2 leaves three titles. It is applied when a window
  // opens, hence the new one.
  ProgramSettings.maximum_browser_columns = 2;
  OpenAgain();
  EXPECT_EQ(Titles(), (QStringList{"Tag", "Name", "Born"}));
}

TEST_F(BrowseWindowTest, ChoosingMakesTheRecordCurrentAndClosingBringsTheOldOneBack) {
  Open(NumberedRows(100));
  Press(Qt::Key_End);
  // The last of the 100 rows is N099, so one step up is N098.
  Press(Qt::Key_Up);
  Press(Qt::Key_Return);
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(CurrentRow(*database)[0], "N098");

  OpenAgain();
  EXPECT_EQ(CurrentCell(), "N098");
  // Moves away from N098 before leaving without a choice. The step back below arrives at N097 only
  // if closing has restored the old place.
  Press(Qt::Key_Home);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  // The browser has stepped through the index that the database steps through.
  ASSERT_TRUE(database->Previous(true));
  EXPECT_EQ(CurrentRow(*database)[0], "N097");

  OpenAgain();
  Press(Qt::Key_Home);
  const QPoint third_row = browser().RowRect(2).center();
  QTest::mouseClick(browser().viewport(), Qt::LeftButton, {}, third_row);
  QTest::mouseDClick(browser().viewport(), Qt::LeftButton, {}, third_row);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(CurrentRow(*database)[0], "N002");
}

TEST_F(BrowseWindowTest, TagsAndTheThreeViews) {
  Open(NumberedRows(5));
  // F10 tags N000 and moves on to N001, and Down goes to N002. The button tags that and moves to
  // N003, which the menu action tags without moving.
  Press(Qt::Key_F10);
  Press(Qt::Key_Down);
  Click(*window, "TagButton");
  Child<QAction>(*window, "TagUntag1").trigger();
  EXPECT_EQ(Cells(0), (Names{"*", "", "*", "*", ""}));
  EXPECT_EQ(CurrentCell(), "N003");

  ChooseView(BrowseView::kTagged);
  EXPECT_EQ(Cells(), (Names{"N000", "N002", "N003"}));
  // The current row is still N003. Removing its tag takes it out of this view at once.
  Press(Qt::Key_F10);
  EXPECT_EQ(Cells(), (Names{"N000", "N002"}));

  // These are references, which run one ahead of the names: 2 is N001 and 5 is N004.
  database->search_results() = {2, 5};
  ChooseView(BrowseView::kSearchResults);
  EXPECT_EQ(Cells(), (Names{"N001", "N004"}));
  EXPECT_FALSE(Child<QWidget>(*window, "CancelPanel").isVisible());
  ChooseView(BrowseView::kAll);
  EXPECT_EQ(Lines(), 5);
}

TEST_F(BrowseWindowTest, AnEmptyPageHasNothingToTagOrChoose) {
  Open({});
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp, Qt::Key_F10, Qt::Key_Return}) Press(key);
  SortBy(2);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(database->tag_list().empty());
  Click(*window, "CloseButton");
  EXPECT_EQ(database->current_reference(), 0);
}

TEST_F(BrowseWindowTest, SortingStaysOnTheRecordAndOutlastsTheWindow) {
  Open(SampleRows());
  // Jumps to Zhang, the third row. Sorting by field 4 makes it the second, and it must still be
  // the current one.
  Type("z");
  SortBy(4);
  EXPECT_EQ(Cells(), (Names{"Adams", "Zhang", "Müller"}));
  EXPECT_EQ(CurrentCell(), "Zhang");

  Click(*window, "CloseButton");
  EXPECT_EQ(database->sort_key(), 4);
  // Closing without a choice returns to the record from before the window, yet keeps the new sort
  // order.
  EXPECT_EQ(CurrentRow(*database)[0], "Adams");
}

TEST_F(BrowseWindowTest, ColumnOrderWidthsAndPlaceAreRemembered) {
  Open(SampleRows());
  browser().header().resizeSection(1, 77);
  dialogs.Expect<TTabForm>([](TTabForm& dialog) {
    Click(dialog, "DownButton");
    dialog.accept();
  });
  Click(*window, "ColumnOrderButton");
  EXPECT_EQ(CurrentCell(2), "Adams");
  // Column 1 is Born by now, and Name has taken its 77 to column 2. The widths must be stored with
  // the fields and not with the positions.
  browser().header().resizeSection(1, 133);
  const QRect place(70, 90, 640, 480);
  window->setGeometry(place);
  window->close();

  const std::string name = database->file_name();
  // The window refers to the database, so it has to go first. Opening the file anew shows that the
  // settings were stored and not just kept in memory.
  window.reset();
  database.reset();
  database = TDatabaseFile::Open(name);
  OpenAgain();
  EXPECT_EQ(Titles().mid(1, 2), (QStringList{"Born", "Name"}));
  EXPECT_EQ(browser().header().sectionSize(1), 133);
  EXPECT_EQ(browser().header().sectionSize(2), 77);
  EXPECT_EQ(window->geometry(), place);
}

TEST_F(BrowseWindowTest, APlaceOrAColumnThatCannotBeUsedGivesWay) {
  Open(SampleRows());
  const QRect fallback = window->screen()->geometry().adjusted(50, 50, -50, -50);
  // Too high for the screen. Further down the height fits again but the left edge lies outside,
  // and both must lead to the same fallback.
  database->settings().browser_window_height = 5000;
  OpenAgain();
  EXPECT_EQ(window->geometry(), fallback);

  database->settings().browser_window_height = 450;
  database->settings().browser_window_left = 5000;
  database->layout().field(1).column_width = 5000;
  // Born cannot be shown, and the columns after it are lost with it, so Name alone remains. Its
  // own width is unusable and gives way to the width of the field.
  database->layout().field(2).browse_column = -1;
  boxes.ExpectError(HasSubstr("One or more columns could not be retrieved"));
  OpenAgain();
  EXPECT_EQ(window->geometry(), fallback);
  EXPECT_EQ(Titles(), (QStringList{"Tag", "Name"}));
  EXPECT_EQ(browser().header().sectionSize(1), database->layout().field(1).field_width);
}

/// On a network a long filtered fill pauses for the other stations, and serves events meanwhile.
class SharedBrowseTest : public BrowseTest {
 protected:
  SharedBrowseTest() : BrowseTest(NetworkType::kMicrosoft) {}

  /// Shows the tagged records, with the user doing something in the middle of that fill. Each row takes a millisecond,
  /// as on a slow machine, so that a few hundred make a long fill.
  void FilterWhile(const std::function<void()>& meanwhile) {
    const QMetaObject::Connection slow_rows =
        QObject::connect(&browser(), &TRecordBrowser::ShowFilterWorking, [] { host::Sleep(1ms); });
    // Takes the delay away however this function ends, so that later fills run at full speed.
    const ScopeGuard fast_again([&] { QObject::disconnect(slow_rows); });
    bool acted = false;
    const auto act = [&] {
      EXPECT_TRUE(Child<QWidget>(*window, "CancelPanel").isVisible());
      meanwhile();
      acted = true;
    };
    // The delay above runs inside the signal, but this one is queued and runs when the fill serves
    // events, as real input would. Single shot, because the signal comes many times in one fill.
    QObject::connect(&browser(), &TRecordBrowser::ShowFilterWorking, window.get(), act,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    ChooseView(BrowseView::kTagged);
    // Without this, a fill too short to serve events would pass with nothing tested.
    EXPECT_TRUE(acted);
  }
};

TEST_F(SharedBrowseTest, ARecordSavedByAnotherProcessAppearsAfterTheRefreshDelayUnlessThatIsZero) {
  // Started before the database exists, so the child waits for a go-ahead before it opens the
  // file. The file is closed again at the end of the AddRow statement, before the answer is sent.
  ChildProcess other([](Channel& parent) {
    RestartEngine(NetworkType::kMicrosoft);
    for (const char* name : {"Baker", "Clark"}) {
      parent.Receive();
      AddRow(*TDatabaseFile::Open(DataFolder + "people.dat"), {name});
      parent.Send();
    }
  });
  const auto let_other_add = [&] {
    other.Send();
    ASSERT_EQ(other.Receive(), 0);
  };
  ProgramSettings.refresh_delay = 0;
  Open(SampleRows());
  let_other_add();
  Settle();
  EXPECT_EQ(Lines(), 3);

  // The new window shows Baker from the start, so Clark is the one that has to appear by itself.
  ProgramSettings.refresh_delay = 1;
  OpenAgain();
  let_other_add();
  EXPECT_TRUE(WaitUntil([&] { return Cells() == Names{"Adams", "Baker", "Clark", "Müller", "Zhang"}; }));
}

TEST_F(SharedBrowseTest, KeysAndClicksDoNotEnterALongFill) {
  Open(NumberedRows(150));
  // Records 2 and 140 lie far apart, so the fill still has most of the rows to pass after the
  // first hit. Return would close the window and F10 would change the tags, which the checks below
  // would show.
  database->tag_list() = {2, 140};
  FilterWhile([&] {
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_F10, Qt::Key_X, Qt::Key_Return}) Press(key);
    QTest::mouseClick(browser().viewport(), Qt::LeftButton, {}, browser().RowRect(1).center());
    Click(*window, "SortButton");
    browser().Refresh();
  });
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Cells(), (Names{"N001", "N139"}));
  EXPECT_EQ(CurrentCell(), "N001");
  EXPECT_EQ(database->tag_list().size(), 2);
}

TEST_F(SharedBrowseTest, ThePopupMenuCannotHoldUpAFillThatLocksTheOtherStationsOut) {
  Open(NumberedRows(150));
  const auto right_click_opens_menu = [&] {
    bool opened = false;
    const auto dismiss = [&] { opened = QApplication::activePopupWidget()->close(); };
    QObject while_clicking;
    // The call is queued because an open menu runs its own event loop and would hold up the code
    // here. If no menu opens, `while_clicking` is destroyed with the call still waiting, and Qt
    // drops it, so it does not run without a popup.
    QMetaObject::invokeMethod(&while_clicking, dismiss, Qt::QueuedConnection);
    QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
    QCoreApplication::sendEvent(browser().viewport(), &click);
    return opened;
  };
  FilterWhile([&] { EXPECT_FALSE(right_click_opens_menu()); });
  // The same click works once the fill is over, so the refusal above was due to the fill.
  EXPECT_TRUE(right_click_opens_menu());
}

TEST_F(SharedBrowseTest, CancelAndClosingTakeEffectWhenTheFillReturns) {
  Open(NumberedRows(150));
  const Names all = Cells();
  // Nothing is tagged, so a fill that ran to its end would leave the page empty. Cancel must bring
  // back the view of all records and its rows.
  FilterWhile([&] { Click(*window, "CancelButton"); });
  EXPECT_EQ(Child<RadioGroup>(*window, "ViewRange").index(), 0);
  EXPECT_FALSE(Child<QWidget>(*window, "CancelPanel").isVisible());
  EXPECT_EQ(Cells(), all);

  FilterWhile([&] {
    window->close();
    Press(Qt::Key_Escape);
    // Closing has to wait, as the fill is still running below this call. It takes effect after the
    // fill returns, and no read lock may be left then.
    EXPECT_TRUE(window->isVisible());
  });
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(database->IsReadLocked());
  EXPECT_EQ(CurrentRow(*database)[0], "N000");
}

}  // namespace
}  // namespace quorvel::test
