/*
 * Exercises a small database through its record calls: stepping in sort order, jumping to a key,
 * saving, deleting, the duplicate check and the text search. Each test gets a fresh people.dat
 * with three sample records and starts on the first in name order, Adams. Boxes are announced to
 * boxes_ before the call that raises them. Records are named by reference, a number that stays the
 * same whatever the sort order: Müller is 1, Adams 2 and Zhang 3.
 */
#include <gmock/gmock.h>

#include "database/field_values.h"
#include "database/search_term.h"
#include "database/support/sample_database.h"
#include "support/scripted_user.h"

namespace quorvel {
namespace {

using test::Answer;
using test::Column;
using ::testing::ElementsAre;

constexpr const char* kEnd = "End of database.  Resetting to first record.";

class RecordsTest : public ::testing::Test {
 protected:
  std::string Name() const { return test::CurrentRow(*database_)[0]; }

  // The wrapped flag is dropped; a test notices the wrap by the message box it expects.
  bool Next() {
    bool wrapped = false;
    return database_->Next(true, wrapped);
  }

  test::ScriptedBoxes boxes_;
  test::Station station_;
  // Declared last and so destroyed first, while the station and the boxes still exist for whatever
  // closing the file does.
  std::unique_ptr<TDatabaseFile> database_ = test::MakeDatabase("people.dat", test::SampleRows());
};

TEST_F(RecordsTest, StepsInTheOrderOfEachFieldAfterReopening) {
  test::AddRow(*database_, {"ärger", "", "Zebra", "-100", "No", ""});
  // The sort key has to survive the close and reopen below, where the name is also given in
  // capitals although the file was made as people.dat.
  database_->SetSortKey(4);
  database_.reset();
  database_ = TDatabaseFile::Open(DataFolder + "PEOPLE.DAT");
  ASSERT_TRUE(database_);
  EXPECT_EQ(database_->SortFieldName(), "Salary");

  // Row n holds the names as sorted by field n + 1. The fourth row starts with ärger because its
  // salary of -100 is compared as a number below the others.
  const test::Row orders[] = {
      {"Adams", "Müller", "Zhang", "ärger"}, {"ärger", "Zhang", "Müller", "Adams"},
      {"Adams", "Müller", "Zhang", "ärger"}, {"ärger", "Adams", "Zhang", "Müller"},
      {"Adams", "ärger", "Müller", "Zhang"}, {"ärger", "Müller", "Zhang", "Adams"},
  };
  for (int field = 1; field <= 6; ++field) {
    database_->SetSortKey(field);
    EXPECT_EQ(Column(*database_, 1), orders[field - 1]) << field;
    ASSERT_TRUE(database_->Last());
    EXPECT_EQ(Name(), orders[field - 1].back());
  }
  ASSERT_TRUE(database_->ReadByRef(1));
  EXPECT_EQ(test::CurrentRow(*database_), test::SampleRows()[0]);
}

TEST_F(RecordsTest, WrapsAroundAtBothEnds) {
  boxes_.ExpectMessage(BoxType::kInformation, "Beginning of database.  Resetting to last record.");
  EXPECT_TRUE(database_->Previous(true));
  EXPECT_EQ(Name(), "Zhang");
  boxes_.ExpectMessage(BoxType::kInformation, kEnd);
  EXPECT_TRUE(Next());
  EXPECT_EQ(Name(), "Adams");
}

TEST_F(RecordsTest, AJumpThatFindsNothingLeavesThePlaceInTheOrder) {
  // No name starts with B, so the jump lands on the next one in order, Müller. Nothing follows ZZ,
  // so the second jump fails and must leave Müller current.
  EXPECT_TRUE(database_->GoToKey("B"));
  EXPECT_FALSE(database_->GoToKey("ZZ"));
  EXPECT_EQ(Name(), "Müller");
  EXPECT_TRUE(Next());
  EXPECT_EQ(Name(), "Zhang");
}

TEST_F(RecordsTest, AChangedKeyMovesTheRecordAndLeavesNoTraceOfTheOldText) {
  // Writing Nu over Adams without clearing the rest would leave "ams" behind it in the field,
  // which the search below would find.
  PutText(database_->record(), database_->layout().field(1), "Nu");
  ASSERT_TRUE(database_->ModifyCurrent());
  EXPECT_FALSE(database_->RecordContains(SearchTerm("ams", false)));
  EXPECT_TRUE(Next());
  EXPECT_EQ(Name(), "Zhang");
  EXPECT_THAT(Column(*database_, 1), ElementsAre("Müller", "Nu", "Zhang"));
}

TEST_F(RecordsTest, DeletingMovesOnAndUntagsUntilNothingIsLeft) {
  database_->tag_list() = database_->search_results() = {1, 2, 3};
  ASSERT_TRUE(database_->DeleteByRef(1));
  EXPECT_FALSE(database_->ReadByRef(1));
  EXPECT_EQ(Name(), "Adams");

  ASSERT_TRUE(Next());
  boxes_.ExpectMessage(BoxType::kInformation, kEnd);
  // Zhang is the last in order, so deleting it moves on past the end and wraps to Adams, hence the
  // message.
  ASSERT_TRUE(database_->DeleteCurrent());
  EXPECT_EQ(Name(), "Adams");
  EXPECT_THAT(database_->tag_list(), ElementsAre(2));
  EXPECT_THAT(database_->search_results(), ElementsAre(2));

  ASSERT_TRUE(database_->DeleteCurrent());
  EXPECT_EQ(database_->current_reference(), 0);
  // Each call has to return false for the next to run, so the one expectation covers all four on
  // an empty database.
  EXPECT_FALSE(Next() || database_->Last() || database_->ReadCurrent() || database_->DeleteCurrent());
}

TEST_F(RecordsTest, ADuplicateIsARecordWhoseValuesAllOccurSomewhere) {
  // This row as a whole is in no record, yet ZHANG matches one record when case is ignored and the
  // other values match another, which is enough for the question.
  test::Row mixed = test::SampleRows()[0];
  mixed[0] = "ZHANG";
  test::PutRow(*database_, mixed);
  boxes_.ExpectQuestion(BoxType::kWarning, ::testing::StartsWith("A record already exists"), Answer::kNo);
  EXPECT_FALSE(database_->AddRecord());
  ProgramSettings.duplicate_record_checking = false;
  EXPECT_TRUE(database_->AddRecord());
  EXPECT_EQ(database_->RecordCount(), 4);
}

TEST_F(RecordsTest, APhraseMatchesAcrossOneLineBreak) {
  ASSERT_TRUE(database_->ReadByRef(1));
  EXPECT_TRUE(database_->RecordContains(SearchTerm("FIRST line second", false)));
  EXPECT_FALSE(database_->RecordContains(SearchTerm("FIRST line", true)));
  EXPECT_TRUE(database_->RecordContains(SearchTerm("M\x9ALLER", false)));
}

// The numbers sort as text, so 10 and 100 come before 9, and the second 9 is dropped.
TEST(RecordListTest, IsInTextOrder) { EXPECT_THAT((RecordList{9, 10, 100, 9}), ElementsAre(10, 100, 9)); }

}  // namespace
}  // namespace quorvel
