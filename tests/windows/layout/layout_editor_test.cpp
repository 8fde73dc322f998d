/*
 * Tests the design of a new database, from the empty layout window to the files that Done makes.
 * The fixture's constructor goes through the new database dialog, so a test begins with the layout
 * window in front. Fields are then added and changed through scripted dialogs, and Finish()
 * presses Done and reads the field records back from disk. HasFiles() serves to show that a layout
 * not yet accepted has left nothing in the folder.
 */
#include "windows/layout/layout_editor.h"

#include <gmock/gmock.h>

#include <QLineEdit>

#include "database/support/willing_user.h"
#include "support/faults.h"
#include "windows/frame/new_database_dialog.h"
#include "windows/layout/designer_fixture.h"
#include "windows/record/record_window.h"

namespace quorvel {
namespace {

using test::Answer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LayoutEditorTest : public test::DesignerTest {
 protected:
  // The name is typed as "Mine", yet the files are looked for as "mine", since the program puts it
  // in small letters.
  LayoutEditorTest() {
    dialogs.Expect<TNewDatabaseForm>([](TNewDatabaseForm& dialog) {
      test::Child<QLineEdit>(dialog, "DatabaseNameField").setText("Mine");
      test::Click(dialog, "OKButton");
    });
    static_cast<MainCommands&>(frame).NewDatabaseButtonClick();
    Settle();
  }

  void Add(const test::Entered& entered) {
    ExpectProperties(entered);
    Push("AddFieldButton");
  }

  /// Presses Done, closes the record window that opens, and reads the layout from the files.
  std::vector<TFieldRecord> Finish() {
    // Done replaces the layout window by a record window, which is closed before the test opens
    // the same file. If the file can't be opened, the empty result makes the caller's expectations
    // fail.
    Push("DoneButton");
    EXPECT_TRUE(Active<TDatabaseForm>().Close());
    Settle();
    EXPECT_EQ(frame.workspace().windows().size(), 1);
    const auto database = TDatabaseFile::Open(DataFolder + "mine.dat");
    if (!database) return {};
    return {database->layout().fields().begin(), database->layout().fields().end()};
  }

  bool HasFiles() const {
    return std::ranges::count_if(station.folder().Names(), [](auto& name) { return name.starts_with("mine"); }) > 0;
  }
};

TEST_F(LayoutEditorTest, DoneMakesTheDatabaseThatWasDesigned) {
  EXPECT_EQ(Active<TLayoutForm>().windowTitle(), "Database Layout - mine.dat");
  Add({});
  for (const char* type : {"Number", "Date", "Time", "Check Box", "Memo"}) Add({.name = type, .type = type});
  // Fields are stacked 24 pixels apart: the first at 10, the second at 34.
  EXPECT_EQ(Editor(2).pos(), QPoint(100, 34));
  EXPECT_FALSE(HasFiles());

  Resize(Editor(1), {80, 22});
  Move(Editor(6), {40, 100});
  Move(Caption(6), {20, 110});
  Resize(Caption(2), {70, 18});
  // Shifts the fields and their captions to the right, one pixel for each click.
  for (int click = 0; click < 5; ++click) Push("SpinRight");

  const std::vector<TFieldRecord> fields = Finish();
  std::vector<int> types;
  for (const TFieldRecord& field : fields) types.push_back(static_cast<int>(field.type));
  ASSERT_THAT(types, ElementsAre(1, 4, 2, 6, 5, 3));
  const auto places = [](const TFieldRecord& field) {
    return std::array{field.field_left, field.field_top, field.field_height, field.caption_left, field.caption_top};
  };
  // The order is field left, top and height, then caption left and top. Field 1 went from 100 to
  // 105 by the five clicks. Field 6 began at (100, 130), was dragged by (40, 100) and then shifted
  // by 5, which gives (145, 230).
  EXPECT_THAT(places(fields[0]), ElementsAre(105, 10, 22, 15, 12));
  EXPECT_EQ(fields[0].field_width, 80);
  EXPECT_THAT(places(fields[1]), ElementsAre(105, 34, 20, 15, 36));
  EXPECT_THAT(places(fields[5]), ElementsAre(145, 230, 60, 35, 242));
}

TEST_F(LayoutEditorTest, ChangingAndDeletingKeepTheOtherFieldsInStep) {
  for (const char* name : {"One", "Two", "Three", "Four"}) Add({.name = name});
  ExpectPicker("Select field to delete", 2);
  boxes.ExpectQuestion(BoxType::kConfirmation,
                       "Are you sure you want to delete the field called \"Two\" from the database?", Answer::kYes);
  Push("DeleteFieldButton");
  // After the deletion "Four" has moved up from field 4 to field 3. No must leave it there.
  boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("\"Four\""), Answer::kNo);
  Popup(Caption(3), "DeleteField2");

  // Field 2 is now "Three". Its new place has to outlast the change of name and type that follows.
  Move(Editor(2), {30, 0});
  ExpectProperties({.name = "When", .type = "Date"});
  Popup(Editor(2), "Properties1");
  EXPECT_EQ(Caption(2).text(), "When");

