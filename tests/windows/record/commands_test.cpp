/*
 * Checks the commands of the record window: which of them each mode enables, and what they do to
 * the record shown, the sort order, the tags and the file. Commands are given by menu, button,
 * shortcut, letter tab or check box, and the results are read from the window and from the
 * database behind it. A box or dialog is scripted before the command that raises it. The last
 * fixture shares one database between the window and a second process.
 */
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "fields/sort_dialog.h"
#include "platform/widgets/tab_set.h"
#include "support/child_process.h"
#include "windows/record/record_dialogs.h"
#include "windows/support/record_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RecordCommandsTest : public RecordWindowTest {
 protected:
  TabSet& tabs() const { return Child<TabSet>(window(), "TabSet1"); }
  QCheckBox& tagged() const { return Child<QCheckBox>(window(), "TaggedCheckBox"); }

  void ClickTab(char letter) { QTest::mouseClick(&tabs(), Qt::LeftButton, {}, tabs().TabRect(letter).center()); }

  // Also checks that the dialog opens on the current sort field. Fields count from 1 and rows from
  // 0, so field 0 becomes row -1, which selects nothing.
  void SortBy(int field, const char* button = "OKButton") {
    dialogs.Expect<TSortForm>([=, this](TSortForm& dialog) {
      QListWidget& list = Child<QListWidget>(dialog, "SortFieldListBox");
      EXPECT_EQ(list.currentRow() + 1, database().sort_key());
      list.setCurrentRow(field - 1);
      Click(dialog, button);
    });
    Choose("Sort1");
  }

  // Gives object names in menu order, leaving out separators. The Close item of the main window
  // and the check box for tags are added at the end, as neither is in the window's own menus.
  QString EnabledItems() const {
    QStringList names;
    for (const QMenu* const menu : window().menus()) {
      for (const QAction* const item : menu->actions()) {
        if (item->isEnabled() && !item->isSeparator()) names.append(item->objectName());
      }
    }
    if (MenuItem("FileClose").isEnabled()) names.append("FileClose");
    if (tagged().isEnabled()) names.append("TaggedCheckBox");
    return names.join(' ');
  }

  void ExpectDeleteQuestion(Answer answer) {
    boxes.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to delete the current record?", answer);
  }
};

TEST_F(RecordCommandsTest, EachModeHasItsCommandsAndRefusesToClose) {
  Open();
  EXPECT_EQ(EnabledItems(),
            "First1 Previous1 Next1 Last1 Browse1 Sort1 Search1 Print1 PrintSetup1 Import1 Export1 DatabaseOptions1 "
            "Add1 EditMenuItem Delete1 CopyText1 CopyRecord1 DeleteTagged1 PrintTagged1 TagAll1 UntagAll1 TabOrder1 "
            "ModifyLayout1 FileClose TaggedCheckBox");

  // Adding and editing enable the same commands, and both refuse to close until they are saved or
  // cancelled.
  for (const char* const button : {"AddButton", "EditButton"}) {
    Click(window(), button);
    EXPECT_EQ(EnabledItems(), "DatabaseOptions1 Save1 Cancel1 CutText1 CopyText1 PasteText1 PasteRecord1");
    boxes.ExpectError(HasSubstr("while adding or editing a record."));
    EXPECT_FALSE(window().Close());
    Click(window(), "CancelEditButton");
  }

  // Sets the mode directly instead of pressing the button.
  window().SetMode(RecordMode::kLayout);
  EXPECT_EQ(EnabledItems(), "DatabaseOptions1 SaveLayout1 AddField1 DeleteField1 FieldProperties1");
  EXPECT_EQ(Child<QToolButton>(window(), "LayoutButton").text(), "Do&ne");
  EXPECT_TRUE(Child<QWidget>(window(), "AddFieldButton").isVisible());
  EXPECT_FALSE(Child<QWidget>(window(), "ExitButton").isVisible());
  boxes.ExpectError(HasSubstr("while modifying the database layout."));
  EXPECT_FALSE(window().Close());
}

TEST_F(RecordCommandsTest, ShortcutsStepThroughTheRecordsWhateverEditorHasTheFocus) {
  Open();
  // The editor of a memo has uses of its own for these keys, so the shortcuts must win over it as
  // well as over a one-line editor.
  for (const int field : {kName, kNotes}) {
    Editor<QWidget>(field).setFocus();
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(ShownName(), "Zhang");
    Press(Qt::Key_PageUp);
    EXPECT_EQ(ShownName(), "Müller");
    EXPECT_EQ(tabs().selected(), 'M');
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(ShownName(), "Adams");
  }
  // Stepping past either end wraps round to the other, with a message.
  boxes.ExpectMessage(BoxType::kInformation, "Beginning of database.  Resetting to last record.");
  Press(Qt::Key_PageUp);
  EXPECT_EQ(ShownName(), "Zhang");
  boxes.ExpectMessage(BoxType::kInformation, "End of database.  Resetting to first record.");
  Press(Qt::Key_PageDown);
  EXPECT_EQ(ShownName(), "Adams");
}

