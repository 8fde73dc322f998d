#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/database_file.h"
#include "fileblock_store.h"
#include "sqlite_store.h"
#include "workload.h"

// A row is a function from the bench to a measurement. To add one, declare it here and name it in main.cpp.

namespace quorvel::bench {

/// What the rows share. The two stores hold all the records from the first row on.
struct Bench {
  std::string folder;  ///< For scratch files, with a trailing separator.
  std::vector<Fields> records;
  FileblockStore ours{folder + "people.dat", false};
  SqliteStore sqlite{folder + "people.sqlite", false};
  std::unique_ptr<TDatabaseFile> database;  ///< The same records with a layout, from the row "import" on.
};

/// The time for one record: ours, and that of the same work done another way, through SQLite unless the row says
/// otherwise.
struct Measurement {
  Duration ours{};
  Duration baseline{};
};

Measurement PerRecord(Measurement total, std::size_t records);

/// The most memory that a piece of work held, beyond what the process held before it, and that of the other way.
struct Megabytes {
  double ours = 0;
  double baseline = 0;
};

/// The preview's first page against a whole print of the same report to a PDF file, in time and in memory.
struct PreviewMeasurement {
  Measurement time;
  Megabytes memory;
};

/// The best of a few runs of two ways to read every record once.
Measurement BestRun(const Bench& bench, const std::function<void()>& ours, const std::function<void()>& sqlite);

Measurement MeasureAdd(Bench& bench);
Measurement MeasureFind(Bench& bench);
Measurement MeasureWalk(Bench& bench);
Measurement MeasureReorganize(Bench& bench);
Measurement MeasureDurableAdd(Bench& bench);

Measurement MeasureImport(Bench& bench);
Measurement MeasureSearch(Bench& bench);
Measurement MeasureExport(Bench& bench);

/// A listing of a folder of 10,000 entries, against one read of the folder and one stat of each entry; microseconds
/// an entry. In a folder that holds, beside 2,000 databases, files left of databases whose data file is gone and TEMP
/// folders, some of which keep such a database; and in the same folder without them.
struct ListMeasurements {
  Measurement with_left_overs;
  Measurement plain;
};

ListMeasurements MeasureList(const std::string& scratch);

/// The report on every record, in the columns of the browse window. Starts the application that its windows need.
PreviewMeasurement MeasurePreview(Bench& bench);

// These compare a database shared as on MS-Net with the same database alone. They need the bench's fileblocks closed,
// and leave the engine started, with no network.

/// A word that only one of the records holds.
std::string RareWord(const Bench& bench);

/// A search for that word in the database that "import" made.
Measurement MeasureSharedSearch(const std::string& file_name, const std::string& word, std::size_t records);

/// A view of one record among 20 times as many as the bench's, in a file that this row makes in the folder.
Measurement MeasureSharedFilter(const std::string& folder, std::size_t records);

}  // namespace quorvel::bench
