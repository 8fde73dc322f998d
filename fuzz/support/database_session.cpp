/*
 * Opens a database from the input's files, lets a simulated user work with it, and afterwards may
 * reorganize it. The station, the reorganize choice, the user and the session all draw from one
 * provider, so the order of the draws decides what an input means. During the session only the
 * number of stored records is checked, read from the data file itself. The structure is checked by
 * CloseAndExpectSound, which runs after a reorganize that succeeds or when a fuzzer calls it
 * directly.
 */
#include "fuzz/support/database_session.h"

#include <gtest/gtest.h>

#include <utility>

#include "database/browse/browse_columns.h"
#include "database/browse/browser_row_model.h"
#include "database/field_changes.h"
#include "database/field_defaults.h"
#include "database/field_order.h"
#include "database/field_properties.h"
#include "database/field_values.h"
#include "database/reorganize_database.h"
#include "database/search/search_records.h"
#include "database/storage.h"
#include "database/support/sample_database.h"
#include "database/transfer/export_records.h"
#include "engine/support/structure_check.h"
#include "fuzz/support/user.h"
#include "platform/host/places.h"

namespace quorvel::fuzz {
namespace {

constexpr int kMaxSteps = 8;

/// The things that a user does with an open database. A field change that fails may close it.
class Session {
 public:
  Session(TDatabaseFile& database, FuzzedDataProvider& choose) : database_(database), choose_(choose) {}

  /// However damaged the files are, records come and go only when the user says so.
  void Run(const std::string& data_file) {
    // Counted in the data file and not asked of the database, so damage that was there from the
    // start is part of the starting number.
    records_ = std::ssize(test::StoredRecords(data_file));
    database_.First();
    test::CurrentRow(database_);
    // open_ is tested before each step, because a field change may have closed the database that
    // the next step would use.
    for (int step = 0; step < kMaxSteps && open_ && choose_.remaining_bytes() > 0; ++step) {
      (this->*choose_.PickValueInArray({&Session::Walk, &Session::Browse, &Session::Search, &Session::Export,
                                        &Session::Add, &Session::Modify, &Session::Delete, &Session::Reorder,
                                        &Session::ChangeLayout}))();
      EXPECT_EQ(std::ssize(test::StoredRecords(data_file)), records_);
    }
  }

 private:
  // Fields count from 1. The provider aborts on a range that ends before it starts, so an open
  // layout must have at least one field.
  int AnyField() { return choose_.ConsumeIntegralInRange(1, database_.layout().FieldCount()); }

  void Walk() {
    database_.SetSortKey(AnyField());
    test::AllRows(database_);
    database_.GoToKey("M");
    database_.Previous(true);
  }

  void Browse() {
    const std::vector<TFieldRecord> columns = BrowseColumns(database_.layout());
    // The callback holds columns by reference, so they must outlive the model.
    TBrowserRowModel model(database_.fileblock(), AnyField(),
                           [&](RecordRef, ByteView record) { return BrowseCells(columns, record, false); });
    // Two rows make a page small enough for Scroll and GoToThumb to leave it, even with few
    // records.
    model.Resize(2);
    model.GoFirst();
    model.Scroll(ScanDirection::kForward, 2, CurRowMode::kKeepOrEnd);
    model.GoToThumb(choose_.ConsumeIntegralInRange(0, TBrowserRowModel::kThumbScale));
    model.Refresh();
    model.GoLast();
    database_.RestorePosition(database_.SavePosition());
  }

  void Search() {
    SearchCriteria criteria;
    criteria.alternatives[0].terms[0] = "line second";
    // Returning true each time lets the search run to its end.
    SearchRecords(database_, criteria, [](const SearchProgress&) { return true; });
  }

  void Export() { ExportRecords(database_, {.file_name = DataFolder + "export.txt"}); }

  void Add() {
    database_.ClearRecord();
    test::PutRow(database_, test::SampleRows().front());
    // Only an add that reports success may raise the number; after a failed one, Run expects the
    // data file to hold as many records as before.
    if (database_.AddRecord()) ++records_;
  }

  void Modify() {
    if (!database_.ReadCurrent()) return;
    test::PutRow(database_, test::SampleRows().back());
    // The result does not matter to the count, since a change neither adds nor removes a record.
    database_.ModifyCurrent();
  }

