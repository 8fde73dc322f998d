/*
 * Turns total times into times per record and keeps the quickest of repeated runs.
 */
#include "rows.h"

#include <algorithm>

namespace quorvel::bench {

Measurement PerRecord(Measurement total, std::size_t records) {
  return {total.ours / static_cast<double>(records), total.baseline / static_cast<double>(records)};
}

Measurement BestRun(const Bench& bench, const std::function<void()>& ours, const std::function<void()>& sqlite) {
  constexpr int kRuns = 3;
  Measurement best{Duration::max(), Duration::max()};
  // Braces evaluate left to right, so each round runs ours before sqlite, which may check its
  // results.
  for (int run = 0; run < kRuns; ++run)
    best = {std::min(best.ours, TimeOf(ours)), std::min(best.baseline, TimeOf(sqlite))};
  return PerRecord(best, bench.records.size());
}

}  // namespace quorvel::bench