TEST_F(RecordCommandsTest, DeleteTakesTheRecordShownAndNothingFromAnEmptyDatabase) {
  Open();
  Choose("Next1");
  // No keeps "Müller"; Yes deletes it and shows the record that followed, "Zhang".
  ExpectDeleteQuestion(Answer::kNo);
  Press(Qt::Key_D, Qt::ControlModifier);
  ExpectDeleteQuestion(Answer::kYes);
  Press(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(ShownName(), "Zhang");
  EXPECT_THAT(Column(database(), kName), ElementsAre("Adams", "Zhang"));

  // With the setting off, both remaining records go without a question.
  ProgramSettings.confirm_on_delete = false;
  Choose("First1");
  Choose("Delete1");
  Choose("Delete1");
  EXPECT_EQ(ShownName(), "");

  // Questions are on again, but none is scripted: in an empty database Delete must not even ask,
  // and the check box must not stay set.
  ProgramSettings.confirm_on_delete = true;
  Choose("Delete1");
  tagged().click();
  EXPECT_FALSE(tagged().isChecked());
  EXPECT_THAT(database().tag_list(), IsEmpty());
}

TEST_F(RecordCommandsTest, ALetterTabJumpsOnlyWhileViewingATextOrder) {
  // Digits sort before letters, so "3M" comes first.
  Open({{"Adams"}, {"miller"}, {"Oates"}, {"3M"}});
  EXPECT_EQ(tabs().selected(), '3');
  // No name begins with C, so the jump goes to the next one after it, "miller", whatever its case.
  // After Q there is none, so the record stays and the tab goes back to M.
  ClickTab('C');
  EXPECT_EQ(ShownName(), "miller");
  ClickTab('Q');
  EXPECT_EQ(ShownName(), "miller");
  EXPECT_EQ(tabs().selected(), 'M');

  Choose("EditMenuItem");
  Type("Baker");
  // Ignored while editing. The tab follows the name once it is saved, from M to B.
  ClickTab('A');
  EXPECT_EQ(tabs().selected(), 'M');
  Choose("Save1");
  EXPECT_EQ(tabs().selected(), 'B');

  // Salary is a number, so letters have no meaning in this order and a click on a tab brings an
  // error instead of a jump.
  SortBy(kSalary);
  boxes.ExpectError(HasSubstr("when the sort field is a string or memo field."));
  ClickTab('O');
  EXPECT_EQ(ShownName(), "Baker");
}

TEST_F(RecordCommandsTest, SortingKeepsTheRecordAndChangesTheOrder) {
  Open();
  SortBy(kBorn, "CancelButton");
  EXPECT_EQ(Child<QLabel>(window(), "SortFieldSection").text(), "Sorted By: Name");
  SortBy(kBorn);
  EXPECT_EQ(Child<QLabel>(window(), "SortFieldSection").text(), "Sorted By: Born");
  // The same record stays in front after sorting, but its neighbours change: before "Adams" there
  // is now "Müller".
  EXPECT_EQ(ShownName(), "Adams");
  Choose("Previous1");
  EXPECT_EQ(ShownName(), "Müller");

  // Pressing OK with nothing selected keeps the former order.
  SortBy(0);
  EXPECT_EQ(database().sort_key(), kBorn);
}

TEST_F(RecordCommandsTest, TagsFollowTheRecordAndAreNotLostUnasked) {
  Open();
  tagged().click();
  Choose("Next1");
  EXPECT_FALSE(tagged().isChecked());
  Choose("Previous1");
  EXPECT_TRUE(tagged().isChecked());
  // No leaves the window open with its tags, which the deletion below needs.
  boxes.ExpectQuestion(BoxType::kWarning, HasSubstr("Records have been tagged."), Answer::kNo);
  Click(window(), "CloseDatabaseButton");

  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("delete ALL tagged"), Answer::kYes);
  Choose("DeleteTagged1");
  EXPECT_EQ(ShownName(), "Müller");
  EXPECT_FALSE(tagged().isChecked());
  // The tags went with the deleted record, so closing asks nothing more.
  EXPECT_TRUE(window().Close());
}

