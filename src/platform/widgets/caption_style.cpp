#include "platform/widgets/caption_style.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleFactory>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

/// A caption without its "&" marks, and where its underlined letter stands in it.
struct Mnemonic {
  QString plain;
  qsizetype letter = -1;  ///< -1 when no letter is underlined.
};

/// "&&" stands for "&"; a lone "&" at the end is dropped, as Qt drops it.
Mnemonic SplitMnemonic(const QString& text) {
  Mnemonic split;
  split.plain.reserve(text.size());
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at] != '&') {
      split.plain += text[at];
      continue;
    }
    if (++at == text.size()) break;
    if (text[at] != '&' && split.letter < 0) split.letter = split.plain.size();
    split.plain += text[at];
  }
  return split;
}

/// Underlines the letter at `letter` of `plain` as drawText() places it, in one line, in `rect`.
void Underline(QPainter& painter, const QRect& rect, int flags, const QString& plain, qsizetype letter,
               const QBrush& brush) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QRectF placed = metrics.boundingRect(QRectF(rect), flags, plain);

  QTextLayout layout(plain, painter.font(), painter.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setNumColumns(static_cast<int>(plain.size()));
  layout.endLayout();
  const qsizetype after = letter + (plain[letter].isHighSurrogate() ? 2 : 1);
  const qreal left = placed.left() + line.cursorToX(static_cast<int>(letter));
  const qreal right = placed.left() + line.cursorToX(static_cast<int>(after));

  // Where, and how thick, Qt draws the underline of underlined text.
  const qreal thickness = std::max<qreal>(1, std::round(metrics.lineWidth()));
  const qreal top = placed.top() + metrics.ascent() + std::ceil(metrics.underlinePos()) + 0.5 - thickness / 2;
  QRectF underline(QPointF(std::min(left, right), top), QPointF(std::max(left, right), top + thickness));
  if ((flags & Qt::TextDontClip) == 0) underline &= QRectF(rect);
  painter.fillRect(underline, brush);
}

}  // namespace

CaptionStyle::CaptionStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void CaptionStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                                const QString& text, QPalette::ColorRole role) const {
  const Mnemonic split = SplitMnemonic(text);
  const bool one_line = (flags & Qt::TextWordWrap) == 0 && !split.plain.contains('\n');
  if ((flags & Qt::TextShowMnemonic) == 0 || split.letter < 0 || !one_line || painter == nullptr) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    return;
  }
  // Without a mnemonic flag drawText() takes every "&" as it stands.
  const int plain_flags = flags & ~Qt::TextShowMnemonic;
  const QBrush brush = role == QPalette::NoRole ? painter->pen().brush() : palette.brush(role);
  QProxyStyle::drawItemText(painter, rect, plain_flags, palette, enabled, split.plain, role);
  Underline(*painter, rect, plain_flags, split.plain, split.letter, brush);
}

void UseCaptionStyle() { QApplication::setStyle(new CaptionStyle); }

}  // namespace quorvel
