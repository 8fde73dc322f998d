/*
 * Checks tagging and untagging of records and the deletion of tagged ones, above all what remains
 * when the work is cancelled or fails halfway. Each test fills a database of one text field,
 * scripts the boxes in advance, and then compares the tag list, the record count and the current
 * record.
 */
#include "database/tagging.h"

#include "database/database_test.h"
#include "database/field_defaults.h"
#include "support/faults.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Tagging : public ::testing::Test {
 protected:
  /// Names from "100001" on, so that sort order and references agree.
  void Fill(int count) {
    // Names are compared as text, and equal lengths keep them in numeric order; "10" would
    // otherwise come before "2".
    for (int i = 1; i <= count; ++i) AddRow(*database_, {std::to_string(100000 + i)});
  }

  void TagAllConfirmed() {
    boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("tag ALL records"), Answer::kYes);
    TagAll(*database_);
  }

  void ExpectDeleteQuestion(Answer answer) {
    boxes_.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to delete ALL tagged records?", answer);
  }

  RecordList& tags() { return database_->tag_list(); }

  ScriptedBoxes boxes_;
  ScriptedProgress progress_;
  Station station_;
  // Declared after station_, because making the database needs the running engine and its folder.
  // It is also closed first, before the engine stops.
  std::unique_ptr<TDatabaseFile> database_ =
      MakeDatabase("tags", {}, {AppendedTo({}, NewFieldRecord(FieldType::kString, "Name", 20))});
};

TEST_F(Tagging, TagAllKeepsThePositionAndWhatWasDoneBeforeCancel) {
  TagAllConfirmed();
  EXPECT_THAT(tags(), IsEmpty());

  Fill(4);
  tags() = {4};
  // Step 1 goes on and step 2 cancels, yet record 2 is already tagged by then. Together with the
  // earlier tag on 4 that gives 1, 2 and 4.
  progress_.on_step = [](int step) { return step < 2; };
  TagAllConfirmed();
  EXPECT_THAT(tags(), ElementsAre(1, 2, 4));
  EXPECT_EQ(database_->current_reference(), 4);
  EXPECT_EQ(progress_.statuses.back().request.caption, "Tagging All Records");
  EXPECT_THAT(progress_.statuses.back().values, ElementsAre("2", "4"));
}

TEST_F(Tagging, TagAllAsksAgainOnlyBeyondItsLimit) {
  Fill(kMaxTaggedAtOnce);
  TagAllConfirmed();
  EXPECT_EQ(tags().size(), kMaxTaggedAtOnce);

  // This record is added last but sorts first. Tagging the first 16,368 in sort order therefore
  // takes it and leaves out the last of the others, whose reference is kMaxTaggedAtOnce.
  AddRow(*database_, {"0 comes first"});
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    tags().clear();
    boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("tag ALL records"), Answer::kYes);
    boxes_.ExpectQuestion(BoxType::kWarning, HasSubstr("only tag up to 16,368 records"), answer);
    TagAll(*database_);
    EXPECT_EQ(tags().size(), answer == Answer::kYes ? kMaxTaggedAtOnce : 0);
  }
  EXPECT_FALSE(tags().contains(kMaxTaggedAtOnce));
}

TEST_F(Tagging, NothingHappensWithoutTagsOrWithoutAYes) {
  Fill(1);
  boxes_.ExpectError("No records are currently tagged.");
  UntagAll(*database_);
  boxes_.ExpectError("No records are tagged for deletion.");
  DeleteTagged(*database_);

  tags() = {1};
  boxes_.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to untag all records?", Answer::kNo);
  UntagAll(*database_);
  ExpectDeleteQuestion(Answer::kNo);
  DeleteTagged(*database_);
  EXPECT_THAT(tags(), ElementsAre(1));
}

TEST_F(Tagging, DeleteTaggedGoesBackwardsAndOwnsUpToWhatIsLeft) {
  Fill(11);
  tags() = {9, 10, 11};
  progress_.on_step = [](int step) { return step < 2; };
  ExpectDeleteQuestion(Answer::kYes);
  boxes_.ExpectError("One or more of the tagged records were not deleted.");
  DeleteTagged(*database_);
  // Two of the three are gone when step 2 cancels, which leaves 11 - 2 = 9 records. The backward
  // walk reaches 10 last; in falling numeric order, 9 would have been left.
  EXPECT_THAT(tags(), ElementsAre(10));
  EXPECT_EQ(database_->RecordCount(), 9);
  EXPECT_EQ(CurrentRow(*database_), Row{"100001"});
}

TEST_F(Tagging, ARecordThatCannotBeDeletedStaysTagged) {
  Fill(3);
  // No comes first because it deletes nothing, so both records are still there for the second
  // round. With Yes, record 2 fails and keeps its tag, and record 1 is then deleted.
  for (const Answer go_on : {Answer::kNo, Answer::kYes}) {
    tags() = {1, 2};
    ExpectDeleteQuestion(Answer::kYes);
    boxes_.ExpectError(::testing::_);
    boxes_.ExpectQuestion(BoxType::kConfirmation, "Record could not be deleted.  Continue deleting records?", go_on);
    boxes_.ExpectError("One or more of the tagged records were not deleted.");
    const Fault fault({.filter = CallsOf({host::CallKind::kRead})});
    DeleteTagged(*database_);
    EXPECT_EQ(tags(), (go_on == Answer::kYes ? RecordList{2} : RecordList{1, 2}));
    EXPECT_EQ(CurrentRow(*database_), Row{"100003"});
  }
}

}  // namespace
}  // namespace quorvel::test
