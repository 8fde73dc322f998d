#pragma once

#include <QList>
#include <QPageSize>
#include <QString>

#include "platform/host/appending_file.h"

namespace quorvel {

/// Where reports go, and on what paper.
struct Printer {
  QString name;  ///< Empty on a machine without printers, where a report becomes a PDF file.
  QPageSize paper{QPageSize::Letter};
};

/// The choice holds until the program ends. At first it is the system's default printer.
Printer& CurrentPrinter();

/// A printer's name as the user sees it, which says so when there is no printer.
QString PrinterCaption(const QString& name);

/// The paper that a printer takes; the common sizes when it does not say.
QList<QPageSize> PaperSizes(const QString& printer_name);

/// Hands the PDF document that was written to the file to the print system. False, after an error box, when that did
/// not take it.
[[nodiscard]] bool SendToPrinter(const Printer& printer, const QString& title, const host::AppendingFile& pdf);

}  // namespace quorvel
