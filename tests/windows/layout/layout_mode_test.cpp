/*
 * Exercises layout mode in the window of an existing database. The same button enters the mode
 * and, pressed again, saves the places and leaves it; meanwhile the file people.lay marks the
 * database as locked. The tests move controls and change fields, then call Reopen(), so that
 * places and rows are compared as read from disk rather than as they stand on the screen. Further
 * tests let a second process, a foreign lock, a failing disk call or a cancelled operation get in
 * the way.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

#include "fields/order_dialog.h"
#include "shared/files.h"
#include "shared/lock_file.h"
#include "support/child_process.h"
#include "support/faults.h"
#include "windows/layout/designer_fixture.h"
#include "windows/record/record_window.h"

namespace quorvel {
namespace {

using test::Answer;
using test::Row;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LayoutModeTest : public test::DesignerTest {
 protected:
  LayoutModeTest() : DesignerTest(NetworkType::kMicrosoft) { Reopen(); }

  TDatabaseForm& Window() const { return Active<TDatabaseForm>(); }
  TDatabaseFile& Database() const { return Window().database(); }
  // Suits fields edited in a QLineEdit; with another editor the cast throws.
  QString Shown(int field) const { return dynamic_cast<QLineEdit&>(Editor(field)).text(); }
  static bool Locked() { return IsFile(DataFolder + "people.lay"); }

  void ExpectRestructure() { boxes.ExpectMessage(BoxType::kInformation, "Database reorganized successfully!"); }

  // Closes the record window if one is in front. There is none on the call from the constructor,
  // nor after a failed restructure has closed it.
  void Reopen() {
    if (dynamic_cast<TDatabaseForm*>(&Active()) != nullptr) {
      EXPECT_TRUE(Window().Close());
    }
    Settle();
    Show<TDatabaseForm>(TDatabaseFile::Open(path_));
  }

  // The rectangles come in field order, and a field without a caption adds just one, so two lists
  // can be compared directly.
  std::vector<QRect> Places() const {
    std::vector<QRect> places;
    for (const auto& [number, controls] : Form().fields()) {
      places.push_back(controls.editor->geometry());
      if (controls.caption != nullptr) places.push_back(controls.caption->geometry());
    }
    return places;
  }

  // Members are initialised before the constructor's body runs, so Reopen() finds the file there.
  // The base class, which is given the network type, is built earlier still.
  const std::string path_ = MakeClosedDatabase("people.dat");
};

TEST_F(LayoutModeTest, DoneSavesThePlacesAndReturnsToTheFirstRecord) {
  // Leaves the first record, so that the return to "Adams" below is a real move.
  Push("LastButton");
  Push("LayoutButton");
  EXPECT_TRUE(Locked());
  Resize(Editor(3), {150, 40});
  Move(Editor(5), {300, 60});
  Move(Caption(1), {-12, 300});
  Push("SpinUp");
  EXPECT_EQ(Editor(3).geometry(), QRect(100, 57, 150, 40));
  const std::vector<QRect> designed = Places();

  Push("LayoutButton");
  EXPECT_EQ(Window().mode(), RecordMode::kViewing);
  EXPECT_FALSE(Locked());
  // A click at this spot reaches the editor itself again, not the design surface.
  EXPECT_EQ(Form().viewport()->childAt(Editor(1).geometry().center()), &Editor(1));
  EXPECT_EQ(Shown(1), "Adams");
  Reopen();
  EXPECT_EQ(Places(), designed);
  // Dragging a control to another size changes its place on the form, not the length of its field.
  EXPECT_EQ(Database().layout().field(3).field_length, 200);
  EXPECT_EQ(Database().layout().field(4).field_length, 10);
}

TEST_F(LayoutModeTest, FieldChangesKeepEveryOtherValueAndThePlacesNotYetSaved) {
  Push("LayoutButton");
  // These moves are unsaved when the field changes begin. Each restructure has to carry them
  // along.
  Move(Editor(4), {250, 0});
  Move(Editor(6), {50, 40});

  ExpectProperties({.name = "City"});
  ExpectRestructure();
  Push("AddFieldButton");
  // Starts at the left edge that field 6 has been dragged to, 100 + 50.
  EXPECT_EQ(Editor(7).pos(), QPoint(150, 234));

  // Deleting field 2 moves the later ones up, so the field dragged as number 4 is number 3 from
  // here on. Its left edge is still 100 + 250 = 350.
  ExpectPicker("Select the field to delete", 2);
  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("\"Born\""), Answer::kYes);
  ExpectRestructure();
  Push("DeleteFieldButton");

  ExpectPicker("Select field to edit", 1);
  // Cuts the names to four letters, not four bytes: "Müller" becomes "Müll".
  ExpectProperties({.length = "4"});
  ExpectRestructure();
  Push("PropertiesButton");
  EXPECT_EQ(Shown(1), "Adam");

  // A new name alone does not reorganize the data, so no message about that is scripted.
  ExpectProperties({.name = "Pay"});
  Popup(Editor(3), "Properties1");
  EXPECT_EQ(Caption(3).text(), "Pay");
  EXPECT_EQ(Editor(3).x(), 350);
  EXPECT_EQ(Shown(3), "-7.25");

  const std::vector<QRect> designed = Places();
  Choose("SaveLayout1");
  Reopen();
  EXPECT_EQ(Places(), designed);
  EXPECT_THAT(test::AllRows(Database()),
              ElementsAre(Row{"Adam", "", "-7.25", "No", "11:15 pm", ""},
                          Row{"Müll", "first line\r\nsecond line", "1234.50", "Yes", "09:30 am", ""},
                          Row{"Zhan", "likes tea", "0.00", "Yes", "12:00 pm", ""}));
}

// The copy was taken with the old field lengths. Once field 1 is 30 long the copy no longer fits,
// and pasting must leave the new record blank.
TEST_F(LayoutModeTest, ARecordCopiedBeforeAFieldChangeIsNotPastedAskew) {
  Choose("CopyRecord1");
  Push("LayoutButton");
  ExpectProperties({.length = "30"});
  ExpectRestructure();
  Popup(Editor(1), "Properties1");
  Push("LayoutButton");
  Push("AddButton");
  Choose("PasteRecord1");
  EXPECT_EQ(Shown(1), "");
  EXPECT_EQ(Shown(4), "0.00");
}

TEST_F(LayoutModeTest, TheTabKeyFollowsANewTabOrder) {
  dialogs.Expect<TTabForm>([](TTabForm& dialog) {
    // Row 5 is the sixth field. Five clicks bring it to the top, which makes the order 6, 1, 2 and
    // so on.
    test::Child<QListWidget>(dialog, "FieldListBox").setCurrentRow(5);
    for (int click = 0; click < 5; ++click) test::Click(dialog, "UpButton");
    test::Click(dialog, "OKButton");
  });
  Push("TabOrderButton");
  Push("EditButton");
  const auto expect_new_order = [this] {
    for (const int field : {6, 1, 2}) {
      EXPECT_TRUE(Editor(field).hasFocus()) << field;
      Press(Qt::Key_Tab);
    }
  };
  expect_new_order();
  Push("CancelEditButton");
  Reopen();
  // Checked again in a new window, which has the order from the file.
  expect_new_order();
}

TEST_F(LayoutModeTest, NoLetterBelongsToTwoCommandsAtOnce) {
  // Takes the window through editing, viewing, layout and viewing again.
  for (const char* const button : {"EditButton", "CancelEditButton", "LayoutButton", "LayoutButton"}) {
    Push(button);
    QStringList letters;
    const auto add = [&](const QString& caption) { letters.append(QKeySequence::mnemonic(caption).toString()); };
    for (const QAction* const menu : frame.menuBar()->actions()) add(menu->text());
    for (const auto* const each : Window().findChildren<QAbstractButton*>()) {
      // Buttons that are hidden or disabled may share a letter, since they can't be chosen at the
      // same moment.
      if (each->isVisible() && each->isEnabled()) add(each->text());
    }
    // Captions without a letter yield empty strings, which would count as duplicates of each
    // other.
    letters.removeAll("");
    EXPECT_EQ(letters.removeDuplicates(), 0) << "after " << button;
  }
}

TEST_F(LayoutModeTest, LayoutModeAndOtherStationsExcludeEachOther) {
  // The other process stands for a second station, and the messages keep the two in step. It first
  // holds the database open, which bars layout mode here. Then it closes the database and tries to
  // open it twice: attempt 0 while this window is in layout mode, which fails, and attempt 1 after
  // the mode has ended, which succeeds.
  test::ChildProcess other([this](test::Channel& parent) {
    test::ScriptedBoxes its_boxes;
    test::RestartEngine(NetworkType::kMicrosoft);
    auto database = TDatabaseFile::Open(path_);
    parent.Send(database != nullptr);
    parent.Receive();
    database.reset();
    its_boxes.ExpectError(HasSubstr("Another user is currently modifying the layout"));
    for (int attempt = 0; attempt < 2; ++attempt) {
      parent.Send();
      parent.Receive();
      EXPECT_EQ(TDatabaseFile::Open(path_) != nullptr, attempt == 1);
    }
  });
  ASSERT_EQ(other.Receive(), 1);
  boxes.ExpectError("You cannot modify the layout at this time since there are other users accessing the database.");
  Push("LayoutButton");
  EXPECT_EQ(Window().mode(), RecordMode::kViewing);
  EXPECT_FALSE(Locked());

  other.Send();
  // Each round waits until the other side is ready, switches the mode, and lets it make its
  // attempt.
  for (const RecordMode mode : {RecordMode::kLayout, RecordMode::kViewing}) {
    other.Receive();
    Push("LayoutButton");
    EXPECT_EQ(Window().mode(), mode);
    other.Send();
  }
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(LayoutModeTest, SomebodyElsesLockIsRespectedAndLeftInPlace) {
  // Held until the end of the test. A window that fails to get the lock must not delete it on the
  // way out.
  const std::optional<LockFile> theirs = LockFile::Create(DataFolder + "people.lay");
  ASSERT_TRUE(theirs);
  boxes.ExpectError(
      "Another user is currently modifying the database layout.  Please close the database and reopen it.");
  Push("LayoutButton");
  EXPECT_EQ(Window().mode(), RecordMode::kViewing);
  EXPECT_TRUE(Locked());
}

TEST_F(LayoutModeTest, AFailedBackupLeavesTheWindowInLayoutMode) {
  Push("LayoutButton");
  {
    // Makes the creation of folders fail, and only within this block, so that leaving layout mode
    // afterwards works normally.
    const test::Fault fault({.filter = test::CallsOf({host::CallKind::kMakeFolder})});
    ExpectProperties({.name = "City"});
    boxes.ExpectError("Could not create temporary directory for backup database.");
    boxes.ExpectError("Database field could not be added.");
    Push("AddFieldButton");
  }
  EXPECT_EQ(Form().fields().size(), 6U);
  EXPECT_TRUE(Locked());
  Push("LayoutButton");
  EXPECT_EQ(test::AllRows(Database()).size(), 3U);
}

TEST_F(LayoutModeTest, ACancelledRestructureRestoresTheDatabaseAndClosesTheWindow) {
  const std::vector<Row> before = test::AllRows(Database());
  // Closing a window with tagged records normally brings a question. None is scripted, so the
  // window must close here without asking.
  Database().tag_list() = {1};
  Push("LayoutButton");
  test::ScriptedProgress progress;
  progress.on_step = [this](int /*step*/) {
    EXPECT_FALSE(MenuItem("SaveLayout1").isEnabled() || MenuItem("AddField1").isEnabled());
    // Returning false cancels the operation at its first step.
    return false;
  };
  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("\"Notes\""), Answer::kYes);
  boxes.ExpectError(HasSubstr("aborted"));
  boxes.ExpectError("Could not reorganize data file.");
  boxes.ExpectError("Reorganization Failed!");
  boxes.ExpectError(HasSubstr("has been restored"));
  Popup(Editor(3), "DeleteField2");

  EXPECT_EQ(frame.workspace().windows().size(), 1);
  EXPECT_FALSE(Locked());
  Reopen();
  EXPECT_EQ(test::AllRows(Database()), before);
}

}  // namespace
}  // namespace quorvel
