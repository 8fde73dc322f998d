/*
 * Places pages of equal size by arithmetic from the zoom and the scroll bars, so no page is read
 * until it is painted. A new zoom passes through SetZoom, which refits the scroll bars and then
 * returns to the current page. Scrolling takes the other way: the bars move first, and
 * FindCurrentPage works out the page from them. Painting gets its pages from Read, which keeps the
 * latest few.
 */
#include "platform/widgets/report/page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorvel {
namespace {

constexpr int kGap = 10;  ///< Around each page.
constexpr int kShadow = 3;
constexpr std::size_t kKeptPages = 8;
constexpr int kScrollStep = 20;
constexpr double kLeastZoom = 0.01;
constexpr double kPointsPerInch = 72;
// Half the range of an int leaves room for adding offsets to a coordinate.
constexpr std::int64_t kMostHeight = INT_MAX / 2;

}  // namespace

PageView::PageView(const QPageLayout& layout, PageSource& pages) : layout_(layout), pages_(pages) {
  setObjectName("PageView");
  setBackgroundRole(QPalette::Dark);
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(kScrollStep);
  horizontalScrollBar()->setSingleStep(kScrollStep);
  setFocusPolicy(Qt::StrongFocus);
  FitToWidth();
}

void PageView::setCurrentPage(int page) {
  current_ = std::clamp(page, 1, std::max(pageCount(), 1));
  // Without this the bar would call scrollContentsBy, and FindCurrentPage could put another page
  // in place of the one asked for, as near the end, where the bar stops short. Hence also the
  // explicit update below.
  const QSignalBlocker quiet(verticalScrollBar());
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::int64_t>(
      static_cast<std::int64_t>(current_ - 1) * (PageSize().height() + kGap), verticalScrollBar()->maximum())));
  viewport()->update();
  if (changed_) changed_();
}

void PageView::zoomIn(double factor) {
  fits_width_ = false;
  SetZoom(zoom_ * factor);
}

QSizeF PageView::PaperSize() const {
  const QSizeF points = layout_.fullRectPoints().size();
  // A page 595 points wide takes 595 * 96 / 72, about 793 pixels, on a screen of 96 dots an inch.
  return {points.width() * logicalDpiX() / kPointsPerInch, points.height() * logicalDpiY() / kPointsPerInch};
}

QSize PageView::PageSize() const {
  const QSizeF paper = PaperSize() * zoom_;
  // The height is cut off, not rounded, so that it does not exceed what MostZoom allows for.
  return {std::max(1, static_cast<int>(std::lround(paper.width()))), std::max(1, static_cast<int>(paper.height()))};
}

QRect PageView::PageRect(int index) const {
  const QSize size = PageSize();
  const int room = viewport()->width() - 2 * kGap;
  // A narrow page is centred: a view of 820 leaves room for 800, so a page of 600 starts at 10 +
  // 100 = 110. A wider one starts at the gap and scrolls.
  const int left = kGap + std::max(0, (room - size.width()) / 2) - horizontalScrollBar()->value();
  const std::int64_t top =
      kGap + static_cast<std::int64_t>(index) * (size.height() + kGap) - verticalScrollBar()->value();
  return {left, static_cast<int>(top), size.width(), size.height()};
}

double PageView::MostZoom() const {
  // The pages one below the other must stay within the reach of a scroll bar, with room to spare for a page's bottom.
  const std::int64_t tallest = (kMostHeight - kGap) / std::max(pageCount(), 1) - kGap;
  // The lower limit keeps the bounds of the clamp in SetZoom in order, however many pages there
  // are.
  return std::max(kLeastZoom, static_cast<double>(tallest) / PaperSize().height());
}

void PageView::SetZoom(double zoom) {
  // Kept aside because a new range can move the scroll bar, which makes FindCurrentPage change
  // current_.
  const int page = current_;
  zoom_ = std::clamp(zoom, kLeastZoom, MostZoom());
  UpdateScrollBars();
  setCurrentPage(page);
}

void PageView::FitToWidth() {
  const double room = std::max(1, viewport()->width() - 2 * kGap - verticalScrollBar()->sizeHint().width());
  SetZoom(room / PaperSize().width());
}

void PageView::UpdateScrollBars() {
  const QSize page = PageSize();
  const std::int64_t height = kGap + static_cast<std::int64_t>(pageCount()) * (page.height() + kGap);
  // At the least zoom very many pages can still exceed an int.
  const int tall = static_cast<int>(std::min<std::int64_t>(height, INT_MAX));
  verticalScrollBar()->setRange(0, std::max(0, tall - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kGap - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void PageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (fits_width_) {
    FitToWidth();
  } else {
    UpdateScrollBars();
  }
}

void PageView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  FindCurrentPage();
  viewport()->update();
}

void PageView::FindCurrentPage() {
  const QRect view = viewport()->rect();
  const int stride = PageSize().height() + kGap;
  // The page at the top of the view, or the one just above the gap there. With a stride of 510 and
  // the bar at 1100 it is 1090 / 510 = 2, the third page.
  const int first = std::max(0, (verticalScrollBar()->value() - kGap) / stride);
  int best = current_;
  std::int64_t most = -1;
  for (int index = first; index < pageCount(); ++index) {
    const QRect shown = PageRect(index) & view;
    if (PageRect(index).top() > view.bottom()) break;
    const std::int64_t area = static_cast<std::int64_t>(shown.width()) * shown.height();
    // Strictly more, so the first of equals wins; starting from -1 lets even a page with no
    // visible area count.
    if (area > most) {
      most = area;
      best = index + 1;
    }
  }
  if (best == current_) return;
  current_ = best;
  if (changed_) changed_();
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int stride = PageSize().height() + kGap;
  for (int index = std::max(0, (verticalScrollBar()->value() - kGap) / stride); index < pageCount(); ++index) {
    const QRect place = PageRect(index);
    if (place.top() > event->rect().bottom()) break;
    painter.fillRect(place.translated(kShadow, kShadow), palette().shadow());
    painter.fillRect(place, Qt::white);
    // Reading is left to the pages that the damaged area touches.
    if (place.intersects(event->rect())) PaintText(painter, place, index + 1);
  }
}

void PageView::PaintText(QPainter& painter, const QRect& place, int number) {
  const std::optional<ReportPage>& page = Read(number);
  painter.save();
  painter.setClipRect(place);
  if (page) {
    // Moves before scaling, since the place is in viewport pixels that the zoom must not change.
    painter.translate(place.topLeft());
    painter.scale(zoom_, zoom_);
    PaintPage(painter, layout_, *page);
  } else {
    painter.setPen(Qt::black);
    painter.drawText(place, Qt::AlignCenter, "This page could not be read.");
  }
  painter.restore();
}

const std::optional<ReportPage>& PageView::Read(int number) {
  const auto kept = std::ranges::find(kept_, number, &std::pair<int, std::optional<ReportPage>>::first);
  if (kept != kept_.end()) return kept->second;
  // Drops the page read longest ago, even if it was used since. A page that failed is kept too, so
  // it is not tried again until it drops out.
  if (kept_.size() == kKeptPages) kept_.pop_front();
  return kept_.emplace_back(number, pages_.Page(number)).second;
}

}  // namespace quorvel
