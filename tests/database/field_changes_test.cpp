/*
 * Adds, deletes, resizes and renames fields of an open database and checks the rows, layout, index
 * and user messages that result. The fixture scripts the expected boxes, makes the change, then
 * compares contents both through the open object and after reopening from disk. Later tests cover
 * size limits, the order of commits against removal of the backup, and what is left after a failed
 * backup or a cancel.
 */
#include "database/field_changes.h"

#include <set>

#include "database/database_test.h"
#include "database/field_defaults.h"
#include "shared/files.h"

namespace quorvel::test {
namespace {

using enum FieldChange;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class FieldChangesTest : public PeopleTest {
 protected:
  // Works on a copy, so the layout stays as it is until the change is requested. The stored size
  // has to follow the length, as the two are separate members of the record.
  TFieldRecord Resized(int number, int length) const {
    TFieldRecord field = database_->layout().field(number);
    field.field_length = static_cast<std::int16_t>(length);
    field.data_size = StoredSizeOf(field.type, length);
    return field;
  }

  // The name is in the DOS code page, not UTF-8, and goes into the record as it is.
  FieldChange Rename(int number, const std::string& name) {
    TFieldRecord field = database_->layout().field(number);
    field.field_name = name;
    return ChangeDatabaseField(*database_, field);
  }

  void ExpectDeleteQuestion(const std::string& name, Answer answer = Answer::kYes) {
    boxes_.ExpectQuestion(BoxType::kConfirmation,
                          "Are you sure you want to delete the field called \"" + name + "\" from the database?",
                          answer);
  }

  void ExpectSuccess() { boxes_.ExpectMessage(BoxType::kInformation, kReorganized); }

  // For deletions that should succeed: the name is read and both boxes are scripted before the
  // field goes.
  FieldChange Delete(int number) {
    ExpectDeleteQuestion(database_->layout().field(number).field_name);
    ExpectSuccess();
    return DeleteDatabaseField(*database_, number);
  }

  /// Both at once and after reopening, with no backup left.
  void ExpectContents(const Contents& expected) {
    EXPECT_EQ(ContentsOf(*database_), expected);
    // Closing comes first, because assigning Open() directly would open the files a second time
    // while the old object still had them.
    database_.reset();
    database_ = Open();
    EXPECT_EQ(ContentsOf(*database_), expected);
    EXPECT_TRUE(IsMissing(DataFolder + "TEMP0001"));
  }

  std::vector<int> Each(std::int16_t TFieldRecord::*member) const {
    std::vector<int> values;
    for (const TFieldRecord& field : database_->layout().fields()) values.push_back(field.*member);
    return values;
  }

  // Initialized after the base class has written people.dat, and closed before the base's station
  // and boxes are destroyed.
  std::unique_ptr<TDatabaseFile> database_ = Open();
};

TEST_F(FieldChangesTest, AnAddedFieldComesLastAndIsEmpty) {
  ExpectSuccess();
  ASSERT_EQ(AddDatabaseField(*database_, NewFieldRecord(FieldType::kString, "City", 10)), kDone);
  const TFieldRecord city = database_->layout().field(7);
  EXPECT_THAT((std::array<int, 3>{city.data_offset, city.tab_order, city.browse_column}), ElementsAre(241, 6, 7));
  EXPECT_THAT(progress_.wait_lines,
              ::testing::IsSupersetOf({"Backing Up File " + File(".ldb"), "To " + DataFolder + "TEMP0001/people.ldb"}));
  // Row 0 holds the field names, so it grows by a cell too and then gets the new name.
  for (Row& row : sample_) row.emplace_back();
  sample_[0].back() = "City";
  ExpectContents(sample_);

  AddRow(*database_, {"Berg", "", "", "", "", "", "Oslo"});
  // Finding "Oslo" by its first letter shows that the new field is indexed as well.
  database_->SetSortKey(7);
  EXPECT_TRUE(database_->GoToKey("O"));
}

TEST_F(FieldChangesTest, DeletingAnyFieldKeepsEveryOtherValue) {
  database_.reset();
  const Files sound = FilesIn(DataFolder);
  // Field 1 stays, since contents are read in its order and the rows could otherwise come out in
  // another one.
  for (int number = 2; number <= 6; ++number) {
    database_.reset();
    ResetDataFolder(sound);
    database_ = Open();
    ASSERT_EQ(Delete(number), kDone);
    Contents expected = sample_;
    for (Row& row : expected) row.erase(row.begin() + number - 1);
    ExpectContents(expected);
  }
}

TEST_F(FieldChangesTest, ADeletionClosesTheGapInTabOrderAndColumns) {
  // Deleting field 4 removes tab 1 and column -1: tabs become 4, 1, 0, 3, 2, while no column moves
  // because -1 leaves no gap. Deleting field 2 then removes tab 1 and column 2, and every higher
  // number drops by one.
  const std::int16_t tabs[] = {5, 2, 0, 1, 4, 3};
  const std::int16_t columns[] = {4, 2, 1, -1, 5, 3};
  for (int i = 0; i < 6; ++i) {
    database_->layout().field(i + 1).tab_order = tabs[i];
    database_->layout().field(i + 1).browse_column = columns[i];
  }
  ASSERT_TRUE(database_->layout().WriteAllFields(false));
  ASSERT_EQ(Delete(4), kDone);
  EXPECT_THAT(Each(&TFieldRecord::browse_column), ElementsAre(4, 2, 1, 5, 3));
  ASSERT_EQ(Delete(2), kDone);
  EXPECT_THAT(Each(&TFieldRecord::tab_order), ElementsAre(3, 0, 2, 1));
  EXPECT_THAT(Each(&TFieldRecord::browse_column), ElementsAre(3, 1, 4, 2));
}

TEST_F(FieldChangesTest, ResizingCutsOnlyWhatNoLongerFits) {
  for (const auto& [number, length] : {std::pair{1, 255}, {3, 16384}, {1, 5}, {3, 9}}) {
    ExpectSuccess();
    ASSERT_EQ(ChangeDatabaseField(*database_, Resized(number, length)), kDone);
    // Length counts code page bytes, so "ü" is one of the five, though it takes two in UTF-8. The
    // cut stays in sample_ for the rounds that follow.
    if (length == 5) sample_[2][0] = "Mülle";
    if (length == 9) sample_[2][2] = "first lin";
    ExpectContents(sample_);
  }
}

TEST_F(FieldChangesTest, TagsResultsSortFieldAndPlaceFollowTheRenumbering) {
  // Young is added while record 2 still exists, so it cannot land in the slot freed on the next
  // line.
  const RecordRef young = AddRow(*database_, {"Young"});
  ASSERT_TRUE(database_->DeleteByRef(2));
  database_->tag_list() = {1, 2, 3};  // Another station's deletion leaves a tag like the second.
  database_->search_results() = {young};
  database_->SetSortKey(4);

  ASSERT_EQ(Delete(2), kDone);
  EXPECT_EQ(CurrentRow(*database_)[0], "Young");
  EXPECT_THAT(database_->search_results(), ElementsAre(database_->current_reference()));
  // The rewrite leaves out the free slot: record 1 stays, the tag on deleted record 2 is dropped,
  // and record 3 becomes 2.
  EXPECT_THAT(database_->tag_list(), ElementsAre(1, 2));
  ASSERT_TRUE(database_->ReadByRef(2));
  EXPECT_EQ(CurrentRow(*database_)[0], "Zhang");
  // Sort field 4 has become field 3 and is still Salary. Deleting that field itself makes the sort
  // fall back to field 1.
  EXPECT_EQ(database_->SortFieldName(), "Salary");
  ASSERT_EQ(Delete(3), kDone);
  EXPECT_EQ(database_->sort_key(), 1);
}

TEST_F(FieldChangesTest, ARenameNeedsAFreeNameAndNoRestructure) {
  // Both names differ from the existing ones in case at most, and that is enough for a refusal.
  for (const std::string taken : {"NOTES", "born"}) {
    boxes_.ExpectError("A field with the name \"" + taken +
                       "\" already exists in the database.  Cannot add a duplicate field name.");
    EXPECT_EQ(Rename(2, taken), kRefused);
  }
  EXPECT_EQ(Rename(2, "Born"), kDone);
  EXPECT_EQ(Rename(2,
                   "Gr\x94\xE1"
                   "e"),
            kDone);
  boxes_.ExpectError(HasSubstr("\"GRÖßE\" already exists"));
  // \x99 is the capital of the \x94 used above, so the comparison must ignore case beyond ASCII
  // too.
  EXPECT_EQ(AddDatabaseField(*database_, NewFieldRecord(FieldType::kDate,
                                                        "GR\x99\xE1"
                                                        "E",
                                                        9)),
            kRefused);
  // Neither a rename nor a refused addition may start a backup, which would have left wait lines.
  EXPECT_TRUE(progress_.wait_lines.empty());
  sample_[0][1] = "Größe";
  ExpectContents(sample_);
}

TEST_F(FieldChangesTest, ARecordStaysWithinItsLimits) {
  database_ =
      MakeDatabase("small.dat", {},
                   {NewFieldRecord(FieldType::kString, "Text", 16), NewFieldRecord(FieldType::kCheckBox, "Box", 0)});
  ExpectDeleteQuestion("Box", Answer::kNo);
  EXPECT_EQ(DeleteDatabaseField(*database_, 2), kRefused);
  // Without the box the record is 4 + 17 = 21 bytes, exactly the minimum. Deleting the text would
  // leave 4, and a length of 15 gives 4 + 16 = 20, so both are refused.
  EXPECT_EQ(Delete(2), kDone);

  ExpectDeleteQuestion("Text");
  boxes_.ExpectError(
      "The record length must be between 21 and 2,147,483,647.  Deleting this field would cause the new length to be "
      "4.  Quorvel cannot make the requested deletion.");
  EXPECT_EQ(DeleteDatabaseField(*database_, 1), kRefused);
  boxes_.ExpectError(
      "The record length must be between 21 and 2,147,483,647.  With the new field size setting, the current length "
      "would be 20.  Quorvel cannot make the requested change.  Please adjust your field lengths and try again.");
  EXPECT_EQ(ChangeDatabaseField(*database_, Resized(1, 15)), kRefused);
  EXPECT_EQ(database_->layout().data_record_length(), 21);

  std::vector<TFieldRecord> fields;
  for (int i = 0; i < kMaxFields; ++i) fields.push_back(NewFieldRecord(FieldType::kMemo, std::to_string(i), 600));
  database_ = MakeDatabase("large.dat", {}, fields);
  boxes_.ExpectError(HasSubstr("more than 100 fields"));
  EXPECT_EQ(AddDatabaseField(*database_, NewFieldRecord(FieldType::kCheckBox, "More", 0)), kRefused);
  boxes_.ExpectError(HasSubstr("longer than 65,535 bytes"));
  // One byte too many: 4 + 99 * 601 + 6033 = 65,536.
  EXPECT_EQ(ChangeDatabaseField(*database_, Resized(1, 6032)), kRefused);
}

TEST_F(FieldChangesTest, TheNewShapeIsOnDiskBeforeTheBackupGoes) {
  std::set<std::string> committed;
  bool backup_going = false;
  const ScopedInterceptor watch([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    // The first deletion of a path outside people.* marks the backup as going. Commits after that
    // no longer count, so a file made durable too late would be absent from the set.
    backup_going = backup_going || (call.kind == host::CallKind::kDelete && !call.path.starts_with(File("")));
    if (IsCommit(call) && !backup_going) committed.emplace(call.path);
    return proceed(call);
  });
  ASSERT_EQ(Delete(2), kDone);
  EXPECT_THAT(committed, ::testing::IsSupersetOf({File(".ldb"), File(".lix"), File(".dat"), File(".ix")}));
}

TEST_F(FieldChangesTest, WithoutABackupNothingChanges) {
  {
    // The fault ends with this block, so the checks below run with folder creation working again.
    const Fault fault({.filter = CallsOf({host::CallKind::kMakeFolder})});
    boxes_.ExpectError("Could not create temporary directory for backup database.");
    boxes_.ExpectError("Database field changes could not be saved.");
    EXPECT_EQ(ChangeDatabaseField(*database_, Resized(1, 5)), kRefused);
  }
  // Checked before ExpectContents reopens anything: the refused change must leave the open object
  // usable and on its record.
  EXPECT_EQ(CurrentRow(*database_)[0], "Adams");
  ExpectContents(sample_);
}

TEST_F(FieldChangesTest, ACancelRestoresTheDatabaseAndSaysSo) {
  // Steps up to 7 go on and step 8 cancels, when the reorganization is already under way and has
  // to be undone.
  progress_.on_step = [](int step) { return step < 8; };
  boxes_.ExpectError(StartsWith("Error # 10460, "));
  boxes_.ExpectError("Could not reorganize data file.");
  boxes_.ExpectError("Reorganization Failed!");
  boxes_.ExpectError(
      "The reorganization processed failed.  This database has been restored to its original state, but it must be "
      "closed and reopened to prevent corruption from occurring.");
  EXPECT_EQ(ChangeDatabaseField(*database_, Resized(1, 2)), kDatabaseClosed);
  // The result says the database is closed, so the old object cannot be read and a new one is
  // needed first.
  database_ = Open();
  ExpectContents(sample_);
}

}  // namespace
}  // namespace quorvel::test
