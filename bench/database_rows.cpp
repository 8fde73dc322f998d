// The rows that go through the database layer, as the windows' commands do.

#include <filesystem>
#include <fstream>
#include <numeric>

#include "database/field_defaults.h"
#include "database/search/search_records.h"
#include "database/transfer/export_records.h"
#include "database/transfer/import_records.h"
#include "rows.h"

namespace quorvel::bench {
namespace {

// Both searches look for this word, so their match counts can be compared.
constexpr std::string_view kSearchTerm = "Smith";

std::unique_ptr<TDatabaseFile> MakeAddressBook(const std::string& path) {
  std::vector<TFieldRecord> fields;
  for (const std::size_t length : kFieldLengths) {
    const FieldType type = length > kMaxStringLength ? FieldType::kMemo : FieldType::kString;
    const std::string name = "f" + std::to_string(fields.size() + 1);
    fields.push_back(AppendedTo(fields, NewFieldRecord(type, name, static_cast<int>(length))));
  }
  // The layout goes to disk first; if that fails, Create is not called and the null pointer ends
  // in Require.
  auto database = TLayoutDatabase::WriteNew(path, fields) ? TDatabaseFile::Create(path, "") : nullptr;
  Require(database != nullptr, "the database could not be made");
  return database;
}

void WriteLine(std::ostream& file, const auto& texts) {
  // The lone quote goes out before the first text only; std::exchange then leaves the full
  // separator for the others. So a and b come out as "a","b" and a line end.
  std::string_view before = "\"";
  for (const std::string_view text : texts) file << std::exchange(before, "\",\"") << text;
  file << "\"\r\n";
}

void ImportIntoSqlite(const std::string& file_name, SqliteStore& store) {
  std::ifstream file(file_name);
  const Delimiters delimiters;
  std::vector<std::string_view> values;
  Fields fields;
  // The views in values and fields can point into line, so each record must be stored before the
  // next getline overwrites it.
  for (std::string line; std::getline(file, line);) {
    line.pop_back();  // The carriage return.
    // The count is checked before the copy, which would otherwise write past the end of fields or
    // leave old values in it.
    Require(SplitDelimitedLine(line, delimiters, values) && values.size() == fields.size(), "a line is damaged");
    std::ranges::copy(values, fields.begin());
    store.Add(fields);
  }
}

}  // namespace

Measurement MeasureImport(Bench& bench) {
  ImportPlan plan{.file_name = bench.folder + "import.txt", .columns = std::vector<std::size_t>(kFieldLengths.size())};
  std::iota(plan.columns.begin(), plan.columns.end(), 1);
  std::ofstream file(plan.file_name);
  for (const Fields& fields : bench.records) WriteLine(file, fields);
  // Both imports read this file while the stream is still open, so its buffer must be written out
  // first.
  Require(file.flush().good(), "the import file could not be written");

  bench.database = MakeAddressBook(bench.folder + "address.dat");
  const Duration ours = TimeOf([&] {
    const std::int64_t count = ImportRecords(*bench.database, plan, [](const ImportProgress&) { return true; });
    Require(count == std::ssize(bench.records), "records are missing from the import");
  });
  SqliteStore sqlite(bench.folder + "address.sqlite", false);
  // The import is timed once, not by BestRun, since a second run would add the records to SQLite
  // again.
  return PerRecord({ours, TimeOf([&] { ImportIntoSqlite(plan.file_name, sqlite); })}, bench.records.size());
}

Measurement MeasureSearch(Bench& bench) {
  SearchCriteria criteria;
  criteria.alternatives.front().terms.front() = kSearchTerm;
  const auto ours = [&] {
    Require(SearchRecords(*bench.database, criteria, [](const SearchProgress&) { return true; }), "the search failed");
  };
  return BestRun(bench, ours, [&] {
    // BestRun calls ours first in each round, so search_results() already holds that round's
    // matches.
    Require(bench.sqlite.CountMatches(kSearchTerm) == bench.database->search_results().size(), "the searches differ");
  });
}

Measurement MeasureExport(Bench& bench) {
  const ExportRequest request{.file_name = bench.folder + "export.txt"};
  const std::string other_name = bench.folder + "export-sqlite.txt";
  const auto ours = [&] { Require(ExportRecords(*bench.database, request), "the export failed"); };
  const Measurement time = BestRun(bench, ours, [&] {
    // The stream closes at the end of the lambda, which puts the last writes inside the timed work
    // and completes the file before its size is read.
    std::ofstream file(other_name);
    bench.sqlite.ForEach([&](std::span<const std::string_view> texts) { WriteLine(file, texts); });
  });
  Require(std::filesystem::file_size(request.file_name) == std::filesystem::file_size(other_name),
          "the exports differ");
  return time;
}

}  // namespace quorvel::bench
