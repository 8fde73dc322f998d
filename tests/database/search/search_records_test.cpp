/*
 * Runs SearchRecords over small databases and checks the references it leaves in search_results.
 * The search walks the records in sort order, reports each to a progress callback and ends early,
 * still with success, when the callback returns false. The last test opens one database twice to
 * show when the read lock is held and when another station can save.
 */
#include "database/search/search_records.h"

#include <gmock/gmock.h>

#include "database/field_values.h"
#include "database/support/sample_database.h"
#include "support/scripted_user.h"

namespace quorvel {
namespace {

class SearchRecordsTest : public ::testing::Test {
 protected:
  bool Search(const SearchCriteria& criteria, int most_records = 100) {
    // The record at which the callback returns false still counts: with a limit of 3, the third
    // record is examined and can be a hit.
    return SearchRecords(*database_, criteria,
                         [&](const SearchProgress& progress) { return progress.examined < most_records; });
  }

  test::ScriptedBoxes boxes_;
  test::Station station_;
  std::unique_ptr<TDatabaseFile> database_ = test::MakeDatabase("people.dat", {{"Smith", "", "lives in\r\nOhio"},
                                                                               {"SMITH", "", "Ohio, closed"},
                                                                               {"Jones", "", "lives in Ohio"},
                                                                               {"Müller", "", "Utah"}});
};

TEST_F(SearchRecordsTest, CombinesGroupsAndIgnoreTerms) {
  // Terms in a group must all match, while one matching group is enough. The second part of the
  // criteria removes records, and true makes a group respect case, so CLOSED does not remove
  // "Ohio, closed". A blank term is skipped, except in first place, where the group finds nothing.
  const struct {
    SearchCriteria criteria;
    RecordList hits;
  } cases[] = {
      {{{{{{"smith", "", "ohio"}}}}}, {1, 2}},
      {{{{{{"smith", "ohio"}}}}, {{"", "nothing", "CLOSED"}}}, {1}},
      {{{{{{"smith"}}}}, {{"CLOSED"}, true}}, {1, 2}},
      {{{{{{"Smith"}, true}, {{"jones", "utah"}}, {{"M\x9ALLER"}}}}}, {1, 4}},
      {{{{{{"in ohio"}}}}}, {1, 3}},
      {{{{{{"", "smith"}}}}}, {}},
  };
  for (const auto& [criteria, hits] : cases) {
    EXPECT_TRUE(Search(criteria));
    EXPECT_EQ(database_->search_results(), hits) << criteria.alternatives[0].Describe();
  }
  EXPECT_EQ(cases[0].criteria.alternatives[0].Describe(), "SMITH & OHIO");
}

TEST_F(SearchRecordsTest, CancelAndErrorsEndTheWalkWithTheHitsSoFarAndThePositionKept) {
  const SearchCriteria ohio{{{{{"ohio"}}}}};
  ASSERT_TRUE(database_->ReadByRef(4));
  // The order is Jones, Müller, Smith, so three records give the hits 3 and 1, which the list
  // keeps as 1, 3.
  EXPECT_TRUE(Search(ohio, 3));
  EXPECT_EQ(database_->search_results(), (RecordList{1, 3}));

  // The second access to the data file fails, after Jones has been read and found. The search must
  // report failure, keep that hit and return to Müller, where it started.
  const test::Fault fault({.nth = 2, .filter = [](const host::Call& call) { return call.path.ends_with(".dat"); }});
  boxes_.ExpectError(::testing::StartsWith("Error # 10140"));
  EXPECT_FALSE(Search(ohio));
  EXPECT_EQ(database_->search_results(), RecordList{3});
  EXPECT_EQ(test::CurrentRow(*database_)[0], "Müller");
}

TEST(SharedSearchTest, HoldsTheReadLockButLetsItGoWhileABoxWaitsForTheUser) {
  test::ScriptedBoxes boxes;
  const test::Station station(NetworkType::kMicrosoft);
  const auto mine = test::MakeDatabase("people.dat", {{"Smith"}, {"Jones"}, {"Smythe"}});
  const auto theirs = TDatabaseFile::Open(mine->file_name());
  // Saving needs the write lock, which no station gets while another holds a read lock.
  boxes.ExpectQuestion(BoxType::kConfirmation, "Cancel?", test::Answer::kNo, [&] {
    EXPECT_FALSE(mine->IsReadLocked());
    ASSERT_TRUE(theirs->ReadByRef(3));
    // Smythe is changed while the box is open and comes last in the walk, so finding it shows that
    // the search reads the record after the lock is taken again.
    PutText(theirs->record(), theirs->layout().field(3), "born Smith");
    EXPECT_TRUE(theirs->ModifyCurrent());
  });

  // In the order of the names: Jones, Smith, Smythe.
  int examined = 0;
  EXPECT_TRUE(SearchRecords(*mine, {{{{{"smith"}}}}}, [&](const SearchProgress& progress) {
    examined = static_cast<int>(progress.examined);
    EXPECT_TRUE(mine->IsReadLocked()) << "at record " << examined;
    // As the status window's Cancel does.
    if (examined == 1) {
      EXPECT_TRUE(AnsweredNo("Confirm", "Cancel?"));
    }
    return true;
  }));
  EXPECT_EQ(examined, 3);
  EXPECT_EQ(mine->search_results(), (RecordList{1, 3}));
  EXPECT_FALSE(mine->IsReadLocked());
}

}  // namespace
}  // namespace quorvel
