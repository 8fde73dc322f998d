/*
 * Prints reports into a PDF file and reads them back as words with their places, so that tests
 * judge the finished page. Print() registers the answer to the file dialog, runs the report and
 * leaves the rest to TakePdf(), which has pdftotext list the words as XML. Lines() and BoxOf()
 * then work on those words alone.
 */
#include "exchange/print/print_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

#include "exchange/print/record_report.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/printer.h"

namespace quorvel::test {
namespace {

constexpr QPointF kMargin(37, 37);

double Pixels(const QXmlStreamReader& xml, const char* attribute) {
  // The file measures in points, 72 to the inch, so a width of 612 becomes 816 pixels.
  return xml.attributes().value(QLatin1String(attribute)).toDouble() * 96 / 72;
}

}  // namespace

QStringList PdfPage::Lines() const {
  // The maps sort by top and then by left, whatever the order in the file. Rounding joins words
  // whose tops differ slightly: 10.2 and 10.4 both go to row 10.
  std::map<int, std::map<double, QString>> rows;
  for (const Word& word : words) rows[qRound(word.box.top())][word.box.left()] = word.text;
  QStringList lines;
  for (const auto& [top, row] : rows) {
    QStringList texts;
    for (const auto& [left, text] : row) texts << text;
    lines << texts.join(' ');
  }
  return lines;
}

QRectF PdfPage::BoxOf(const QString& text) const {
  const auto found = std::ranges::find(words, text, &Word::text);
  if (found == words.end()) throw std::runtime_error("not on the page: " + text.toStdString());
  return found->box;
}

PrintTest::PrintTest() {
  // The printer is shared by the tests in the program, and a paper size set by one could otherwise
  // reach the next.
  CurrentPrinter() = {};
  database_->settings().database_description = "Our People";
}

void PrintTest::ExpectPdfDialog() {
  dialogs_.Expect<QFileDialog>([this](QFileDialog& dialog) {
    Child<QLineEdit>(dialog, "fileNameEdit").setText(ToQt(pdf_path()));
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog&>(dialog).accept();
  });
}

std::vector<PdfPage> PrintTest::TakePdf() {
  QProcess reader;
  reader.start("pdftotext", {"-bbox", ToQt(pdf_path()), "-"});
  if (!reader.waitForFinished(-1) || reader.exitCode() != 0) throw std::runtime_error("cannot read the PDF file");
  // With the file gone, a later print that writes nothing cannot pass off these pages as its own.
  QFile::remove(ToQt(pdf_path()));

  std::vector<PdfPage> pages;
  for (QXmlStreamReader xml(reader.readAllStandardOutput()); !xml.atEnd();) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"page") pages.push_back({QSizeF(Pixels(xml, "width"), Pixels(xml, "height")).toSize()});
    if (xml.name() != u"word") continue;
    const QRectF box(QPointF(Pixels(xml, "xMin"), Pixels(xml, "yMin")),
                     QPointF(Pixels(xml, "xMax"), Pixels(xml, "yMax")));
    // A page element comes before its words, so the last page is the right one. The box is worked
    // out first because readElementText() moves past the attributes.
    pages.back().words.push_back({xml.readElementText(), box.translated(-kMargin)});
  }
  return pages;
}

std::vector<PdfPage> PrintTest::Print(const PrintChoices& choices) {
  ExpectPdfDialog();
  EXPECT_TRUE(TReportLayoutForm(*database_, choices).Print(nullptr));
  return TakePdf();
}

std::vector<RecordRef> PrintTest::AddNumberedRecords(int count) {
  std::vector<RecordRef> references(count);
  for (int number = count - 1; number >= 0; --number) {
    references[number] = AddRow(*database_, {FromQt(RecordName(number))});
  }
  return references;
}

QString RecordName(int number) { return QString("Rec%1").arg(number, 3, 10, QChar('0')); }

QStringList RecordsOn(const std::vector<PdfPage>& pages) {
  QStringList names;
  for (const PdfPage& page : pages) names << page.Lines().join(' ').split(' ').filter("Rec");
  return names;
}

}  // namespace quorvel::test
