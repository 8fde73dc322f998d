// The rows that list a folder of databases, as the databases window and the Open dialogs do.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "database/settings.h"
#include "database/upkeep/database_names.h"
#include "platform/host/scope_guard.h"
#include "rows.h"

namespace quorvel::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 10'000;
constexpr int kDatabases = 2'000;
constexpr std::array<std::string_view, 4> kFilesOfADatabase = {".dat", ".ix", ".ini", ".ldb"};
constexpr int kLeftOvers = 500;  ///< Files of databases whose data file is gone.
constexpr std::array<std::string_view, 4> kLeftOverExtensions = {".ini", ".ix", ".msg", ".ldb"};
constexpr int kTempFolders = 30;
constexpr int kKeptInBackups = 10;  ///< Of the TEMP folders, and of the left-over files.
constexpr int kRuns = 5;

std::string Numbered(std::string_view prefix, int number) {
  std::string text = std::to_string(number);
  return std::string(prefix) + std::string(4 - std::min<std::size_t>(text.size(), 4), '0') + text;
}

void Write(const fs::path& path, std::string_view contents = "") {
  std::ofstream file(path, std::ios::binary);
  file << contents;
  Require(file.flush().good(), "a file of the listed folder could not be written");
}

/// A TEMP folder whose job names a database of the folder. Of the first few the database is kept only there.
void MakeBackup(const fs::path& folder, int number) {
  const bool kept_only_here = number <= kKeptInBackups;
  const std::string name = kept_only_here ? Numbered("gone", number) : Numbered("base", number);
  const fs::path backup = folder / Numbered("TEMP", number);
  fs::create_directory(backup);
  const std::string stage = kept_only_here ? "" : "D";
  Write(backup / (name + ".job"), (folder / (name + ".dat")).string() + "\n" + stage);
  Write(backup / (name + ".dat"), std::string(1000, 'r'));
  Write(backup / (name + ".ldb"), "layout");
}

/// Every entry is written, so that a file's own data costs the listing what a stat costs the baseline.
void MakeFolder(const fs::path& folder) {
  fs::create_directory(folder);
  int entries = 0;
  for (int number = 1; number <= kDatabases; ++number) {
    for (const std::string_view extension : kFilesOfADatabase) {
      Write(folder / (Numbered("base", number) + std::string(extension)), "x");
      ++entries;
    }
  }
  for (int number = 1; number <= kLeftOvers; ++number, ++entries) {
    Write(folder / (Numbered("gone", number) + std::string(kLeftOverExtensions[number % 4])));
  }
  for (int number = 1; number <= kTempFolders; ++number, ++entries) MakeBackup(folder, number);
  for (; entries < kEntries; ++entries) Write(folder / Numbered("note", entries).append(".txt"));
}

void RemoveLeftOvers(const fs::path& folder) {
  for (int number = 1; number <= kLeftOvers; ++number) {
    fs::remove(folder / (Numbered("gone", number) + std::string(kLeftOverExtensions[number % 4])));
  }
  for (int number = 1; number <= kTempFolders; ++number) fs::remove_all(folder / Numbered("TEMP", number));
}

std::size_t CountEntries(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

/// One read of the folder, and one stat of each entry.
void ReadAndStat(const fs::path& folder) {
  DIR* const stream = ::opendir(folder.c_str());
  Require(stream != nullptr, "the listed folder could not be read");
  const ScopeGuard close([stream] { ::closedir(stream); });
  struct stat info {};
  std::size_t looked_at = 0;
  while (const dirent* const entry = ::readdir(stream))
    looked_at += ::fstatat(::dirfd(stream), entry->d_name, &info, 0) == 0;
  Require(looked_at > 0, "the listed folder is empty");
}

Measurement MeasureListing(const fs::path& folder, std::size_t databases) {
  const std::size_t entries = CountEntries(folder);
  Measurement best{Duration::max(), Duration::max()};
  for (int run = 0; run < kRuns; ++run) {
    const Duration ours =
        TimeOf([&] { Require(ListDatabases(folder.string()).size() == databases, "the listing lacks databases"); });
    best = {std::min(best.ours, ours), std::min(best.baseline, TimeOf([&] { ReadAndStat(folder); }))};
  }
  return PerRecord(best, entries);
}

}  // namespace

ListMeasurements MeasureList(const std::string& scratch) {
  const fs::path folder = fs::path(scratch) / "list";
  MakeFolder(folder);
  const ScopeGuard back([before = DataFolder] { DataFolder = before; });
  DataFolder = folder.string() + "/";
  ListMeasurements measured;
  measured.with_left_overs = MeasureListing(folder, kDatabases + kKeptInBackups);
  RemoveLeftOvers(folder);
  measured.plain = MeasureListing(folder, kDatabases);
  fs::remove_all(folder);
  return measured;
}

}  // namespace quorvel::bench
