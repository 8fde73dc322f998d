#include "platform/widgets/report/printer.h"

#include <QPrinterInfo>
#include <QProcess>

#include <algorithm>

#include "platform/widgets/qt_text.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr int kSpoolTimeoutMs = 120'000;

/// In pieces, each taken by the print system before the next is read, so that the document is never all in memory.
/// A print system that stops taking them says why when it ends. False only when the file could not be read.
bool Feed(QProcess& spooler, const host::AppendingFile& pdf) {
  QByteArray piece(host::kFilePiece, Qt::Uninitialized);
  for (std::uint64_t done = 0; done < pdf.size();) {
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(host::kFilePiece, pdf.size() - done));
    const host::Result<std::size_t> read =
        pdf.file().ReadAt(done, ByteSpan(reinterpret_cast<std::uint8_t*>(piece.data()), length));
    if (!read || *read != length) return false;
    if (spooler.write(piece.constData(), static_cast<qint64>(length)) < 0) return true;
    while (spooler.bytesToWrite() > 0) {
      if (!spooler.waitForBytesWritten(kSpoolTimeoutMs)) return true;
    }
    done += length;
  }
  return true;
}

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
bool SendToPrinter(const Printer& printer, const QString& title, const host::AppendingFile& pdf) {
  QProcess spooler;
  spooler.start("lp", {"-d", printer.name, "-t", title, "-o", "media=" + printer.paper.key()});
  if (!Feed(spooler, pdf)) {
    spooler.kill();  // Before the end of the document, so that nothing is printed.
    spooler.waitForFinished(kSpoolTimeoutMs);
    ShowMessageBox("Error", FromQt("The report could not be sent to the printer " + printer.name +
                                   ".  Its scratch file could not be read."));
    return false;
  }
  spooler.closeWriteChannel();
  const bool ended = spooler.waitForFinished(kSpoolTimeoutMs) && spooler.exitStatus() == QProcess::NormalExit;
  if (ended && spooler.exitCode() == 0) return true;

  const QString reason = ended ? QString::fromLocal8Bit(spooler.readAllStandardError()).trimmed()
                               : "The print system's lp command is missing or did not finish.";
  ShowMessageBox("Error", FromQt("The report could not be sent to the printer " + printer.name + ".  " + reason));
  return false;
}

}  // namespace quorvel
