#include "platform/widgets/report/printer.h"

#include <QPrinterInfo>
#include <QProcess>

#include "platform/widgets/qt_text.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr int kSpoolTimeoutMs = 120'000;

QString DefaultPrinterName() {
  const QString name = QPrinterInfo::defaultPrinterName();
  return name.isEmpty() ? QPrinterInfo::availablePrinterNames().value(0) : name;
}

}  // namespace

Printer& CurrentPrinter() {
  static Printer printer{DefaultPrinterName()};
  return printer;
}

QString PrinterCaption(const QString& name) { return name.isEmpty() ? "none (prints to a PDF file)" : name; }

QList<QPageSize> PaperSizes(const QString& printer_name) {
  QList<QPageSize> sizes;
  if (!printer_name.isEmpty()) sizes = QPrinterInfo::printerInfo(printer_name).supportedPageSizes();
  if (!sizes.isEmpty()) return sizes;
  using enum QPageSize::PageSizeId;
  return {Letter, Legal, ExecutiveStandard, Tabloid, A3, A4, A5, B5};
}

// QPrinter could send the job too, but it cannot take back one that was cancelled and never tells of one refused.
bool SendToPrinter(const Printer& printer, const QString& title, const QByteArray& pdf) {
  QProcess spooler;
  spooler.start("lp", {"-d", printer.name, "-t", title, "-o", "media=" + printer.paper.key()});
  spooler.write(pdf);
  spooler.closeWriteChannel();
  const bool ended = spooler.waitForFinished(kSpoolTimeoutMs) && spooler.exitStatus() == QProcess::NormalExit;
  if (ended && spooler.exitCode() == 0) return true;

  const QString reason = ended ? QString::fromLocal8Bit(spooler.readAllStandardError()).trimmed()
                               : "The print system's lp command is missing or did not finish.";
  ShowMessageBox("Error", FromQt("The report could not be sent to the printer " + printer.name + ".  " + reason));
  return false;
}

}  // namespace quorvel
