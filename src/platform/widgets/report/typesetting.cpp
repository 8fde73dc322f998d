/*
 * Turns a band's controls into positioned lines of text. SetBand works out the width of each
 * control, LinesOf picks the text by kind and wraps memos, and Fitted cuts a line that is too
 * wide. Height limits only memos; a label or page number is one line whatever its height.
 */
#include "platform/widgets/report/typesetting.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

namespace quorvel {
namespace {

constexpr QChar kEllipsis(0x2026);

/// Line breaks, tabs and the like become blanks.
QString OnOneLine(QString text) {
  // First, so that a CR LF gives one blank and not two.
  text.replace("\r\n", " ");
  std::ranges::replace_if(
      text, [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
  return text;
}

/// Stops once it has more than `enough` lines.
QStringList Wrap(QString text, const QFont& font, int width, int enough) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);

  QStringList lines;
  for (const QString& paragraph : text.replace("\r\n", "\n").split('\n')) {
    QTextLayout layout(OnOneLine(paragraph), font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << layout.text().mid(line.textStart(), line.textLength());
      // The one line too many tells LinesOf that text was left over.
      if (lines.size() > enough) return lines;
    }
  }
  return lines;
}

QString Fitted(QString line, const QFont& font, int width) {
  while (line.endsWith(' ')) line.chop(1);
  return QFontMetricsF(font).elidedText(line, Qt::ElideRight, width);
}

QStringList LinesOf(const ReportControl& control, int width, int page_number) {
  if (control.kind == ReportControl::Kind::kPageNumber) return {QString::number(page_number)};
  if (control.kind == ReportControl::Kind::kLabel) return {OnOneLine(control.text)};

  // A height of 50 with lines of 16 gives room for 3. Wrap then returns at most 4 lines; a fourth
  // is dropped and the third gets the ellipsis. Room is at least 1, so that back() still has a
  // line after the removal.
  const int room = std::max(1, control.height / LineHeight(control.font));
  QStringList lines = Wrap(control.text, control.font, width, room);
  if (lines.size() > room) {
    lines.removeLast();
    lines.back() += kEllipsis;
  }
  return lines;
}

}  // namespace

std::vector<TextLine> SetBand(const ReportBand& band, int band_width, int page_number) {
  std::vector<TextLine> set;
  for (const ReportControl& control : band.controls) {
    const int rest = band_width - control.position.x();
    const int width = std::min(control.width.value_or(rest), rest);
    if (width <= 0) continue;
    QPoint position = control.position;
    for (const QString& line : LinesOf(control, width, page_number)) {
      const QString fitted = Fitted(line, control.font, width);
      if (!fitted.isEmpty()) set.push_back({position, control.font, fitted});
      // Empty lines move the position too, so that blank lines in a memo keep their space.
      position.ry() += LineHeight(control.font);
    }
  }
  return set;
}

}  // namespace quorvel
