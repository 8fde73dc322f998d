#pragma once

#include <QFont>
#include <QLine>
#include <QPageLayout>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

namespace quorvel {

/// One line of text that is known to fit.
struct TextLine {
  QPoint top_left;
  QFont font;
  QString text;
};

/// A finished page, measured from the corner of its printed area.
struct ReportPage {
  std::vector<TextLine> texts;
  std::vector<QLine> rules;
};

/// The layout to give a device for PaintPage, which keeps the margins itself.
QPageLayout WithoutMargins(const QPageLayout& layout);

void PaintPage(QPainter& painter, const QPageLayout& layout, const ReportPage& page);

}  // namespace quorvel
