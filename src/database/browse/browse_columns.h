#pragma once

#include <span>
#include <string>
#include <vector>

#include "database/field_record.h"

// The columns of the browse window, which come after its column of tag marks.

namespace quorvel {

class TLayoutDatabase;

/// The fields of the browse columns 1, 2 and so on, as many as the settings allow, each with a width that fits the
/// screen. Stops, and tells the user, at a column that no field has.
std::vector<TFieldRecord> BrowseColumns(const TLayoutDatabase& layout);

/// The tag mark, and then the value of each column.
std::vector<std::string> BrowseCells(std::span<const TFieldRecord> columns, ByteView record, bool tagged);

/// Writes the widths that differ from the stored ones, and tells the user of each that fails.
void SaveColumnWidths(TLayoutDatabase& layout, std::span<const TFieldRecord> columns);

}  // namespace quorvel
