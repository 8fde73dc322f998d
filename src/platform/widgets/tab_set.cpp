/*
 * Draws a row of tabs and reports clicks on them. TabRect alone works out where a tab lies;
 * painting and hit testing both go through it, so they agree. A click only emits Clicked, and the
 * highlight moves when Select is called.
 */
#include "platform/widgets/tab_set.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quorvel {
namespace {

constexpr int kHeight = 19;
constexpr int kWidestTab = 30;
constexpr int kSlant = 3;

}  // namespace

TabSet::TabSet(QString captions) : captions_(std::move(captions)) {
  setFixedHeight(kHeight);
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
}

void TabSet::Select(QChar caption) {
  if (!captions_.contains(caption)) return;
  selected_ = captions_.indexOf(caption);
  update();
}

QRect TabSet::TabRect(QChar caption) const {
  const int count = static_cast<int>(captions_.size());
  const int index = static_cast<int>(captions_.indexOf(caption));
  // Tabs stop growing at kWidestTab; a wider widget leaves the rest of its row empty.
  const int row_width = std::min(width(), count * kWidestTab);
  // Multiplying before dividing spreads the remainder: 26 tabs on a width of 200 get 7 or 8 pixels
  // each and together fill the row. The corners of a QRect belong to it, hence the - 1.
  return {QPoint(index * row_width / count, 0), QPoint((index + 1) * row_width / count - 1, height() - 2)};
}

QSize TabSet::minimumSizeHint() const {
  int widest = 0;
  for (const QChar caption : captions_) widest = std::max(widest, fontMetrics().horizontalAdvance(caption));
  return {static_cast<int>(captions_.size()) * widest, kHeight};
}

void TabSet::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::darkGray);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const QChar caption : std::as_const(captions_)) {
    const QRectF tab = TabRect(caption);
    const QPointF slant(kSlant, 0);
    painter.setPen(QColor(Qt::darkGray).darker());
    painter.setBrush(caption == selected() ? Qt::white : Qt::lightGray);
    painter.drawPolygon(
        QPolygonF({tab.topLeft(), tab.topRight(), tab.bottomRight() - slant, tab.bottomLeft() + slant}));
    painter.setPen(Qt::black);
    painter.drawText(tab, Qt::AlignCenter, caption);
  }
}

void TabSet::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The whole rectangle counts, with the lower corners that the slant cuts off.
  const auto hit = std::ranges::find_if(std::as_const(captions_),
                                        [&](QChar caption) { return TabRect(caption).contains(event->pos()); });
  if (hit != captions_.cend()) emit Clicked(*hit);
}

}  // namespace quorvel
