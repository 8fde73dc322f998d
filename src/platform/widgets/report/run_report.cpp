#include "platform/widgets/report/run_report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

#include "platform/widgets/report/paginator.h"
#include "platform/widgets/report/pdf_file.h"
#include "platform/widgets/report/preview_window.h"
#include "platform/widgets/report/printer.h"
#include "shared/progress.h"

namespace quorvel {
namespace {

/// False when the user cancelled or the source failed.
bool ForEachPage(Paginator& paginator, const std::string& caption, const std::function<void(ReportPage)>& take) {
  const std::unique_ptr<StatusDisplay> status =
      OpenStatusDisplay({caption, {"Records:", "Pages:"}, HelpContext::kPrint});
  // A Cancel that was pressed during one step is the answer to the next, hence the step after the last page.
  while (status->UpdateProgress(paginator.records(), paginator.expected_records())) {
    if (!paginator.HasPage()) return !paginator.failed();
    take(paginator.NextPage());
    status->SetCount(1, paginator.records());
    status->SetCount(2, paginator.pages());
  }
  return false;
}

/// The document is made in memory, so that nothing but a whole report ever leaves the program.
std::optional<QByteArray> MakePdf(Paginator& paginator) {
  const Report& report = paginator.report();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(report.title);
  writer.setCreator(QCoreApplication::applicationName());
  writer.setPageLayout(WithoutMargins(report.page));

  QPainter painter(&writer);
  const bool whole = ForEachPage(paginator, "Printing", [&](const ReportPage& page) {
    if (paginator.pages() > 1) writer.newPage();
    PaintPage(painter, report.page, page);
  });
  painter.end();
  return whole ? std::optional(buffer.data()) : std::nullopt;
}

}  // namespace

bool PrintPages(QWidget* owner, const Report& report, ReportSource& source) {
  Paginator paginator(report, source);
  if (!paginator.HasPage()) return false;

  const Printer& printer = CurrentPrinter();
  const bool to_file = printer.name.isEmpty();
  const std::string path = to_file ? AskForPdfFile(owner) : std::string();
  if (to_file && path.empty()) return false;

  const std::optional<QByteArray> pdf = MakePdf(paginator);
  return pdf && (to_file ? WritePdfFile(path, *pdf) : SendToPrinter(printer, report.title, *pdf));
}

void PreviewPages(QWidget* owner, const Report& report, ReportSource& source) {
  Paginator paginator(report, source);
  std::vector<ReportPage> pages;
  const auto keep = [&](ReportPage page) { pages.push_back(std::move(page)); };
  if (!paginator.HasPage() || !ForEachPage(paginator, "Preparing Preview", keep)) return;
  PreviewWindow(owner, report.page, std::move(pages)).exec();
}

}  // namespace quorvel
