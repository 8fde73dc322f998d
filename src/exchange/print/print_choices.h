#pragma once

#include <QFont>

#include "database/record_range.h"

namespace quorvel {

enum class PrintLayout { kMatchScreen = 0, kMatchBrowser = 1, kCustom = 2 };

inline QFont DefaultPrintFont() { return QFont("Liberation Sans", 8); }

/// What the print dialog asks for.
struct PrintChoices {
  RecordRange range = RecordRange::kCurrent;
  PrintLayout layout = PrintLayout::kMatchScreen;
  bool landscape = false;
  bool page_header = true;
  bool page_footer = true;
  bool line_between_records = false;
  bool untag = false;
  QFont font = DefaultPrintFont();  ///< Of the fields; the page header and footer keep their own.
};

}  // namespace quorvel
