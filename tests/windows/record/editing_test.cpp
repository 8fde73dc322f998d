/*
 * Drives the record window through entering, editing, saving, cancelling and clipboard work,
 * mostly by keys and menu commands, then compares the editors, the window's mode and the stored
 * bytes. A test either opens a window with Open or prepares a database itself and hands it to
 * Show. Expected message boxes are registered before the command that raises them, because the
 * command runs to its end inside Choose. Field constants such as kName count from 1, so they index
 * a vector of field records as kName - 1.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "database/field_values.h"
#include "platform/text/pictures.h"
#include "platform/widgets/picture_field.h"
#include "support/faults.h"
#include "support/widgets/mouse.h"
#include "windows/support/record_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using RecordEditing = RecordWindowTest;

std::vector<std::uint8_t> Copy(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

TEST_F(RecordEditing, ARecordIsEnteredWithTheKeyboardAlone) {
  Open({});
  Press(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(window().mode(), RecordMode::kAdding);
  // Return leaves a one-line editor but starts a new line in the notes. "one" and the "two" typed
  // after the loop therefore form one value of two lines, and Tab is needed to leave it.
  for (const char* const keys : {"Okafor", "04jul76", "one"}) {
    Type(keys);
    Press(Qt::Key_Return);
  }
  Type("two");
  Press(Qt::Key_Tab);
  Type("-12.5");
  Press(Qt::Key_Enter);
  // Space ticks the check box, which is stored as Yes, and Return moves on to the time.
  Press(Qt::Key_Space);
  Press(Qt::Key_Return);
  Type("5:45p");
  Press(Qt::Key_S, Qt::ControlModifier);

  EXPECT_EQ(window().mode(), RecordMode::kViewing);
  EXPECT_THAT(AllRows(database()), ElementsAre(Row{"Okafor", "04-Jul-76", "one\r\ntwo", "-12.50", "Yes", "05:45 pm"}));
  EXPECT_EQ(Child<QLabel>(window(), "RecordCountSection").text(), "Total Records: 1");
  EXPECT_TRUE(Editor(kName).hasFocus());
}

TEST_F(RecordEditing, ViewingChangesNothingAndEnterPassesThroughEveryEditor) {
  Open();
  for (int field = kName; field <= kStart; ++field) {
    EXPECT_TRUE(Editor<QWidget>(field).hasFocus()) << field;
    // While viewing, neither character may reach a value, though a space would normally toggle the
    // check box. Return leaves the notes too in this mode, and after the last editor it comes
    // round to the first.
    Type("1 ");
    Press(Qt::Key_Escape);
    Press(Qt::Key_Return);
  }
  EXPECT_TRUE(Editor(kName).hasFocus());
  QTest::mouseClick(&Editor<QCheckBox>(kActive), Qt::LeftButton, {}, {8, 10});

  std::vector<std::uint8_t> shown = Copy(database().record());
  // Storing the editors into a copy reveals a change that was not saved: equal bytes mean that no
  // editor took any input.
  ASSERT_TRUE(window().form().StoreEditors(shown));
  EXPECT_EQ(shown, Copy(database().record()));
}

TEST_F(RecordEditing, EscapeBringsBackTheRecordThatWasShown) {
  Open();
  Press(Qt::Key_PageDown);
  for (const Qt::Key key : {Qt::Key_A, Qt::Key_E}) {
    for (const int field : {kName, kNotes, kActive}) {
      Press(key, Qt::ControlModifier);
      Type("x");
      Editor<QWidget>(field).setFocus();
      // A space is text in the name and the notes but flips the check box, so the tick is compared
      // below as well as the name.
      Type(" ");
      Press(Qt::Key_Escape);
      EXPECT_EQ(window().mode(), RecordMode::kViewing);
      EXPECT_EQ(ShownName(), "Müller");
      EXPECT_TRUE(Editor<QCheckBox>(kActive).isChecked());
    }
  }
}

TEST_F(RecordEditing, UntouchedEditorsStoreBackTheirVeryBytes) {
  std::unique_ptr<TDatabaseFile> people = MakeDatabase("people", SampleRows());
  // Still valid after the move into Show, which passes on the pointer's ownership and leaves the
  // database object where it is.
  const TLayoutDatabase& layout = people->layout();
  // Each value holds more than its editor shows: the century of a two-digit year, a lone line feed
  // and a control character, decimals past the second, a yes/no byte of 7, and seconds. Rebuilding
  // one of them from the displayed text would change the record's bytes.
  PutInteger(people->record(), layout.field(kBorn), text::ToDayNumber({1931, 7, 4}));
  PutText(people->record(), layout.field(kNotes), "bare\nline feed\x01");
  PutNumber(people->record(), layout.field(kSalary), 123456789.98765);
  PutField(people->record(), layout.field(kActive), AsBytes("\x07"));
  PutInteger(people->record(), layout.field(kStart), text::ToTimeOfDay({9, 30, 59}));
  ASSERT_TRUE(people->ModifyCurrent());
  std::vector<std::uint8_t> expected = Copy(people->record());
  Show(std::move(people));

  for (const char* const name : {"Edited", "Pasted"}) {
    Choose("CopyRecord1");
    // The first round changes the record in place and the second adds a new one from the copy.
    // Both must give the same bytes apart from the name, and only the second raises the record
    // count.
    Choose(name[0] == 'E' ? "EditMenuItem" : "Add1");
    if (name[0] == 'P') Choose("PasteRecord1");
    // Passing through an editor must not count as changing it.
    for (int field = kName; field <= kStart; ++field) Press(Qt::Key_Tab);
    Overtype(kName, name);
    Choose("Save1");
    PutText(expected, layout.field(kName), name);
    ASSERT_TRUE(database().ReadCurrent());
    EXPECT_EQ(Copy(database().record()), expected) << name;
  }
  EXPECT_EQ(database().RecordCount(), 4);
}

TEST_F(RecordEditing, AnImpossibleValueStopsSaveAndAnEmptyDateIsStored) {
  Open();
  Choose("EditMenuItem");
  Overtype(kBorn, "30feb96");
  Overtype(kSalary, "12345678");
  Overtype(kName, "Changed");

  // The first bad field stops the save, so the date is reported before the eight-digit salary. Its
  // editor gets the focus with the text selected, which lets a single Delete empty it and, further
  // down, lets Type replace the number.
  boxes.ExpectError(StartsWith("Born: \"30-feb-96\" is not a valid date."));
  Choose("Save1");
  EXPECT_EQ(window().mode(), RecordMode::kEditing);
  EXPECT_TRUE(Editor(kBorn).hasFocus());
  Press(Qt::Key_Delete);

  boxes.ExpectError(HasSubstr("at most 7 digits before the point and 2 behind it"));
  Choose("Save1");
  Type("1234567");
  Choose("Save1");
  EXPECT_EQ(GetInteger(database().record(), database().layout().field(kBorn)), text::kNoDate);
  EXPECT_EQ(Editor(kBorn).text(), "");
  EXPECT_EQ(Editor(kSalary).text(), "1234567.00");
}

TEST_F(RecordEditing, ARefusedOrFailedSaveKeepsWhatWasTyped) {
  Open();
  Choose("CopyRecord1");
  Choose("Add1");
  Choose("PasteRecord1");
  // The pasted row equals the copied one, so the save asks first. After No the window is still
  // adding and the name can be changed.
  boxes.ExpectQuestion(BoxType::kWarning, std::string(kDuplicateRecordQuestion), Answer::kNo);
  Choose("Save1");

  Overtype(kName, "Baker");
  {
    // The fault ends with this block, so the same Save afterwards succeeds without anything being
    // retyped.
    const Fault fault(FullDisk());
    boxes.ExpectError(::testing::_);
    Choose("Save1");
  }
  EXPECT_EQ(window().mode(), RecordMode::kAdding);
  EXPECT_EQ(ShownName(), "Baker");

  Choose("Save1");
  EXPECT_THAT(Column(database(), kName), ElementsAre("Adams", "Baker", "Müller", "Zhang"));
}

TEST_F(RecordEditing, TheTextCommandsServeTheFocusedEditor) {
  Open();
  Editor(kName).selectAll();
  Press(Qt::Key_Insert, Qt::ControlModifier);
  // While viewing, copying works but cutting removes nothing.
  Press(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Adams");
  EXPECT_EQ(ShownName(), "Adams");

  Choose("EditMenuItem");
  Editor<QWidget>(kNotes).setFocus();
  Click(window(), "PasteTextButton");
  Press(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Editor<QPlainTextEdit>(kNotes).toPlainText(), "AdamsAdams");
  // With Add disabled, the editor has its own use of the key back.
  Press(Qt::Key_A, Qt::ControlModifier);
  Choose("CutText1");
  EXPECT_EQ(Editor<QPlainTextEdit>(kNotes).toPlainText(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "AdamsAdams");
}

TEST_F(RecordEditing, TheSelectionSurvivesTheWayToAButtonOrAMenu) {
  Open();
  Choose("EditMenuItem");
  // Two characters from position 1 of "Adams" are "da", so the cut leaves "Ams"; pasted at
  // position 2 they give "Amdas". The mouse clicks could take the focus from the editor, and the
  // selection must outlast that.
  Editor(kName).setSelection(1, 2);
  QTest::mouseClick(&Child<QWidget>(window(), "CutTextButton"), Qt::LeftButton);
  EXPECT_EQ(ShownName(), "Ams");
  Editor(kName).setCursorPosition(2);
  QTest::mouseClick(&Child<QWidget>(window(), "PasteTextButton"), Qt::LeftButton);
  EXPECT_EQ(ShownName(), "Amdas");

  Editor(kName).setSelection(0, 2);
  frame.menuBar()->setFocus(Qt::MenuBarFocusReason);
  Choose("CutText1");
  EXPECT_EQ(ShownName(), "das");
}

TEST_F(RecordEditing, InsertDateAndTimeSuitTheFieldAndTheMode) {
  Open();
  QMenu& popup = Child<QMenu>(window(), "PopupMenu2");
  QAction& date = Child<QAction>(popup, "InsertDate1");
  QAction& time = Child<QAction>(popup, "InsertTime1");
  RightClick(Editor(kName), {5, 5});
  EXPECT_FALSE(popup.isVisible());

  Choose("EditMenuItem");
  const auto insert = [&](int field, QAction& item) {
    RightClick(Editor(field), {5, 5});
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(date.isEnabled(), field != kStart);
    EXPECT_EQ(time.isEnabled(), field != kBorn);
    item.trigger();
    // Triggering the action from code does not close the menu, so it is hidden before the next
    // right click.
    popup.hide();
  };
  const text::DayNumber before = text::Today();
  insert(kBorn, date);
  // Two dates are accepted because midnight may pass between the two calls.
  EXPECT_THAT(Editor<PictureField>(kBorn).Value(), ::testing::AnyOf(before, text::Today()));
  // Emptied first, so that a time found afterwards must have come from the menu.
  Editor(kStart).clear();
  insert(kStart, time);
  EXPECT_NE(Editor<PictureField>(kStart).Value(), text::kNoTime);
  insert(kName, time);
  // The pattern has to match the whole text, so the time must replace the name and not join it.
  EXPECT_THAT(ShownName().toStdString(), ::testing::MatchesRegex("[0-9]{2}:[0-9]{2} [ap]m"));
}

TEST_F(RecordEditing, EditorsFollowTheirFieldRecords) {
  std::vector<TFieldRecord> fields = SampleFields();
  fields[kName - 1].field_name = "R&D <b>";
  fields[kName - 1].character_case = CharacterCase::kLower;
  fields[kBorn - 1].show_caption = false;
  // A length of 0 gives the notes a limit of 200 characters: of the 201 typed below, one is
  // dropped.
  fields[kNotes - 1].field_length = 0;
  fields[kActive - 1].field_name = "Q&A";
  std::swap(fields[kName - 1].tab_order, fields[kStart - 1].tab_order);
  ProgramSettings.field_name_style = kFieldNameBold;
  Show(MakeDatabase("people", {}, fields));

  const auto& controls = window().form().fields();
  EXPECT_EQ(controls.at(kName).caption->text(), "R&D <b>");
  EXPECT_TRUE(controls.at(kName).caption->font().bold());
  EXPECT_EQ(controls.at(kBorn).caption, nullptr);
  EXPECT_EQ(controls.at(kActive).caption, nullptr);
  // Qt takes a single & in a check box's text as a shortcut mark, so it is doubled. The caption of
  // the name field returns its text unchanged.
  EXPECT_EQ(Editor<QCheckBox>(kActive).text(), "Q&&A");

  Choose("Add1");
  EXPECT_TRUE(Editor(kStart).hasFocus());
  // With the tab orders swapped, the start time comes first and the name last, so stepping back
  // from the first editor wraps round to the name.
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  Type("LOUD");
  EXPECT_EQ(ShownName(), "loud");
  Editor<QWidget>(kNotes).setFocus();
  Type(QString(201, 'x'));
  EXPECT_EQ(Editor<QPlainTextEdit>(kNotes).toPlainText().size(), 200);
  Choose("Cancel1");
}

}  // namespace
}  // namespace quorvel::test
