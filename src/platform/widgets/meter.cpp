/*
 * Paints a percentage as a partly filled bar with its figure on top. SetPercent stores the value
 * and asks for a repaint, and paintEvent draws everything from the stored state.
 */
#include "platform/widgets/meter.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {

Meter::Meter(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

void Meter::SetPercent(int percent) {
  percent = std::clamp(percent, 0, 100);
  // The exchange yields the old value, so setting the same percentage again causes no repaint.
  if (std::exchange(percent_, percent) != percent) update();
}

QSize Meter::sizeHint() const { return {400, std::max(33, 2 * fontMetrics().height())}; }

void Meter::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect bar = contentsRect();
  painter.fillRect(bar, Qt::darkGray);
  // The division rounds down: at 33 percent a bar 250 pixels wide is filled for 82.
  painter.fillRect(QRect(bar.topLeft(), QSize(bar.width() * percent_ / 100, bar.height())), used_color_);

  const QString figure = QString::number(percent_) + '%';
  painter.setPen(Qt::black);
  painter.drawText(bar.translated(1, 1), Qt::AlignCenter, figure);
  painter.setPen(Qt::yellow);
  painter.drawText(bar, Qt::AlignCenter, figure);
  drawFrame(&painter);
}

}  // namespace quorvel
