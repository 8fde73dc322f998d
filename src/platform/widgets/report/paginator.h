#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/widgets/report/page.h"
#include "platform/widgets/report/report.h"

namespace quorvel {

/// One pass of a report: asks the source for records and lays them out, a page at a time.
/// A record stays on one page unless it is taller than a page; then it goes on, between two lines, on the next.
class Paginator {
 public:
  /// Starts the pass and takes its first record.
  Paginator(Report report, ReportSource& source);

  const Report& report() const { return report_; }

  /// False from the start when the report is empty, and as soon as the source has failed.
  bool HasPage() const { return waiting_.has_value(); }
  ReportPage NextPage();

  bool failed() const { return failed_; }
  int pages() const { return pages_; }
  std::int64_t records() const { return records_; }
  std::int64_t expected_records() const { return expected_records_; }

 private:
  /// The part of a record that is on no page yet.
  struct Detail {
    std::vector<TextLine> lines;
    int height = 0;
  };

  void TakeRecord();

  /// These return the top of what follows.
  int PlaceBand(ReportPage& page, const std::optional<ReportBand>& band, int top) const;
  int Place(ReportPage& page, const ReportBand& band, Detail detail, int top) const;

  /// Takes the lines that fit off the waiting record and moves the others up. Those at its very top always fit, so
  /// that even the smallest page makes headway.
  std::vector<TextLine> SplitOff(int room);

  Report report_;
  ReportSource& source_;
  QSize area_;
  std::optional<Detail> waiting_;
  bool failed_ = false;
  int pages_ = 0;
  std::int64_t records_ = 0;
  std::int64_t expected_records_;
};

}  // namespace quorvel
