#pragma once

#include "exchange/print/print_choices.h"
#include "platform/widgets/report/report.h"

namespace quorvel {

class TDatabaseFile;
struct TFieldRecord;

/// The bands of a report on this database, on the current printer's paper, with the value controls still empty.
Report LayOutReport(const TDatabaseFile& database, const PrintChoices& choices);

/// The name of the detail band's control for a field's value.
QString ValueControlName(const TFieldRecord& field);

/// The database's description or, when it has none, its file name.
QString ReportTitle(const TDatabaseFile& database);

}  // namespace quorvel
