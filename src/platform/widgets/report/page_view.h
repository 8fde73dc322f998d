#pragma once

#include <QAbstractScrollArea>
#include <QPageLayout>

#include <deque>
#include <functional>
#include <utility>

#include "platform/widgets/report/page_source.h"

namespace quorvel {

/// Pages one below the other, as wide as the view until the user zooms. It reads and paints only the pages in view,
/// and keeps a few of them for the next paint.
class PageView : public QAbstractScrollArea {
 public:
  PageView(const QPageLayout& layout, PageSource& pages);

  /// The page that takes the most room in view; the first of those that take the same.
  int currentPage() const { return current_; }
  int pageCount() const { return pages_.PageCount(); }

  /// Brings the page's top to the top of the view.
  void setCurrentPage(int page);

  void zoomIn(double factor);
  void zoomOut(double factor) { zoomIn(1 / factor); }

  /// Called when the current page or the zoom has changed.
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  /// The paper at zoom 1, in pixels of the screen.
  QSizeF PaperSize() const;
  QSize PageSize() const;
  /// Of a page counted from 0, in the coordinates of the viewport.
  QRect PageRect(int index) const;

  /// The largest zoom at which every page can be scrolled to.
  double MostZoom() const;
  void SetZoom(double zoom);
  void FitToWidth();
  void UpdateScrollBars();
  void FindCurrentPage();
  void PaintText(QPainter& painter, const QRect& place, int number);
  const std::optional<ReportPage>& Read(int number);

  QPageLayout layout_;
  PageSource& pages_;
  double zoom_ = 1;
  bool fits_width_ = true;
  int current_ = 1;
  std::deque<std::pair<int, std::optional<ReportPage>>> kept_;
  std::function<void()> changed_;
};

}  // namespace quorvel
