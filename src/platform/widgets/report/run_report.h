#pragma once

#include "platform/widgets/report/report.h"

class QWidget;

// One pass of a report, under a progress window with Cancel. An empty report shows and prints nothing.

namespace quorvel {

/// Prints on the CurrentPrinter, or asks for a PDF file when there is none. True only when the whole report has been
/// delivered. Otherwise nothing was, an older file stays as it is, and a failure has been shown in an error box.
[[nodiscard]] bool PrintPages(QWidget* owner, const Report& report, ReportSource& source);

/// Returns when the user has closed the preview window.
void PreviewPages(QWidget* owner, const Report& report, ReportSource& source);

}  // namespace quorvel
