/*
 * Fills pages from the top with the header bands, then with records until one does not fit, and
 * ends with the footer. One record is always fetched ahead into waiting_; its absence ends the
 * report. A record that must be split stays there with its remaining lines, and the next call to
 * NextPage goes on with it.
 */
#include "platform/widgets/report/paginator.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/report/typesetting.h"

namespace quorvel {
namespace {

void AddLines(ReportPage& page, std::vector<TextLine> lines, int top) {
  for (TextLine& line : lines) {
    line.top_left.ry() += top;
    page.texts.push_back(std::move(line));
  }
}

int Top(const TextLine& line) { return line.top_left.y(); }

}  // namespace

Paginator::Paginator(Report report, ReportSource& source)
    : report_(std::move(report)),
      source_(source),
      area_(PrintedArea(report_.page).size()),
      expected_records_(source.BeforePrint()) {
  // BeforePrint has already run in the initializer list, ahead of this first NeedData.
  TakeRecord();
}

ReportPage Paginator::NextPage() {
  ++pages_;
  ReportPage page;
  const int first_top = PlaceBand(page, report_.column_header, PlaceBand(page, report_.page_header, 0));
  const int bottom = area_.height() - (report_.page_footer ? report_.page_footer->height : 0);

  int top = first_top;
  while (waiting_) {
    if (top + waiting_->height > bottom) {
      // The record moves whole to the next page, unless it already has a page's full room and must
      // be split.
      if (top > first_top) break;
      AddLines(page, SplitOff(bottom - top), top);
      if (!waiting_->lines.empty()) break;
      // Only blank space is left of it, which is not worth a page.
      waiting_->height = std::max(bottom - top, 1);
    }
    top = Place(page, report_.detail, std::move(*waiting_), top);
    ++records_;
    TakeRecord();
  }
  PlaceBand(page, report_.page_footer, bottom);
  return page;
}

void Paginator::TakeRecord() {
  waiting_.reset();
  const ReportSource::Answer answer = source_.NeedData(report_.detail);
  // An ordinary end and a failure both leave waiting_ empty; only this flag tells them apart.
  failed_ = answer == ReportSource::Answer::kFailed;
  if (answer != ReportSource::Answer::kMoreData) return;
  waiting_ = Detail{SetBand(report_.detail, area_.width(), pages_), report_.detail.height};
}

int Paginator::PlaceBand(ReportPage& page, const std::optional<ReportBand>& band, int top) const {
  return band ? Place(page, *band, {SetBand(*band, area_.width(), pages_), band->height}, top) : top;
}

int Paginator::Place(ReportPage& page, const ReportBand& band, Detail detail, int top) const {
  const int bottom = top + detail.height;
  AddLines(page, std::move(detail.lines), top);
  if (band.line_above) page.rules.emplace_back(0, top, area_.width(), top);
  // Lies inside the band: one of height 30 at top 100 gets its lower rule at 128.
  if (band.line_below) page.rules.emplace_back(0, bottom - 2, area_.width(), bottom - 2);
  return bottom;
}

std::vector<TextLine> Paginator::SplitOff(int room) {
  std::vector<TextLine> lines = std::exchange(waiting_->lines, {});
  const auto stays = [room](const TextLine& line) {
    return Top(line) <= 0 || Top(line) + LineHeight(line.font) <= room;
  };
  const auto rest = std::stable_partition(lines.begin(), lines.end(), stays);
  if (rest == lines.end()) return lines;

  waiting_->lines.assign(rest, lines.end());
  lines.erase(rest, lines.end());
  const int cut = Top(*std::ranges::min_element(waiting_->lines, {}, Top));
  for (TextLine& line : waiting_->lines) line.top_left.ry() -= cut;
  waiting_->height -= cut;
  return lines;
}

}  // namespace quorvel
