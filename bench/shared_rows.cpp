// The row that starts the engine anew for each network type: a browse view filtered down to one record.

#include <algorithm>

#include "database/browse/browser_row_model.h"
#include "database/settings.h"
#include "database/storage.h"
#include "rows.h"

namespace quorvel::bench {
namespace {

constexpr int kRuns = 3;
constexpr int kRowsInView = 20;

/// As the program does at its start.
void StartEngine(NetworkType network_type) {
  EngineExitProc();
  ProgramSettings.network_type = network_type;
  Require(InitStorageEngine(), "the engine did not start");
}

/// The best of a few first pages of a view that holds the one record `match`, in the order of the first field.
Duration BestFill(const std::string& file_name, RecordRef match) {
  const auto database = TDatabaseFile::Open(file_name);
  Require(database != nullptr, "the address book could not be opened");
  Duration best = Duration::max();
  for (int run = 0; run < kRuns; ++run) {
    TBrowserRowModel view(database->fileblock(), 1, [](RecordRef, ByteView) { return std::vector<std::string>(1); });
    view.SetFilter([match](RecordRef ref) { return ref == match ? FilterVerdict::kAccept : FilterVerdict::kReject; });
    view.SetRowsInView(kRowsInView);
    best = std::min(best, TimeOf([&] { Require(view.GoFirst(), "the view could not be filled"); }));
    Require(view.page().rows().size() == 1 && view.page().CurrentPlace().ref == match, "the view shows other rows");
  }
  return best;
}

}  // namespace

Measurement MeasureSharedFilter(const std::string& file_name, std::size_t records) {
  // Near the end of the file, as a search for something recent finds it.
  const auto match = static_cast<RecordRef>(std::max<std::size_t>(1, records - 6));
  StartEngine(NetworkType::kMicrosoft);
  const Duration shared = BestFill(file_name, match);
  StartEngine(NetworkType::kNone);
  return PerRecord({shared, BestFill(file_name, match)}, records);
}

}  // namespace quorvel::bench