  std::vector<std::tuple<std::string, int, int, int, int>> got;
  for (const TFieldRecord& field : Finish()) {
    got.emplace_back(field.field_name, field.data_offset, field.tab_order, field.browse_column, field.field_left);
  }
  // Offsets, tab order and browse columns close up after the deletion. "One" takes the bytes from
  // 4 to 29, "When" follows at 30, and as a date it takes 4 bytes, so "Four" starts at 34. The
  // last number is the left edge: 130 is 100 plus the drag of 30.
  EXPECT_THAT(got, ElementsAre(std::tuple("One", 4, 0, 1, 100), std::tuple("When", 30, 1, 2, 130),
                               std::tuple("Four", 34, 2, 3, 100)));
}

TEST_F(LayoutEditorTest, NamesMustDifferWithinTheirFirstThirtyCharactersInAnyCase) {
  // This letter takes two bytes in UTF-8, so a limit counted in bytes would cut the name after
  // fifteen letters.
  const QString thirty(30, u'ä');
  Add({.name = thirty + "1"});
  Add({.name = "Other"});
  // Differs from the first name in case and in the 31st character, neither of which counts. The
  // message still quotes the name in full.
  const std::string taken = thirty.toUpper().toStdString() + "2";
  boxes.ExpectError("A field with the name \"" + taken + "\" already exists.  Cannot add a duplicate field name.");
  Add({.name = thirty.toUpper() + "2"});
  // Renaming is held to the same rule as adding, and a refusal leaves the old name.
  ExpectProperties({.name = thirty});
  boxes.ExpectError(HasSubstr("already exists"));
  Popup(Editor(2), "Properties1");
  EXPECT_EQ(Form().fields().size(), 2U);
  EXPECT_EQ(Caption(2).text(), "Other");
}

TEST_F(LayoutEditorTest, AFieldThatWouldPassALimitIsRefusedAtOnce) {
  for (const char* name : {"A", "B", "C"}) Add({name, "Memo", "16384"});
  ExpectProperties({"D", "Memo", "16376"});
  boxes.ExpectError(HasSubstr("65,535 bytes"));
  Push("AddFieldButton");
  // Leaves room for the check boxes, fields 5 to 100, at one byte each: 16279 + 96 = 16375, one
  // less than the length refused above. The finished record therefore ends exactly at the limit.
  Add({"D", "Memo", "16279"});
  // Lengthening a field that is already there is checked against the same limit.
  ExpectProperties({.length = "16384"});
  boxes.ExpectError(HasSubstr("65,535 bytes"));
  Popup(Editor(4), "Properties1");

  for (int number = 5; number <= kMaxFields; ++number) Add({QString::number(number), "Check Box"});
  boxes.ExpectError(HasSubstr("more than 100 fields"));
  Add({"Last", "Check Box"});
  EXPECT_EQ(RecordLengthFor(Finish()), kMaxRecordLength);
}

TEST_F(LayoutEditorTest, ARecordThatIsTooShortIsRefusedBeforeAnyFileIsMade) {
  boxes.ExpectError("There aren't any fields in the database yet.");
  Push("PropertiesButton");
  // The record is 5 bytes longer than this one field: 15 gives 20, one short of the minimum, and
  // 16 below gives 21.
  Add({.length = "15"});
  boxes.ExpectError(
      "The record length must be between 21 and 2,147,483,647.  The current length is 20.  Please adjust your field "
      "lengths to fix this problem.");
  Push("DoneButton");
  EXPECT_FALSE(HasFiles());

  ExpectPicker("Select field to edit", 1);
  ExpectProperties({.length = "16"});
  Push("PropertiesButton");
  EXPECT_EQ(RecordLengthFor(Finish()), 21);
}

TEST_F(LayoutEditorTest, WhereverTheDiskFillsUpDoneSaysSoAndCanBePressedAgain) {
  for (const char* name : {"One", "Two", "Three"}) Add({.name = name});
  // Moves the failure one write further in each round. Once the number lies beyond the last write,
  // Done succeeds, the layout window is no longer in front and the loop ends.
  for (int write = 1; dynamic_cast<TLayoutForm*>(&Active()) != nullptr; ++write) {
    test::WillingUser user;
    const test::Fault fault(test::FullDisk(write));
    Push("DoneButton");
    // An error must be shown exactly when the fault struck; a silent failure and a needless
    // message both fail here.
    ASSERT_EQ(user.errors > 0, fault.fired()) << "write " << write;
  }
  // Form() now belongs to the record window, so this counts the fields of the database that was
  // made.
  EXPECT_EQ(Form().fields().size(), 3U);
}

TEST_F(LayoutEditorTest, DoneAsksBeforeItReplacesADatabaseThatWasMadeMeanwhile) {
  Add({});
  // Made after the layout was begun, so the clash can come to light no earlier than at Done.
  // Answering No keeps the layout window and the three records of the other database.
  const std::string path = MakeClosedDatabase("mine.dat");
  boxes.ExpectQuestion(BoxType::kWarning, "The database " + path + " already exists.  Overwrite it?", Answer::kNo);
  Push("DoneButton");
  EXPECT_EQ(Active<TLayoutForm>().DatabaseName(), path);
  EXPECT_EQ(test::AllRows(*TDatabaseFile::Open(path)).size(), 3U);
}

TEST_F(LayoutEditorTest, CancelAsksAndLeavesNoFile) {
  Add({});
  const char* const question =
      "Are you sure you want to close the database layout screen?  (The current layout will be lost.)";
  // No must leave the window open, as the menu item below has to ask the same question again.
  boxes.ExpectQuestion(BoxType::kConfirmation, question, Answer::kNo);
  Push("CancelButton");
  boxes.ExpectQuestion(BoxType::kConfirmation, question, Answer::kYes);
  Choose("CancelLayout1");
  EXPECT_EQ(frame.workspace().windows().size(), 1);
  EXPECT_FALSE(HasFiles());
}

}  // namespace
}  // namespace quorvel
