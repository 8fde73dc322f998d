// quorvel-bench [--records N]: the same work through our engine and database layer, and through SQLite.
//
// Each line gives a row's name, our microseconds per record, SQLite's, and the ratio of the two. The rows search-shared
// and filter-shared compare a search and a filtered browse view on a network with the same on a station alone; the rows
// list and list-plain, a listing of a folder of databases with one read of the folder and a stat of each entry. The row
// preview compares the time to the first page of a preview of every record with that of printing them to a PDF file,
// and the line preview-peak after it the most memory that each held, in megabytes.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/host/scope_guard.h"
#include "rows.h"

namespace quorvel::bench {
namespace {

constexpr std::size_t kDefaultRecords = 100'000;
constexpr int kPageBuffers = 32;

struct Row {
  const char* name;
  Measurement (*measure)(Bench&);
};

constexpr Row kRows[] = {
    {"add", MeasureAdd},  // Fills the stores for the others.
    {"find", MeasureFind},
    {"walk", MeasureWalk},
    {"reorganize", MeasureReorganize},
    {"add-durable", MeasureDurableAdd},
    {"import", MeasureImport},  // Fills the database for the rest.
    {"search", MeasureSearch},
    {"export", MeasureExport},
};

std::optional<std::size_t> RecordCount(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) return kDefaultRecords;
  if (arguments.size() != 2 || arguments[0] != "--records") return std::nullopt;
  std::size_t count = 0;
  const char* const end = arguments[1].data() + arguments[1].size();
  if (std::from_chars(arguments[1].data(), end, count).ptr != end || count == 0) return std::nullopt;
  return count;
}

void Print(const char* row_name, double ours, double baseline) {
  std::printf("%-13s %10.2f %10.2f %7.2f\n", row_name, ours, baseline, ours / baseline);
  std::fflush(stdout);
}

void Print(const char* row_name, Measurement time) { Print(row_name, time.ours.count(), time.baseline.count()); }

void RunRows(std::size_t record_count) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("quorvel-bench-" + std::to_string(std::random_device()()));
  Require(fs::create_directory(folder), "the scratch folder exists already");
  const ScopeGuard remove_folder([&] {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });

  Require(InitEngine(NetworkType::kNone, kPageBuffers) == kPageBuffers, "the engine did not start");
  std::string rare_word;
  {
    Bench bench{folder / "", RandomRecords(record_count)};
    for (const Row& row : kRows) Print(row.name, row.measure(bench));
    const PreviewMeasurement preview = MeasurePreview(bench);
    Print("preview", preview.time);
    Print("preview-peak", preview.memory.ours, preview.memory.baseline);
    rare_word = RareWord(bench);
  }
  Print("search-shared", MeasureSharedSearch(folder / "address.dat", rare_word, record_count));
  Print("filter-shared", MeasureSharedFilter(folder / "", record_count));
  const ListMeasurements list = MeasureList(folder);
  Print("list", list.with_left_overs);
  Print("list-plain", list.plain);
}

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char* argv[]) {
  const std::optional<std::size_t> record_count = quorvel::bench::RecordCount({argv + 1, argv + argc});
  if (!record_count) {
    std::fputs("usage: quorvel-bench [--records N]\n", stderr);
    return 2;
  }
  try {
    quorvel::bench::RunRows(*record_count);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvel-bench: %s\n", error.what());
    return 1;
  }
}
