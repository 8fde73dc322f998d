/*
 * Turns the print choices and a database's field layout into a Report: page setup, bands and the
 * controls in them. The browser layout sets fields side by side under a column header, while the
 * other two place each field by its own coordinates. Both put controls in through Add, which makes
 * the band tall enough. Value controls are left without text and carry the name from
 * ValueControlName, by which the report's source finds and fills them.
 */
#include "exchange/print/report_layout.h"

#include <QFontMetrics>

#include <algorithm>

#include "database/database_file.h"
#include "database/print_layout.h"
#include "fields/form_font.h"
#include "platform/host/path.h"
#include "platform/text/pictures.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/printer.h"

namespace quorvel {
namespace {

using Kind = ReportControl::Kind;

constexpr double kMarginMillimeters = 10;
constexpr int kPageHeaderHeight = 21;
constexpr int kPageFooterHeight = 19;
constexpr int kRowHeight = 18;
constexpr int kPageNumberLeft = 36;
constexpr int kGap = 4;
constexpr int kLeastUsefulColumn = 100;

// A caption stands this far below the top of its field, and so level with the text inside an editor.
constexpr QPoint kTextInset(0, 2);

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// Only bold, italic and underline come from the form's captions; face and size stay those of the
// chosen print font.
QFont InCaptionStyle(QFont font) {
  const QFont style = CaptionFont();
  font.setBold(style.bold());
  font.setItalic(style.italic());
  font.setUnderline(style.underline());
  return font;
}

QFont MarginFont() { return Bold(ReportFont(DefaultPrintFont())); }

ReportBand PageHeader(const QString& title, int width) {
  const QFont font = MarginFont();
  const QString now = ToQt(text::FormatDate(text::Today(), ProgramSettings.date_format) + " " +
                           text::FormatTime(text::CurrentTime(), ProgramSettings.time_format));
  // The time stands flush right and the title gets what is left. With a width of 700 and a time
  // 120 wide, the time starts at 580 and the title may take 580 - 16 = 564.
  const int now_left = width - LineWidth(font, now);
  // A long path gives up its middle, not the database's name.
  const QString short_title = QFontMetrics(font).elidedText(title, Qt::ElideMiddle, now_left - 4 * kGap);
  return {.height = kPageHeaderHeight,
          .line_below = true,
          .controls = {{.name = "ReportTitleLabel", .position = kTextInset, .font = font, .text = short_title},
                       {.name = "DateTimeLabel", .position = {now_left, kTextInset.y()}, .font = font, .text = now}}};
}

ReportBand PageFooter() {
  const QFont font = MarginFont();
  return {.height = kPageFooterHeight,
          .line_above = true,
          .controls = {{.name = "PageLabel", .position = kTextInset, .font = font, .text = "Page"},
                       {.kind = Kind::kPageNumber, .position = {kPageNumberLeft, kTextInset.y()}, .font = font}}};
}

/// Adds a control and lets the band grow to hold it.
void Add(ReportBand& band, ReportControl control, QPoint inset = {}) {
  // A control at 30 with a height of 20 needs a band of 54. The inset is added only after this
  // sum, and must stay below kGap: with an inset of 2 the control ends at 52, still inside the
  // band.
  const int height = std::max(control.height, LineHeight(control.font));
  band.height = std::max(band.height, control.position.y() + height + kGap);
  control.position += inset;
  band.controls.push_back(std::move(control));
}

/// Columns for which the page is too narrow go on in a further line, of the header and of each record.
void AddColumns(Report& report, const std::vector<TFieldRecord>& fields, const QFont& font) {
  // The header starts as a copy of the still empty detail band, with its height and line. Both
  // then get the same positions, which keeps names above their values.
  report.column_header = report.detail;
  const int page_width = PrintedArea(report.page).width();
  QPoint position;
  for (const TFieldRecord& field : fields) {
    // The browse window, too, takes the display width for a column width that makes no sense.
    const int column_width = field.column_width < 0 ? field.field_width : field.column_width;
    // A wide column may run past the edge as long as 100 of it fits. On a page 700 wide, a column
    // of 150 stays on the line at 590, since 690 fits, but at 620 it moves to the next.
    if (position.x() + std::min(column_width, kLeastUsefulColumn) > page_width) {
      position = {0, position.y() + LineHeight(font)};
    }
    // The column of a number is just wide enough for its digits, and has no room for a gap.
    std::optional<int> width;
    // A text column of 80 gets a control of 76, a number column of 80 the full 80. The last column
    // gets no width, as nothing follows that its text could run into.
    if (&field != &fields.back()) width = column_width - (field.HoldsText() ? kGap : 0);
    Add(*report.column_header,
        {.position = position, .width = width, .font = Bold(font), .text = StoredToQt(field.field_name)});
    Add(report.detail, {.name = ValueControlName(field), .position = position, .width = width, .font = font});
    position.rx() += column_width;
  }
}

void AddField(ReportBand& detail, const TFieldRecord& field, const QFont& font) {
  // A check box has its name printed as part of its value, so a caption would repeat it.
  if (field.show_caption && field.type != FieldType::kCheckBox) {
    Add(detail, {.position = {field.caption_left, field.caption_top},
                 .font = InCaptionStyle(font),
                 .text = StoredToQt(field.field_name)});
  }
  Add(detail,
      {.kind = field.type == FieldType::kMemo ? Kind::kMemo : Kind::kLabel,
       .name = ValueControlName(field),
       .position = {field.field_left, field.field_top},
       .width = field.field_width,
       .height = field.field_height,
       .font = font},
      kTextInset);
}

}  // namespace

Report LayOutReport(const TDatabaseFile& database, const PrintChoices& choices) {
  Report report;
  report.title = ReportTitle(database);
  report.page = QPageLayout(CurrentPrinter().paper, choices.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                            QMarginsF() + kMarginMillimeters, QPageLayout::Millimeter);
  // The header is measured against the printed area, so title and page must be set before it.
  if (choices.page_header) report.page_header = PageHeader(report.title, PrintedArea(report.page).width());
  if (choices.page_footer) report.page_footer = PageFooter();
  // This must come before AddColumns, which copies the band.
  report.detail = {.height = kRowHeight, .line_below = choices.line_between_records};

  const QFont font = ReportFont(choices.font);
  const std::vector<TFieldRecord> fields = database.layout().FieldsByColumn();
  if (choices.layout == PrintLayout::kMatchBrowser) {
    AddColumns(report, fields, font);
    return report;
  }
  for (const TFieldRecord& field : fields) {
    if (choices.layout == PrintLayout::kMatchScreen) {
      AddField(report.detail, field, font);
    } else if (field.on_print_layout) {
      // With the places swapped, AddField reads the print place from the members that otherwise
      // hold the screen place.
      AddField(report.detail, WithPlacesSwapped(field), font);
    }
  }
  return report;
}

// The browse column tells the controls apart: column 3 gives "Field3". It must be the same in a
// copy with its places swapped, because the report looks fields up by their unswapped entries.
QString ValueControlName(const TFieldRecord& field) { return "Field" + QString::number(field.browse_column); }

// A database without a description goes by its path, in the page header and in the designer's
// window title alike.
QString ReportTitle(const TDatabaseFile& database) {
  const std::string& description = database.settings().database_description;
  return ToQt(description.empty() ? host::LowerCasePath(database.file_name()) : description);
}

}  // namespace quorvel
