/*
 * Times adding, finding, walking and reorganizing the same records in two stores and reports each
 * time per record or as the best run. The read measurements expect each store to hold
 * bench.records exactly once, which is what MeasureAdd leaves in empty stores. ReadAll turns wrong
 * contents into a failure, because it compares the text length read with the length of those
 * records.
 */
#include <algorithm>
#include <random>
#include <span>

#include "rows.h"

namespace quorvel::bench {
namespace {

constexpr std::size_t kDurableAdds = 300;
constexpr std::size_t kAddsInATurn = 1000;

/// The stores take turns, so that whatever else the machine is doing slows both alike.
Measurement AddInTurns(Store& ours, Store& sqlite, std::span<const Fields> records) {
  Measurement total;
  // With 2500 records the turns start at 0, 1000 and 2000, and the last one adds 500.
  for (std::size_t done = 0; done < records.size(); done += kAddsInATurn) {
    const auto add_to = [&](Store& store) {
      for (const Fields& fields : records.subspan(done, std::min(kAddsInATurn, records.size() - done)))
        store.Add(fields);
    };
    total.ours += TimeOf([&] { add_to(ours); });
    total.baseline += TimeOf([&] { add_to(sqlite); });
  }
  return PerRecord(total, records.size());
}

template <typename Read>
Measurement ReadAll(Bench& bench, const Read& read) {
  std::size_t expected = 0;
  for (const Fields& fields : bench.records) {
    for (const std::string& text : fields) expected += text.size();
  }
  const auto check = [&](Store& store) { Require(read(store) == expected, "wrong records read"); };
  return BestRun(
      bench, [&] { check(bench.ours); }, [&] { check(bench.sqlite); });
}

}  // namespace

Measurement MeasureAdd(Bench& bench) { return AddInTurns(bench.ours, bench.sqlite, bench.records); }

Measurement MeasureFind(Bench& bench) {
  std::vector<std::string> keys;
  for (const Fields& fields : bench.records) keys.push_back(fields.front());
  // A default-seeded generator gives the same order in every run, and both stores get the same
  // keys.
  std::ranges::shuffle(keys, std::mt19937());
  return ReadAll(bench, [&](Store& store) {
    std::size_t length = 0;
    for (const std::string& key : keys) length += store.Find(key);
    return length;
  });
}

Measurement MeasureWalk(Bench& bench) {
  return ReadAll(bench, [](Store& store) { return store.Walk(); });
}

Measurement MeasureReorganize(Bench& bench) {
  // Braces evaluate from left to right, so ours finishes before the other starts.
  return PerRecord({TimeOf([&] { bench.ours.Reorganize(); }), TimeOf([&] { bench.sqlite.Reorganize(); })},
                   bench.records.size());
}

// Makes two stores of its own, so the ones in bench keep their contents for the reads.
Measurement MeasureDurableAdd(Bench& bench) {
  FileblockStore ours(bench.folder + "durable.dat", true);
  SqliteStore sqlite(bench.folder + "durable.sqlite", true);
  return AddInTurns(ours, sqlite, std::span(bench.records).first(std::min(kDurableAdds, bench.records.size())));
}

}  // namespace quorvel::bench
