#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "database/browse/browser_row_model.h"
#include "database/field_defaults.h"
#include "database/field_values.h"
#include "database/record_list.h"
#include "database/search/search_records.h"
#include "database/support/sample_database.h"
#include "platform/host/clock.h"
#include "support/child_process.h"
#include "support/faults.h"
#include "support/scripted_user.h"

namespace quorvel::test {
namespace {

constexpr int kRecords = 100'000;
constexpr const char* kName = "many.dat";

/// Five digits, backwards, so that the order of the names is not that of the records.
std::string NameOf(int number) {
  std::string name = std::to_string(100'000 + number).substr(1);
  std::ranges::reverse(name);
  return name;
}

std::string NameOfRecord(RecordRef reference) { return NameOf(reference - 1); }

std::vector<TFieldRecord> NameAndNote() {
  std::vector<TFieldRecord> fields{NewFieldRecord(FieldType::kString, "Name", 20)};
  fields.push_back(AppendedTo(fields, NewFieldRecord(FieldType::kString, "Note", 20)));
  return fields;
}

SearchCriteria OneWord(const std::string& word) {
  SearchCriteria criteria;
  criteria.alternatives.front().terms.front() = word;
  return criteria;
}

/// 19 records among all, whose names hold 4444.
const SearchCriteria kSparse = OneWord("4444");

bool Search(TDatabaseFile& database, const SearchCriteria& criteria) {
  return SearchRecords(database, criteria, [](const SearchProgress&) { return true; });
}

/// The first, the third, and so on, in the list's order.
RecordList EveryOther(const RecordList& list) {
  RecordList some;
  bool take = true;
  for (const RecordRef reference : list) {
    if (std::exchange(take, !take)) some.insert(reference);
  }
  return some;
}

/// What a station asks the other one to do with the records that it moves.
enum Move : int { kStop = 0, kToTheEnd = 1, kToTheFront = 2 };

std::string MovedName(RecordRef reference, int move) {
  return (move == kToTheEnd ? "Z" : "!") + NameOfRecord(reference);
}

/// Sparse views over many records, which this station fills while another one changes them.
class SharedFillTest : public ::testing::TestWithParam<NetworkType> {
 protected:
  /// Made once, by a station alone, and copied for every test.
  static void SetUpTestSuite() {
    model_folder_ = std::make_unique<TempFolder>();
    const Station alone;
    {
      const auto database = MakeDatabase(kName, {}, NameAndNote());
      for (int number = 0; number < kRecords; ++number) AddRow(*database, {NameOf(number)});
      ASSERT_TRUE(Search(*database, kSparse));
      hits_alone_ = database->search_results();
    }
    for (const std::string& name : alone.folder().Names())
      WriteBytes(*model_folder_ / name, ReadBytes(alone.folder() / name));
  }

  static void TearDownTestSuite() { model_folder_.reset(); }

  SharedFillTest() {
    for (const std::string& name : model_folder_->Names())
      WriteBytes(station_.folder() / name, ReadBytes(*model_folder_ / name));
  }

  static std::unique_ptr<TDatabaseFile> Open() { return TDatabaseFile::Open(DataFolder + kName); }

  /// With a page that holds the whole view.
  static std::unique_ptr<TBrowserRowModel> ViewOf(TDatabaseFile& database,
                                                  const std::function<FilterVerdict(RecordRef)>& filter) {
    auto view = std::make_unique<TBrowserRowModel>(database.fileblock(), 1,
                                                   [](RecordRef, ByteView) { return std::vector<std::string>(1); });
    view->SetFilter(filter);
    view->SetRowsInView(50);
    return view;
  }

  static FilterVerdict Verdict(const RecordList& list, RecordRef reference) {
    return IsRecordInList(list, reference) ? FilterVerdict::kAccept : FilterVerdict::kReject;
  }

  /// The whole view, as a plain list in the order of the names gives it.
  static std::vector<RowPlace> Expected(const RecordList& list) {
    std::vector<RowPlace> places;
    for (const RecordRef reference : list) places.push_back({NameOfRecord(reference), reference});
    std::ranges::sort(places);
    return places;
  }

  static std::vector<RowPlace> Shown(const TBrowserRowModel& view) {
    std::vector<RowPlace> shown;
    for (const TBrowserRow& row : view.page().rows()) shown.push_back(row.place);
    return shown;
  }

  /// From both ends.
  static void ExpectView(TDatabaseFile& database, const RecordList& list) {
    const auto view = ViewOf(database, [&list](RecordRef reference) { return Verdict(list, reference); });
    for (const bool from_the_end : {false, true}) {
      ASSERT_TRUE(from_the_end ? view->GoLast() : view->GoFirst()) << view->failure_text();
      EXPECT_EQ(Shown(*view), Expected(list));
    }
  }

  /// From both ends, while the other station moves the records `moved` ahead of the fill, to the end of the order or to
  /// its front, whenever this one lets go of its lock.
  static void ExpectViewWhileMoved(TDatabaseFile& database, const RecordList& list, const RecordList& moved,
                                   const Channel& other) {
    int examined = 0;
    const auto view = ViewOf(database, [&](RecordRef reference) {
      // A fill of 100,000 rows lasts 0.66 s at least, however fast the machine, and so spans three of the stations'
      // pauses.
      if (++examined % 150 == 0) host::Sleep(std::chrono::milliseconds(1));
      return Verdict(list, reference);
    });
    for (const bool from_the_end : {false, true}) {
      int moves = 0;
      const ScopedInterceptor mover([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
        const host::Error error = proceed(call);
        if (call.kind == host::CallKind::kUnlock && call.path.ends_with(".dia")) {
          other.Send(from_the_end ? kToTheFront : kToTheEnd);
          EXPECT_EQ(other.Receive(), std::ssize(moved));
          ++moves;
        }
        return error;
      });
      ASSERT_TRUE(from_the_end ? view->GoLast() : view->GoFirst()) << view->failure_text();
      EXPECT_GE(moves, 4);

      const std::vector<RowPlace> shown = Shown(*view);
      EXPECT_TRUE(std::ranges::is_sorted(shown));
      std::set<RecordRef> distinct;
      for (const RowPlace& place : shown) {
        EXPECT_TRUE(distinct.insert(place.ref).second) << "record " << place.ref << " is on the page twice";
        EXPECT_TRUE(IsRecordInList(list, place.ref)) << "record " << place.ref << " is not in the view";
      }
      for (const RecordRef reference : list) {
        if (!IsRecordInList(moved, reference)) {
          EXPECT_TRUE(distinct.contains(reference)) << "record " << reference << " is missing";
        }
      }
    }
  }

  ScriptedBoxes boxes_;
  Station station_{GetParam()};
  static inline std::unique_ptr<TempFolder> model_folder_;
  static inline RecordList hits_alone_;
};

INSTANTIATE_TEST_SUITE_P(, SharedFillTest, ::testing::Values(NetworkType::kMicrosoft, NetworkType::kNovell));

TEST_P(SharedFillTest, AnotherStationSavesThroughoutASearchAndTheViewsThatFollow) {
  // Every save must go through: an unexpected box, 8100 for one, fails the child.
  ChildProcess other([network_type = GetParam()](Channel& parent) {
    RestartEngine(network_type);
    const auto theirs = Open();
    int saves = 0;
    std::chrono::steady_clock::duration longest{};
    for (parent.Send(); !parent.HasMessage(); ++saves) {
      const auto start = std::chrono::steady_clock::now();
      ASSERT_TRUE(theirs->ReadByRef(1 + saves % kRecords));
      PutText(theirs->record(), theirs->layout().field(2), saves % 2 == 0 ? "even" : "odd");
      ASSERT_TRUE(theirs->ModifyCurrent());
      longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    parent.Send(saves);
    parent.Send(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
  });
  ASSERT_EQ(other.Receive(), 0);

  const auto mine = Open();
  ASSERT_TRUE(Search(*mine, kSparse));
  EXPECT_EQ(mine->search_results(), hits_alone_);
  ASSERT_EQ(hits_alone_.size(), 19);
  ExpectView(*mine, mine->search_results());
  mine->tag_list() = {1, 4'711, 50'000, kRecords};
  ExpectView(*mine, mine->tag_list());

  other.Send();
  EXPECT_GT(other.Receive(), 0);
  // Not a limit that the test sets: the figure behind what the help says of the wait.
  RecordProperty("longest_save_ms", other.Receive());
  EXPECT_EQ(other.Wait(), 0);
}

TEST_P(SharedFillTest, AnotherStationSavesThroughoutWhileTwoOthersSearchAgainAndAgain) {
  // Each search lasts longer than a pause and a hold. Unless both searching stations let go at the same time, the
  // saving one can be kept out for longer than it waits, and fails with 8100.
  constexpr int kSearches = 10;
  ChildProcess saver([network_type = GetParam()](Channel& parent) {
    RestartEngine(network_type);
    const auto theirs = Open();
    int saves = 0;
    for (parent.Send(); !parent.HasMessage(); ++saves) {
      ASSERT_TRUE(theirs->ReadByRef(1 + saves % kRecords));
      PutText(theirs->record(), theirs->layout().field(2), saves % 2 == 0 ? "even" : "odd");
      ASSERT_TRUE(theirs->ModifyCurrent());
    }
    parent.Send(saves);
  });
  ChildProcess searcher([network_type = GetParam()](Channel& parent) {
    RestartEngine(network_type);
    const auto theirs = Open();
    parent.Send();
    for (int search = 0; search < kSearches; ++search) {
      ASSERT_TRUE(Search(*theirs, kSparse));
      EXPECT_EQ(theirs->search_results(), hits_alone_);
    }
  });
  ASSERT_EQ(saver.Receive(), 0);
  ASSERT_EQ(searcher.Receive(), 0);

  const auto mine = Open();
  for (int search = 0; search < kSearches; ++search) {
    ASSERT_TRUE(Search(*mine, kSparse));
    EXPECT_EQ(mine->search_results(), hits_alone_);
  }
  EXPECT_EQ(searcher.Wait(), 0);
  saver.Send();
  EXPECT_GT(saver.Receive(), 0);
  EXPECT_EQ(saver.Wait(), 0);
}

TEST_P(SharedFillTest, AnotherStationMovesRecordsOfTheViewsAcrossTheOrderAndNoneIsListedTwice) {
  RecordList tagged;
  for (RecordRef reference = 1; reference <= kRecords; reference += 5'000) tagged.insert(reference);
  RecordList moved = EveryOther(hits_alone_);
  moved.merge(EveryOther(tagged));

  ChildProcess other([network_type = GetParam(), moved](Channel& parent) {
    RestartEngine(network_type);
    const auto theirs = Open();
    for (int move = parent.Receive(); move == kToTheEnd || move == kToTheFront; move = parent.Receive()) {
      for (const RecordRef reference : moved) {
        ASSERT_TRUE(theirs->ReadByRef(reference));
        PutText(theirs->record(), theirs->layout().field(1), MovedName(reference, move));
        ASSERT_TRUE(theirs->ModifyCurrent());
      }
      parent.Send(static_cast<int>(moved.size()));
    }
  });

  const auto mine = Open();
  ASSERT_TRUE(Search(*mine, kSparse));
  ExpectViewWhileMoved(*mine, mine->search_results(), moved, other);
  mine->tag_list() = tagged;
  ExpectViewWhileMoved(*mine, mine->tag_list(), moved, other);
  other.Send(kStop);
  EXPECT_EQ(other.Wait(), 0);
}

}  // namespace
}  // namespace quorvel::test
