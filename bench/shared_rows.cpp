// The rows that start the engine anew for each network type, and compare a database shared as on MS-Net with the same
// database alone: a search, and a browse view filtered down to one record.

#include <algorithm>
#include <functional>

#include "database/browse/browser_row_model.h"
#include "database/search/search_records.h"
#include "database/settings.h"
#include "database/storage.h"
#include "rows.h"

namespace quorvel::bench {
namespace {

constexpr int kRuns = 3;
constexpr int kRowsInView = 20;

/// The names file has this many times the bench's records: a view of one of them fills for long enough to let go of its
/// lock several times.
constexpr std::size_t kNamesPerRecord = 20;
constexpr int kNameLength = 8;
constexpr int kNameRecordLength = std::max(kMinRecordLength, kRecordHeaderSize + kNameLength);

/// As the program does at its start.
void StartEngine(NetworkType network_type) {
  EngineExitProc();
  ProgramSettings.network_type = network_type;
  Require(InitStorageEngine(), "the engine did not start");
}

/// The best of a few runs of `work` under each network type: shared as on MS-Net, and alone. It leaves the engine
/// started, with no network.
Measurement SharedAndAlone(const std::function<Duration()>& best_run, std::size_t records) {
  StartEngine(NetworkType::kMicrosoft);
  const Duration shared = best_run();
  StartEngine(NetworkType::kNone);
  return PerRecord({shared, best_run()}, records);
}

/// Near the end of the file, as a search for something recent finds it.
RecordRef LateRecord(std::size_t records) { return static_cast<RecordRef>(std::max<std::size_t>(1, records - 6)); }

/// Short records with one index, in an order that is not that of the records: made quickly through the fileblock
/// alone, which is all that a browse view reads.
class NamesFile final : private TFileblockObject {
 public:
  /// With the engine started.
  static void Make(const std::string& path, std::size_t count) {
    NamesFile names;
    Require(names.Create(path, kNameRecordLength, {{kNameLength, true}}, {}), "the names could not be made");
    std::vector<std::uint8_t> record(kNameRecordLength);
    for (std::size_t number = 0; number < count; ++number) {
      std::ranges::copy(NameOf(number), record.begin() + kRecordHeaderSize);
      RecordRef ref = 0;
      Require(names.AddRecord(ref, record), "a name could not be added");
    }
  }

  /// As the database layer opens its files.
  explicit NamesFile(const std::string& path) {
    Require(Open(path, DatabaseOpenMode()), "the names could not be opened");
  }

  using TFileblockObject::fileblock;

 private:
  NamesFile() = default;

  /// The number's last digits, backwards.
  static std::string NameOf(std::size_t number) {
    std::string name = std::to_string(100'000'000 + number % 100'000'000).substr(1);
    std::ranges::reverse(name);
    return name;
  }

  IndexKey BuildKey(ByteView record, int /*key_number*/) const override {
    return AsText(record.subspan(kRecordHeaderSize, kNameLength));
  }

  bool RecordsEqual(ByteView a, ByteView b) const override { return std::ranges::equal(a, b); }
};

/// The best of a few first pages of a view that holds the one record `match`, in the order of the index.
Duration BestFill(TFileblock* fileblock, RecordRef match) {
  Duration best = Duration::max();
  for (int run = 0; run < kRuns; ++run) {
    TBrowserRowModel view(fileblock, 1, [](RecordRef, ByteView) { return std::vector<std::string>(1); });
    view.SetFilter([match](RecordRef ref) { return ref == match ? FilterVerdict::kAccept : FilterVerdict::kReject; });
    view.SetRowsInView(kRowsInView);
    best = std::min(best, TimeOf([&] { Require(view.GoFirst(), "the view could not be filled"); }));
    Require(view.page().rows().size() == 1 && view.page().CurrentPlace().ref == match, "the view shows other rows");
  }
  return best;
}

/// The best of a few searches for a word that one record holds.
Duration BestSearch(const std::string& file_name, const std::string& word) {
  const auto database = TDatabaseFile::Open(file_name);
  Require(database != nullptr, "the address book could not be opened");
  SearchCriteria criteria;
  criteria.alternatives.front().terms.front() = word;
  Duration best = Duration::max();
  for (int run = 0; run < kRuns; ++run) {
    best = std::min(best, TimeOf([&] {
                      Require(SearchRecords(*database, criteria, [](const SearchProgress&) { return true; }),
                              "the search failed");
                    }));
    Require(database->search_results().size() == 1, "the search did not find its one record");
  }
  return best;
}

}  // namespace

std::string RareWord(const Bench& bench) {
  // Random letters, which no other record holds.
  return bench.records.at(static_cast<std::size_t>(LateRecord(bench.records.size())) - 1).front();
}

Measurement MeasureSharedSearch(const std::string& file_name, const std::string& word, std::size_t records) {
  return SharedAndAlone([&] { return BestSearch(file_name, word); }, records);
}

Measurement MeasureSharedFilter(const std::string& folder, std::size_t records) {
  const std::size_t count = records * kNamesPerRecord;
  const std::string path = folder + "names.dat";
  NamesFile::Make(path, count);
  const RecordRef match = LateRecord(count);
  return SharedAndAlone([&] { return BestFill(NamesFile(path).fileblock(), match); }, count);
}

}  // namespace quorvel::bench
