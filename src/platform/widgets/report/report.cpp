#include "platform/widgets/report/report.h"

#include <QFontMetricsF>
#include <QtMath>

namespace quorvel {

QFont ReportFont(QFont font) {
  constexpr double kPointsPerInch = 72;
  font.setPixelSize(qRound(font.pointSizeF() * kReportPixelsPerInch / kPointsPerInch));
  // Hinting fits letters to the screen's pixels, and so changes their widths.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

int LineHeight(const QFont& font) { return qCeil(QFontMetricsF(font).height()); }

int LineWidth(const QFont& font, const QString& text) { return qCeil(QFontMetricsF(font).horizontalAdvance(text)); }

QRect PrintedArea(const QPageLayout& page) { return page.paintRectPixels(kReportPixelsPerInch); }

}  // namespace quorvel
