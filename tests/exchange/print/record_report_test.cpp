/*
 * Prints small databases through the report form and checks the text, order and places on the PDF
 * pages. The parameterised test takes the three layouts through the ranges, both orientations and
 * the header and footer; the others change single settings of the fields or the printer first. Two
 * tests leave the text aside: one examines the laid out report before printing, the other counts
 * ruled lines in a picture of the page. The last test runs one report object through several
 * failed attempts before the one that succeeds.
 */
#include "exchange/print/record_report.h"

#include <QImage>
#include <QProcess>

#include "database/print_layout.h"
#include "exchange/print/print_fixture.h"
#include "exchange/print/report_layout.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/printer.h"
#include "support/faults.h"

namespace quorvel::test {
namespace {

using enum PrintLayout;
using enum RecordRange;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ReportTest = PrintTest;

class EveryLayoutTest : public PrintTest, public ::testing::WithParamInterface<PrintLayout> {};

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayoutTest, ::testing::Values(kMatchScreen, kMatchBrowser, kCustom));

TEST_P(EveryLayoutTest, EachRangePrintsItsRecordsOnceAndInOrderOnNumberedPages) {
  constexpr int kCount = 70;
  // Puts the name field on the print layout, so that kCustom has record names to print as well.
  database_->layout().field(1) = AddedToPrintLayout(database_->layout().field(1));
  const std::vector<RecordRef> references = AddNumberedRecords(kCount);
  QStringList all;
  for (int number = 0; number < kCount; ++number) all << RecordName(number);
  // The references 9, 10 and 61, which the tag list orders as text.
  for (const int number : {61, 60, 9}) database_->tag_list().insert(references[number]);
  // The records are added last name first, so the reference is 70 less the number: 61 has 9, 60
  // has 10 and 9 has 61. As text, 10 comes before 61 and 61 before 9.
  const std::pair<RecordRange, QStringList> ranges[] = {
      {kCurrent, {"Rec033"}}, {kTagged, {"Rec060", "Rec009", "Rec061"}}, {kAll, all}};

  for (const auto& [range, expected] : ranges) {
    for (const auto& [landscape, header] : {std::pair(false, true), {true, false}}) {
      // Header and footer go together except for the tagged range, where one appears without the
      // other. Each is thus tested alone and with its partner.
      const bool footer = header != (range == kTagged);
      // Set again for each print, since the one before may have left another record current.
      database_->ReadByRef(references[33]);
      const std::vector<PdfPage> pages = Print({range, GetParam(), landscape, header, footer, landscape});
      EXPECT_EQ(RecordsOn(pages), expected);
      EXPECT_EQ(pages.size() > 1, range == kAll);
      for (int number = 1; const PdfPage& page : pages) {
        const QStringList lines = page.Lines();
        EXPECT_EQ(page.size, landscape ? QSize(1056, 816) : QSize(816, 1056));
        EXPECT_EQ(lines.front().startsWith("Our People "), header);
        // The number starts at 1 for each print and goes up with the page, whether or not a footer
        // is expected.
        EXPECT_EQ(lines.back() == QString("Page %1").arg(number++), footer);
        // The column titles belong to the browser layout and are repeated on each page, below the
        // header if there is one.
        EXPECT_EQ(lines.value(header ? 1 : 0) == "Name Born Notes Salary Active Start", GetParam() == kMatchBrowser);
      }
    }
  }
}

TEST_F(ReportTest, EachTypeHasItsTextAndColumnsTheirOrder) {
  AddRow(*database_, SampleRows().front());
  // Without its caption the date stands alone on its line, while the other fields keep theirs.
  database_->layout().field(2).show_caption = false;
  EXPECT_THAT(Print({.page_header = false, .page_footer = false}).at(0).Lines(),
              ElementsAre("Name Müller", "15-Jan-96", "Notes first line", "second line", "Salary 1234.50", "[X] Active",
                          "Start 09:30 am"));

  // Active takes the first column and Name the fifth, with titles and values moving together.
  std::swap(database_->layout().field(1).browse_column, database_->layout().field(5).browse_column);
  // Wide enough for both lines of the note, which the browser layout prints side by side in one
  // row.
  database_->layout().field(3).column_width = 120;
  database_->layout().field(4).browse_column = 3;  // Two fields that claim one column keep their own values.
  EXPECT_THAT(Print({.layout = kMatchBrowser, .page_header = false, .page_footer = false}).at(0).Lines(),
              ElementsAre("Active Born Notes Salary Name Start",
                          "Yes 15-Jan-96 first line second line 1234.50 Müller 09:30 am"));
}

TEST_F(ReportTest, AValueEndsBeforeTheNextColumnAndRowsMakeRoomForTheFont) {
  database_->layout().field(1).column_width = 90;
  database_->layout().field(2).column_width = 200;
  AddRow(*database_, {"WWWWWWWWWWWWWWWWWWWW", "15-Jan-96"});
  AddRow(*database_, {"Zoe"});
  const PdfPage page = Print({.range = kAll, .layout = kMatchBrowser, .font = QFont("Liberation Sans", 18)}).at(0);
  EXPECT_NEAR(page.BoxOf("15-Jan-96").left(), 90, 1);
  // The name is cut short with an ellipsis so that it ends before pixel 90, where the date column
  // begins.
  EXPECT_LT(page.BoxOf("WW…").right(), 90);
  // 18 points are 18 * 96 / 72 = 24 pixels, and the row below has to start under a text of that
  // height.
  EXPECT_GT(page.BoxOf("Zoe").height(), 24);
  EXPECT_GT(page.BoxOf("Zoe").top(), page.BoxOf("WW…").bottom());
}

TEST_F(ReportTest, ColumnsBeyondThePageGoOnInAFurtherLine) {
  AddRow(*database_, SampleRows().back());
  // Name and Born fill the first line. The other columns go on below, for the titles and for the
  // values alike.
  database_->layout().field(1).column_width = 600;
  const PdfPage page = Print({.layout = kMatchBrowser, .page_header = false, .page_footer = false}).at(0);
  EXPECT_THAT(page.Lines(),
              ElementsAre("Name Born", "Notes Salary Active Start", "Zhang 31-Dec-75", "likes tea 0.00 Yes 12:00 pm"));
}

TEST_F(ReportTest, TheBandsFollowTheSettings) {
  database_->layout().field(1).caption_top = 400;
  database_->settings().database_description.clear();
  ProgramSettings.field_name_style = kFieldNameItalic;
  CurrentPrinter().paper = QPageSize(QPageSize::A4);
  const Report report = LayOutReport(*database_, {});
  const ReportControl& caption = report.detail.controls.front();
  // Without a description the title falls back to the path of the database file.
  EXPECT_EQ(report.title, ToQt(station_.folder() / "people.dat"));
  EXPECT_EQ(report.page.pageSize().id(), QPageSize::A4);
  // The lowest control sets the height of the band: a caption at 400 needs its own line height and
  // 4 pixels more.
  EXPECT_EQ(report.detail.height, 400 + LineHeight(caption.font) + 4);
  EXPECT_TRUE(caption.font.italic() && !caption.font.bold());
}

TEST_F(ReportTest, LinesStandUnderTheHeadersAndBetweenTheRecords) {
  AddNumberedRecords(3);
  const auto count_lines = [this](const PrintChoices& choices) {
    ExpectPdfDialog();
    EXPECT_TRUE(TReportLayoutForm(*database_, choices).Print(nullptr));
    QProcess converter;
    // Without an output name pdftoppm writes the picture to standard output. At 96 dots per inch
    // its pixels agree with the measures used elsewhere.
    converter.start("pdftoppm", {"-r", "96", "-gray", ToQt(pdf_path())});
    converter.waitForFinished(-1);
    // Called to remove the file, which must wait until the converter has finished with it. The
    // pages are not needed.
    TakePdf();
    // These two columns of pixels lie to the right of the fields and to the left of the date.
    const QImage page = QImage::fromData(converter.readAllStandardOutput());
    const auto ink = [&](int y) { return qGray(page.pixel(660, y)) < 200 && qGray(page.pixel(640, y)) < 200; };
    int lines = 0;
    // Counts the places where ink begins below a blank pixel, so a line several pixels thick
    // counts once. It starts at 1 because it looks at the row above.
    for (int y = 1; y < page.height(); ++y) lines += ink(y) && !ink(y - 1) ? 1 : 0;
    return lines;
  };
  EXPECT_EQ(count_lines({.range = kAll, .layout = kMatchBrowser}), 2);
  EXPECT_EQ(count_lines({.range = kAll, .layout = kMatchBrowser, .line_between_records = true}), 6);
}

TEST_F(ReportTest, AnEmptyDatabasePrintsNothing) {
  for (const RecordRange range : {kCurrent, kAll}) {
    // Print() returns false without a file dialog, so none is announced.
    EXPECT_FALSE(TReportLayoutForm(*database_, {.range = range}).Print(nullptr));
  }
}

TEST_F(ReportTest, OnlyACompletedPrintUntagsAndADeletedRecordIsPassedOver) {
  const std::vector<RecordRef> references = AddNumberedRecords(9);
  // The deleted record stays in the tag list, so the nine tags stand for eight records that can
  // still be printed.
  ASSERT_TRUE(database_->DeleteByRef(references[4]));
  const RecordList tagged(references.begin(), references.end());
  database_->tag_list() = tagged;
  // One object serves all the attempts below, so a failed one must not spoil the next.
  TReportLayoutForm report(*database_, {.range = kTagged, .untag = true});

  dialogs_.Expect<QDialog>([](QDialog& preview) { Click(preview, "CloseButton"); });
  report.Preview(nullptr);
  {
    ScriptedProgress progress;
    // Returning false stops the run, here at step 3, after some records have been handled.
    progress.on_step = [](int step) { return step < 3; };
    ExpectPdfDialog();
    EXPECT_FALSE(report.Print(nullptr));
  }
  {
    const Fault full_disk(FullDisk());
    ExpectPdfDialog();
    boxes_.ExpectError(HasSubstr("could not be written"));
    EXPECT_FALSE(report.Print(nullptr));
  }
  {
    // The third read fails, so the run breaks off after it has begun.
    const Fault bad_read({.nth = 3, .filter = CallsOf({host::CallKind::kRead})});
    ExpectPdfDialog();
    boxes_.ExpectError(HasSubstr("Error #"));
    EXPECT_FALSE(report.Print(nullptr));
  }
  EXPECT_EQ(RecordsOn(Print({.range = kTagged})).size(), 8);
  // None of the attempts so far may have removed a tag: not the preview, the cancelled run, the
  // full disk, the failed read or the print without untag.
  EXPECT_EQ(database_->tag_list(), tagged);

  ExpectPdfDialog();
  EXPECT_TRUE(report.Print(nullptr));
  // Tags are removed for the records that were printed. The deleted one was passed over and keeps
  // its tag.
  EXPECT_THAT(database_->tag_list(), ElementsAre(references[4]));
}

}  // namespace
}  // namespace quorvel::test