TEST_F(RecordCommandsTest, NothingMovesOrClosesTheWindowDuringALongOperation) {
  Open();
  Choose("Next1");
  ProgramSettings.confirm_on_exit = false;
  ScriptedProgress progress;
  // Runs in the middle of the operation, where a key, a tab and a close are tried and must have no
  // effect. Returning true lets the operation go on.
  progress.on_step = [this](int /*step*/) {
    EXPECT_EQ(EnabledItems(), "DatabaseOptions1");
    Press(Qt::Key_End, Qt::ControlModifier);
    ClickTab('Z');
    EXPECT_FALSE(window().Close());
    return true;
  };
  boxes.ExpectQuestion(BoxType::kWarning, HasSubstr("tag ALL records"), Answer::kYes);
  Choose("TagAll1");
  EXPECT_EQ(database().tag_list().size(), 3);
  // Tagging walks through the records, yet the one shown before has to be shown again afterwards.
  EXPECT_EQ(ShownName(), "Müller");
  EXPECT_TRUE(tagged().isChecked());

  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("untag all"), Answer::kYes);
  Choose("UntagAll1");
  EXPECT_FALSE(tagged().isChecked());
}

TEST_F(RecordCommandsTest, TheDescriptionBecomesTheCaptionAndIsKept) {
  Open();
  const std::string name = window().DatabaseName();
  EXPECT_EQ(window().windowTitle(), "people.dat");
  for (const char* const button : {"OKBtn", "CancelBtn"}) {
    dialogs.Expect<TDatabaseOptionsForm>([&](QDialog& dialog) {
      // The text tries two awkward characters: the ampersand must appear as itself in the caption,
      // and the line break as a space.
      Child<QLineEdit>(dialog, "DatabaseDescriptionField").insert(QString("Café & ") + button + "\n2");
      Click(dialog, button);
    });
    Choose("DatabaseOptions1");
    // Holds in both rounds: OK sets the caption, and the different text of the second round is
    // dropped by Cancel.
    EXPECT_EQ(window().windowTitle(), "Café & OKBtn 2");
  }
  Choose("FileClose");
  Show(TDatabaseFile::Open(name));
  EXPECT_EQ(window().windowTitle(), "Café & OKBtn 2");
}

TEST_F(RecordCommandsTest, AButtonOfAWindowInTheBackgroundServesThatWindow) {
  Open();
  // Taken while this window is in front, because the next one opened takes its place there.
  const TDatabaseForm& people = window();
  const std::string other = Show(MakeDatabase("other", SampleRows())).DatabaseName();
  Choose("WindowTile");
  QTest::mouseClick(&Child<QWidget>(people, "CloseDatabaseButton"), Qt::LeftButton);
  Settle();
  // Two windows are left, and the last of them is the one that was in front, so the button closed
  // its own window.
  ASSERT_EQ(frame.workspace().windows().size(), 2);
  EXPECT_EQ(frame.workspace().windows().back()->DatabaseName(), other);
}

TEST_F(RecordCommandsTest, TheCalendarLeavesAnEditAlone) {
  Open();
  Choose("Add1");
  dialogs.Expect<TCalendarForm>([](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); });
  Click(window(), "CalendarButton");
  EXPECT_EQ(window().mode(), RecordMode::kAdding);
}

// Opens databases under a network type, so that a second process can use the same file.
class SharedRecordWindow : public RecordWindowTest {
 protected:
  SharedRecordWindow() : RecordWindowTest(NetworkType::kMicrosoft) {}
};

TEST_F(SharedRecordWindow, WhatAnotherStationDidIsShownBeforeItCanBeOverwritten) {
  const std::string name = MakeClosedDatabase("people", {});
  // Waits for the window to open on the empty database before it adds a record, then waits again
  // until the window is editing that record before it changes it.
  ChildProcess other([&](Channel& parent) {
    parent.Receive();
    const auto theirs = TDatabaseFile::Open(name);
    AddRow(*theirs, {"Theirs"});
    parent.Send();
    parent.Receive();
    PutRow(*theirs, {"Theirs again"});
    EXPECT_TRUE(theirs->ModifyCurrent());
  });
  Show(TDatabaseFile::Open(name));
  other.Send();
  other.Receive();
  // Edit must read the record afresh: the window has not yet shown "Theirs", which was added after
  // it opened.
  Choose("EditMenuItem");
  EXPECT_EQ(window().mode(), RecordMode::kEditing);
  EXPECT_EQ(ShownName(), "Theirs");

  Type("Mine");
  other.Send();
  // The other station's change must be stored before Save is tried. Save is then refused, and the
  // window shows the other version in place of "Mine".
  ASSERT_EQ(other.Wait(), 0);
  boxes.ExpectError("Record has been modified by another user!");
  Choose("Save1");
  EXPECT_EQ(ShownName(), "Theirs again");
}

}  // namespace
}  // namespace quorvel::test
