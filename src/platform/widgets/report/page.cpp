/*
 * Draws a finished page by making one painter unit a report pixel and the origin the corner of the
 * printed area.
 */
#include "platform/widgets/report/page.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/widgets/report/report.h"

namespace quorvel {

QPageLayout WithoutMargins(const QPageLayout& layout) { return {layout.pageSize(), layout.orientation(), {}}; }

void PaintPage(QPainter& painter, const QPageLayout& layout, const ReportPage& page) {
  const double scale = static_cast<double>(painter.device()->logicalDpiX()) / kReportPixelsPerInch;
  painter.save();
  painter.scale(scale, scale);
  // This adds the margins, so a device whose own layout has them too would shift the page twice.
  painter.translate(PrintedArea(layout).topLeft());
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
  for (const QLine& rule : page.rules) painter.drawLine(rule);
  for (const TextLine& line : page.texts) {
    painter.setFont(line.font);
    // drawText wants the baseline, which lies one ascent below the line's top.
    painter.drawText(line.top_left + QPointF(0, QFontMetricsF(line.font).ascent()), line.text);
  }
  painter.restore();
}

}  // namespace quorvel
