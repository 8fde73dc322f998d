#include "platform/widgets/report/run_report.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

#include "platform/host/appending_file.h"
#include "platform/host/places.h"
#include "platform/host/whole_file.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/file_device.h"
#include "platform/widgets/report/page_file.h"
#include "platform/widgets/report/paginator.h"
#include "platform/widgets/report/pdf_file.h"
#include "platform/widgets/report/preview_window.h"
#include "platform/widgets/report/printer.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace quorvel {
namespace {

/// False when the user cancelled, the source failed or a page could not be taken.
bool ForEachPage(Paginator& paginator, const std::string& caption, const std::function<bool(ReportPage)>& take) {
  const std::unique_ptr<StatusDisplay> status =
      OpenStatusDisplay({caption, {"Records:", "Pages:"}, HelpContext::kPrint});
  // A Cancel that was pressed during one step is the answer to the next, hence the step after the last page.
  while (status->UpdateProgress(paginator.records(), paginator.expected_records())) {
    if (!paginator.HasPage()) return !paginator.failed();
    if (!take(paginator.NextPage())) return false;
    status->SetCount(1, paginator.records());
    status->SetCount(2, paginator.pages());
  }
  return false;
}

/// Writes the document page by page, so that it is never all in memory. False when it is not whole.
bool WritePdf(Paginator& paginator, FileDevice& device) {
  const Report& report = paginator.report();
  QPdfWriter writer(&device);
  writer.setTitle(report.title);
  writer.setCreator(QCoreApplication::applicationName());
  writer.setPageLayout(WithoutMargins(report.page));

  QPainter painter(&writer);
  const bool whole = ForEachPage(paginator, "Printing", [&](const ReportPage& page) {
    if (paginator.pages() > 1) writer.newPage();
    PaintPage(painter, report.page, page);
    return !device.failed();
  });
  painter.end();
  return whole && !device.failed();
}

/// Under a temporary name, which the file takes only once it is whole.
bool PrintToFile(const std::string& path, Paginator& paginator) {
  host::Result<host::ReplacementFile> file = host::ReplacementFile::Create(path);
  if (!file) return ReportUnwrittenFile(path, file.error());
  FileDevice device([&](ByteView bytes) { return file->Append(bytes); });
  const bool whole = WritePdf(paginator, device);
  if (const host::Status written = device.Finish(); !written) return ReportUnwrittenFile(path, written.error());
  if (!whole) return false;
  const host::Status published = file->Publish();
  return published || ReportUnwrittenFile(path, published.error());
}

/// Where and why, in words that lead the user to a folder that works.
std::string InScratchFolder(host::Error error) {
  return " in the scratch folder " + host::ScratchFolder() + ".  " + std::string(host::ErrorText(error)) +
         "  TMPDIR can name another folder.";
}

bool ReportUnprepared(const Printer& printer, host::Error error) {
  ShowMessageBox("Error",
                 FromQt("The report could not be prepared for the printer " + printer.name) + InScratchFolder(error));
  return false;
}

/// Through a scratch file, so that the print system gets nothing but a whole report.
bool PrintToPrinter(const Printer& printer, Paginator& paginator) {
  host::Result<host::File> created = host::File::CreateScratch(host::ScratchFolder());
  if (!created) return ReportUnprepared(printer, created.error());
  host::AppendingFile scratch(std::move(*created));
  FileDevice device([&](ByteView bytes) { return scratch.Append(bytes); });
  const bool whole = WritePdf(paginator, device);
  if (const host::Status written = device.Finish(); !written) return ReportUnprepared(printer, written.error());
  return whole && SendToPrinter(printer, paginator.report().title, scratch);
}

}  // namespace

bool PrintPages(QWidget* owner, const Report& report, ReportSource& source) {
  Paginator paginator(report, source);
  if (!paginator.HasPage()) return false;

  const Printer& printer = CurrentPrinter();
  if (!printer.name.isEmpty()) return PrintToPrinter(printer, paginator);
  const std::string path = AskForPdfFile(owner);
  return !path.empty() && PrintToFile(path, paginator);
}

void PreviewPages(QWidget* owner, const Report& report, ReportSource& source) {
  Paginator paginator(report, source);
  if (!paginator.HasPage()) return;
  host::Result<std::unique_ptr<PageFile>> pages = PageFile::Create();
  host::Status kept = pages ? host::Status() : pages.error();
  const auto keep = [&](const ReportPage& page) {
    kept = (*pages)->Append(page);
    return static_cast<bool>(kept);
  };
  if (kept && ForEachPage(paginator, "Preparing Preview", keep)) {
    PreviewWindow(owner, report.page, **pages).exec();
  } else if (!kept) {
    ShowMessageBox("Error", "The preview could not be prepared" + InScratchFolder(kept.error()));
  }
}

}  // namespace quorvel