  void Delete() {
    if (database_.ReadCurrent() && database_.DeleteByRef(database_.current_reference())) --records_;
  }

  void Reorder() {
    const FieldOrder order = choose_.PickValueInArray({FieldOrder::kTabOrder, FieldOrder::kColumnOrder});
    std::vector<int> numbers = ReadFieldOrder(database_.layout(), order);
    // ASSERT_EQ returns from Reorder when the sizes differ, so a short or empty list never reaches
    // the swap and the write.
    ASSERT_EQ(std::ssize(numbers), database_.layout().FieldCount());
    std::swap(numbers.front(), numbers.back());
    WriteFieldOrder(database_.layout(), order, numbers);
  }

  void ChangeLayout() {
    if (!database_.LockLayout()) return;
    // Only kDatabaseClosed ends the session; a refused change leaves the database open for the
    // next step.
    open_ = ChangeSomeField() != FieldChange::kDatabaseClosed;
    database_.UnlockLayout();
  }

  // Half of the draws add a field, a quarter delete one and a quarter change a length.
  FieldChange ChangeSomeField() {
    if (choose_.ConsumeBool()) return AddDatabaseField(database_, NextFieldRecord(database_.layout().fields()));
    if (choose_.ConsumeBool()) return DeleteDatabaseField(database_, AnyField());
    const TFieldRecord& field = database_.layout().field(AnyField());
    FieldProperties properties = FieldProperties::Of(field);
    // May push the length below or above what the field allows. ApplyProperties then gives
    // nothing, and the change counts as refused.
    properties.length += choose_.ConsumeIntegralInRange(-3, 3);
    const std::optional<TFieldRecord> edited = ApplyProperties(field, properties);
    return edited ? ChangeDatabaseField(database_, *edited) : FieldChange::kRefused;
  }

  TDatabaseFile& database_;
  FuzzedDataProvider& choose_;
  bool open_ = true;
  std::ptrdiff_t records_ = 0;
};

/// Whatever was wrong with the database before, a Reorganize that succeeds mends it and keeps every record.
void Reorganize(const std::string& path) {
  const std::size_t records = test::StoredRecords(path).size();
  const bool reorganized = ReorganizeDatabase(path);
  // Checked before the result is looked at: a reorganize that fails must not lose a record either.
  EXPECT_EQ(test::StoredRecords(path).size(), records);
  if (!reorganized) return;
  if (std::unique_ptr<TDatabaseFile> database = TDatabaseFile::Open(path)) CloseAndExpectSound(std::move(database));
}

}  // namespace

void WorkWithDatabase(const Input& input, const std::string& name) {
  FuzzedDataProvider choose = input.Chooser();
  const NetworkType network_type = choose.PickValueInArray({NetworkType::kNone, NetworkType::kMicrosoft});
  const test::Station station(network_type, choose.ConsumeBool());
  const bool reorganize = choose.ConsumeBool();
  // Must exist before the open, since its count of message boxes shows whether a refusal was
  // explained.
  const User user(choose);
  input.WriteTo(station.folder());

  const std::string path = DataFolder + name;
  std::unique_ptr<TDatabaseFile> database = TDatabaseFile::Open(path);
  if (!database) {
    EXPECT_GT(user.boxes_seen(), 0) << "refused without a word";
    return;
  }
  // Taken while the database is open, because the path is still needed after a step has closed it
  // and after the reset.
  const std::string data_file = *host::HostPath(database->file_name());
  Session(*database, choose).Run(data_file);
  // Lets go of the database before the reorganize opens the same files by their path.
  database.reset();
  if (reorganize) Reorganize(data_file);
}

void CloseAndExpectSound(std::unique_ptr<TDatabaseFile> database) {
  // Refers into the database, which this function owns until it returns, so key_of can still read
  // the layout after Close.
  const TLayoutDatabase& layout = database->layout();
  const auto key_of = [&](ByteView record, int number) { return FieldKey(record, layout.field(number)); };
  EXPECT_TRUE(database->Close());
  UseDataExtensions();
  EXPECT_EQ(test::FindDefect(PathsOf(database->file_name()), key_of), "");
}

}  // namespace quorvel::fuzz
