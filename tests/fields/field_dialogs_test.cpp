/*
 * Runs the dialogs that edit a field's properties, set the order of fields and pick one field from
 * a list, by filling in their named child controls and clicking their buttons. The message boxes a
 * test expects are queued with their answers before the click that raises them. The property tests
 * then compare the record the dialog hands back, while the order tests read the positions in the
 * sample database after OK. Both fixtures hold the scripted boxes and a station for as long as the
 * test lasts.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "database/field_defaults.h"
#include "database/support/sample_database.h"
#include "fields/order_dialog.h"
#include "fields/properties_dialog.h"
#include "fields/select_field_dialog.h"
#include "platform/widgets/reorderable_list.h"
#include "support/faults.h"
#include "support/scripted_user.h"
#include "support/widgets/driving.h"
#include "support/widgets/mouse.h"

namespace quorvel {
namespace {

using test::Answer;
using test::Child;
using test::Click;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kRecalculate =
    "The field length has been changed.  Do you want Quorvel to recalculate the field width?";

QLineEdit& Entry(QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name); }

// On a combo box that is not editable, setCurrentText ignores a text that is not in the list, so a
// misspelt type would leave the old one selected without an error.
void ChooseType(QDialog& dialog, const char* type) {
  Child<QComboBox>(dialog, "FieldTypeComboBox").setCurrentText(type);
}

class PropertiesDialogTest : public ::testing::Test {
 protected:
  test::ScriptedBoxes boxes_;
  test::Station station_;
  TFieldRecord text_ = NewFieldRecord(FieldType::kString, "Name", 25);
};

TEST_F(PropertiesDialogTest, OkAloneChangesNothingAndAsksNothing) {
  for (TFieldRecord field : test::SampleFields()) {
    // A negative left and an unusual height must come back as they were, so OK may not clamp or
    // recompute values that the user did not touch.
    field.field_left = -3;
    field.field_height = 33;
    TPropertiesForm dialog(nullptr, field, false);
    Click(dialog, "OKBtn");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.field(), field) << field.field_name;
  }
}

TEST_F(PropertiesDialogTest, EachControlReachesItsOwnProperty) {
  TPropertiesForm dialog(nullptr, text_, false);
  // The values differ from each other, so a control tied to the wrong property shows up as a wrong
  // number. 32767 is the largest value accepted.
  const std::pair<const char*, const char*> typed[] = {
      {"FieldNameField", "Größe"}, {"FieldLengthField", "40"}, {"ColumnWidthField", "1"},
      {"FieldTopField", "2"},      {"FieldLeftField", "3"},    {"FieldHeightField", "4"},
      {"FieldWidthField", "5"},    {"CaptionTopField", "6"},   {"CaptionLeftField", "32767"}};
  for (const auto& [control, text] : typed) Entry(dialog, control).setText(text);
  Child<QComboBox>(dialog, "CharacterCaseComboBox").setCurrentText("Lower Case");
  Click(dialog, "ShowCaptionCheckBox");
  // The length goes from 25 to 40, which raises the question. Answering No keeps the typed width
  // of 5.
  boxes_.ExpectQuestion(BoxType::kWarning, kRecalculate, Answer::kNo);
  Click(dialog, "OKBtn");

  const TFieldRecord& got = dialog.field();
  // The name is stored in a single-byte DOS code page, with ö as 94 and ß as E1. The literal is
  // split because a hex escape takes every hex digit that follows, so the final e would otherwise
  // become part of it.
  EXPECT_EQ(got.field_name,
            "Gr\x94\xE1"
            "e");
  // The data size was not typed: it follows the length, 40 + 1 = 41.
  EXPECT_THAT((std::array{got.field_length, got.data_size, got.column_width, got.field_top, got.field_left,
                          got.field_height, got.field_width, got.caption_top, got.caption_left}),
              ElementsAre(40, 41, 1, 2, 3, 4, 5, 6, 32767));
  EXPECT_EQ(got.character_case, CharacterCase::kLower);
  EXPECT_FALSE(got.show_caption);
}

TEST_F(PropertiesDialogTest, ATypeBringsItsLengthHeightAndControls) {
  const struct {
    const char* name;
    FieldType type;
    int length;
    int size;
    int height;
    bool length_enabled;
  } cases[] = {
      {"Number", FieldType::kNumber, 15, 6, 20, true},  {"Date", FieldType::kDate, 9, 4, 20, false},
      {"Time", FieldType::kTime, 8, 4, 20, false},      {"Check Box", FieldType::kCheckBox, 0, 1, 20, false},
      {"Memo", FieldType::kMemo, 1024, 1025, 60, true},
  };
  for (const auto& [name, type, length, size, height, length_enabled] : cases) {
    SCOPED_TRACE(name);
    // With true the type may be changed. With false the dialog treats the field as one that
    // already exists in a database and refuses another type.
    TPropertiesForm dialog(nullptr, text_, true);
    ChooseType(dialog, name);
    EXPECT_EQ(Entry(dialog, "FieldLengthField").isEnabled(), length_enabled);
    EXPECT_EQ(Entry(dialog, "DecimalPlacesField").isEnabled(), type == FieldType::kNumber);
    EXPECT_FALSE(Child<QComboBox>(dialog, "CharacterCaseComboBox").isEnabled());

    // The other types bring a length that differs from the 25 of the text field and so raise the
    // question. A check box has no length, so nothing is asked and the old field width stays.
    const bool asks = type != FieldType::kCheckBox;
    if (asks) boxes_.ExpectQuestion(BoxType::kWarning, kRecalculate, Answer::kYes);
    Click(dialog, "OKBtn");
    const TFieldRecord& got = dialog.field();
    EXPECT_EQ(got.type, type);
    EXPECT_THAT((std::array{got.field_length, got.data_size, got.field_height}), ElementsAre(length, size, height));
    EXPECT_EQ(got.field_width, asks ? FieldDisplayWidth(type, "Name", length) : text_.field_width);
    // The column width follows the final field width in both cases, whether or not that was
    // recalculated.
    EXPECT_EQ(got.column_width, BrowseColumnWidth(type, got.field_width));
  }
}

TEST_F(PropertiesDialogTest, ARefusedChangeOfTypeLeavesTheOtherPropertiesAlone) {
  TFieldRecord memo = NewFieldRecord(FieldType::kMemo, "Notes", 5000);
  memo.field_height = 200;
  // Only the length is cleared here; the other members, such as the data size, are still those of
  // a memo of 5000. The dialog must hand back 5000, and also keep the height of 200 instead of the
  // 60 that choosing the memo type would bring.
  TFieldRecord without_length = memo;
  without_length.field_length = 0;
  TPropertiesForm dialog(nullptr, without_length, false);
  boxes_.ExpectError("The field type cannot be changed on an existing database field.");
  ChooseType(dialog, "Date");
  Click(dialog, "OKBtn");
  EXPECT_EQ(dialog.field(), memo);
}

TEST_F(PropertiesDialogTest, RefusesWhatAFieldCannotBe) {
  // Most numbers lie just past a limit, such as 256 for a string or 16385 for a memo. The larger
  // ones test that the range is checked before the value is narrowed: as a signed 16-bit number,
  // 65535 would read as -1 and 40000 as -25536.
  const struct {
    const char* type;
    const char* control;
    const char* text;
    const char* message;
  } cases[] = {
      {"String", "FieldNameField", "", "The Field Name cannot be blank!"},
      {"String", "FieldLengthField", "0", "Field Length out of range.  (Must be between 1 and 255 for string fields.)"},
      {"String", "FieldLengthField", "256", "255 for string fields"},
      {"Memo", "FieldLengthField", "16385", "(Must be between 1 and 16384 for memo fields.)"},
      {"Number", "FieldLengthField", "16", "15 for number fields"},
      {"Number", "DecimalPlacesField", "10", "Decimal Places out of range.  (Must be between 0 and 9.)"},
      {"String", "FieldTopField", "32768", "Field Top out of range"},
      {"String", "CaptionLeftField", "65535", "Caption Left out of range"},
      {"String", "ColumnWidthField", "40000", "Column Width out of range"},
      {"String", "FieldWidthField", "0", "Field Width out of range.  (Must be between 1 and 32767.)"},
      {"String", "FieldHeightField", "2.5", "whole number"},
  };
  for (const auto& [type, control, text, message] : cases) {
    TPropertiesForm dialog(nullptr, text_, true);
    ChooseType(dialog, type);
    Entry(dialog, control).setText(text);
    // A fragment of the message is enough to match, so some cases give only the part that tells
    // the type or the limit.
    boxes_.ExpectError(HasSubstr(message));
    Click(dialog, "OKBtn");
    EXPECT_NE(dialog.result(), QDialog::Accepted) << message;
    // The record stays untouched although a type was also chosen, so nothing may be copied into it
    // until every entry has passed.
    EXPECT_EQ(dialog.field(), text_);
  }
}

class OrderDialogTest : public ::testing::Test {
 protected:
  static ReorderableList& List(QDialog& dialog) { return Child<ReorderableList>(dialog, "FieldListBox"); }

  static QString Listed(QDialog& dialog) {
    QStringList names;
    for (int row = 0; row < List(dialog).count(); ++row) names.append(List(dialog).item(row)->text());
    return names.join(' ');
  }

  // Returns the chosen member for each field in layout order, not in list order. Element 0 is thus
  // always Name, wherever the dialog has put it.
  std::vector<int> Positions(std::int16_t TFieldRecord::*position) const {
    std::vector<int> positions;
    for (const TFieldRecord& field : database_->layout().fields()) positions.push_back(field.*position);
    return positions;
  }

  test::ScriptedBoxes boxes_;
  test::Station station_;
  std::unique_ptr<TDatabaseFile> database_ = test::MakeDatabase("people.dat");
};

TEST_F(OrderDialogTest, ButtonsMoveTheSelectedFieldAndOkWritesTheTabOrder) {
  TTabForm dialog(nullptr, *database_, FieldOrder::kTabOrder);
  // The first field is selected on opening. Up has no effect at the top, and the two Downs take
  // Name to row 2, so the selection has to travel with the field.
  for (const char* button : {"UpButton", "DownButton", "DownButton"}) Click(dialog, button);
  // Start is the last row, so Down does nothing and Up then swaps it with Active.
  List(dialog).setCurrentRow(5);
  for (const char* button : {"DownButton", "UpButton"}) Click(dialog, button);
  // This removes the selection but leaves Qt's current row, so the button has to go by the
  // selection to notice that nothing is chosen.
  List(dialog).clearSelection();
  boxes_.ExpectError("You must select a field before moving it down in the list.");
  Click(dialog, "DownButton");
  Click(dialog, "OKButton");

  // The list now reads Born, Notes, Name, Salary, Start, Active. Name is third and gets 2, because
  // tab orders count from 0, while browse columns count from 1 and are left alone.
  EXPECT_THAT(Positions(&TFieldRecord::tab_order), ElementsAre(2, 0, 1, 3, 5, 4));
  EXPECT_THAT(Positions(&TFieldRecord::browse_column), ElementsAre(1, 2, 3, 4, 5, 6));
  TTabForm again(nullptr, *database_, FieldOrder::kTabOrder);
  EXPECT_EQ(Listed(again), "Born Notes Name Salary Start Active");
}

TEST_F(OrderDialogTest, DraggingMovesAFieldAndOkWritesTheColumns) {
  TTabForm dialog(nullptr, *database_, FieldOrder::kColumnOrder);
  test::ShowActive(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Column Order");
  ReorderableList& list = List(dialog);
  // Rows are looked up at the time of each drag, so the second drag works on the order that the
  // first one left.
  const auto at = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
  test::Drag(*list.viewport(), {at(3), at(1)});
  // Salary already stands in row 1. Name is now dropped 40 pixels below the middle of the last
  // row, in the empty space, and that counts as the end of the list.
  test::Drag(*list.viewport(), {at(0), at(5) + QPoint(0, 40)});
  EXPECT_EQ(Listed(dialog), "Salary Born Notes Active Start Name");
  EXPECT_EQ(list.SelectedRow(), 5);
  Click(dialog, "OKButton");
  EXPECT_THAT(Positions(&TFieldRecord::browse_column), ElementsAre(6, 2, 3, 1, 4, 5));
}

TEST_F(OrderDialogTest, ADamagedOrderListsEveryFieldOnceWhateverTheAnswer) {
  TLayoutDatabase& layout = database_->layout();
  // Six fields allow tab orders 0 to 5 and columns 1 to 6, so 9 and -1 are both out of range.
  // Fields are numbered from 1 here, which makes these Name and Born.
  layout.field(1).tab_order = 9;
  layout.field(2).browse_column = -1;
  ASSERT_TRUE(layout.WriteAllFields(false));

  boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("the browser column order"), Answer::kNo);
  TTabForm declined(nullptr, *database_, FieldOrder::kColumnOrder);
  // After No the fields with usable columns keep their order, and Born, whose column is unusable,
  // goes to the end rather than being dropped.
  EXPECT_EQ(Listed(declined), "Name Notes Salary Active Start Born");

  boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("reset the tab order"), Answer::kYes);
  TTabForm reset(nullptr, *database_, FieldOrder::kTabOrder);
  Click(reset, "OKButton");
  // After Yes the list falls back to layout order, and OK then writes it as 0 to 5.
  EXPECT_THAT(Positions(&TFieldRecord::tab_order), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(OrderDialogTest, AFieldThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
  TTabForm dialog(nullptr, *database_, FieldOrder::kTabOrder);
  Click(dialog, "DownButton");
  const test::Fault fault({.filter = test::CallsOf({host::CallKind::kWrite})});
  boxes_.ExpectError(::testing::_);
  // Two boxes appear: the first reports the failed write itself, with any text, and the second
  // names the field.
  boxes_.ExpectError("Could not modify the field \"Born\".");
  Click(dialog, "OKButton");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Down swapped Name and Born. Name's new 1 was written, but Born keeps its old 1 instead of 0,
  // so a partly failed save can leave two fields with the same position.
  EXPECT_THAT(Positions(&TFieldRecord::tab_order), ElementsAre(1, 1, 2, 3, 4, 5));
}

TEST(SelectFieldDialogTest, ADoubleClickChoosesAndAnEmptyListHasNothingToChoose) {
  test::ScriptedDialogs dialogs;
  // The script is queued before Choose is called, because it has to act on the dialog while Choose
  // is still waiting for a result.
  dialogs.Expect<TSelectFieldForm>([](TSelectFieldForm& dialog) {
    auto& list = Child<QListWidget>(dialog, "DeleteFieldListBox");
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
  });
  EXPECT_EQ(TSelectFieldForm(nullptr, {"One", "Two"}, "Pick", "Which?", HelpContext::kNone).Choose(), 1);

  // OK on an empty list must give no value. An index such as 0 would point at an item that does
  // not exist.
  dialogs.Expect<TSelectFieldForm>([](TSelectFieldForm& dialog) { Click(dialog, "OKButton"); });
  EXPECT_EQ(TSelectFieldForm(nullptr, {}, "Pick", "Which?", HelpContext::kNone).Choose(), std::nullopt);
}

}  // namespace
}  // namespace quorvel
