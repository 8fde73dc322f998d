#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "database/browse/browser_row_model.h"
#include "database/field_defaults.h"
#include "database/field_values.h"
#include "database/record_list.h"
#include "database/search/search_records.h"
#include "database/support/sample_database.h"
#include "support/child_process.h"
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

std::vector<TFieldRecord> NameAndNote() {
  std::vector<TFieldRecord> fields{NewFieldRecord(FieldType::kString, "Name", 20)};
  fields.push_back(AppendedTo(fields, NewFieldRecord(FieldType::kString, "Note", 20)));
  return fields;
}

/// A sparse view over many records, which this station fills while another one saves as fast as it can.
class SharedFillTest : public ::testing::TestWithParam<NetworkType> {
 protected:
  /// Made once, by a station alone, and copied for every test.
  static void SetUpTestSuite() {
    model_folder_ = std::make_unique<TempFolder>();
    const Station alone;
    {
      const auto database = MakeDatabase(kName, {}, NameAndNote());
      for (int number = 0; number < kRecords; ++number) AddRow(*database, {NameOf(number)});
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

  /// The whole view, as a plain list in the order of the names gives it.
  static std::vector<RowPlace> Expected(const RecordList& list) {
    std::vector<RowPlace> places;
    for (const RecordRef reference : list) places.push_back({NameOf(reference - 1), reference});
    std::ranges::sort(places);
    return places;
  }

  /// From both ends, with a page that holds the whole view.
  static void ExpectView(TDatabaseFile& database, const RecordList& list) {
    TBrowserRowModel view(database.fileblock(), 1, [](RecordRef, ByteView) { return std::vector<std::string>(1); });
    view.SetFilter([&list](RecordRef reference) {
      return IsRecordInList(list, reference) ? FilterVerdict::kAccept : FilterVerdict::kReject;
    });
    view.SetRowsInView(50);
    for (const bool from_the_end : {false, true}) {
      ASSERT_TRUE(from_the_end ? view.GoLast() : view.GoFirst()) << view.failure_text();
      std::vector<RowPlace> shown;
      for (const TBrowserRow& row : view.page().rows()) shown.push_back(row.place);
      EXPECT_EQ(shown, Expected(list));
    }
  }

  ScriptedBoxes boxes_;
  Station station_{GetParam()};
  static inline std::unique_ptr<TempFolder> model_folder_;
};

INSTANTIATE_TEST_SUITE_P(, SharedFillTest, ::testing::Values(NetworkType::kMicrosoft, NetworkType::kNovell));

TEST_P(SharedFillTest, AnotherStationSavesThroughoutAndTheViewsHoldTheirRecords) {
  // Every save must go through: an unexpected box, 8100 for one, fails the child.
  ChildProcess other([network_type = GetParam()](Channel& parent) {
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
  ASSERT_EQ(other.Receive(), 0);

  const auto mine = Open();
  SearchCriteria criteria;
  criteria.alternatives.front().terms.front() = "4444";
  ASSERT_TRUE(SearchRecords(*mine, criteria, [](const SearchProgress&) { return true; }));
  ASSERT_EQ(mine->search_results().size(), 19);
  ExpectView(*mine, mine->search_results());
  mine->tag_list() = {1, 4'711, 50'000, kRecords};
  ExpectView(*mine, mine->tag_list());

  other.Send();
  EXPECT_GT(other.Receive(), 0);
  EXPECT_EQ(other.Wait(), 0);
}

}  // namespace
}  // namespace quorvel::test
