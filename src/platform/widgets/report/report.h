#pragma once

#include <QFont>
#include <QPageLayout>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A banded report: strips as wide as the page between its margins, filled with text. The detail band is repeated for
// each record. All measures are pixels of 1/96 inch, whatever the device.

namespace quorvel {

inline constexpr int kReportPixelsPerInch = 96;

/// A piece of text in a band. What does not fit its place, or the band's width, is cut and ends in an ellipsis.
struct ReportControl {
  enum class Kind {
    kLabel,       ///< One line.
    kMemo,        ///< Wrapped lines, as many as its height takes and at least one.
    kPageNumber,  ///< It brings its own text.
  };

  Kind kind = Kind::kLabel;
  QString name;
  QPoint position;
  std::optional<int> width;  ///< None: up to the band's right edge.
  int height = 0;
  QFont font;  ///< Sized in pixels; see ReportFont.
  QString text;
};

struct ReportBand {
  int height = 0;
  bool line_above = false;
  bool line_below = false;
  std::vector<ReportControl> controls;
};

struct Report {
  QString title;
  QPageLayout page;
  std::optional<ReportBand> page_header;
  std::optional<ReportBand> column_header;
  ReportBand detail;
  std::optional<ReportBand> page_footer;
};

/// Feeds one pass of a report, record by record.
class ReportSource {
 public:
  enum class Answer { kMoreData, kEnd, kFailed };

  virtual ~ReportSource() = default;

  /// Starts a pass. Returns the number of records to expect.
  virtual std::int64_t BeforePrint() = 0;

  /// Puts the next record into the texts of the detail band. A source that fails has told the user why.
  virtual Answer NeedData(ReportBand& detail) = 0;
};

/// A font that is sized in points, made to measure the same on every device.
QFont ReportFont(QFont font);

/// The height of one line of text.
int LineHeight(const QFont& font);

/// The width of one line of text, rounded up.
int LineWidth(const QFont& font, const QString& text);

/// The page without its margins, measured from the corner of the paper.
QRect PrintedArea(const QPageLayout& page);

}  // namespace quorvel
